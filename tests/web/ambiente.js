// The page as a player meets it: served over HTTP from build-web/site by Python's server, opened
// in Debian's Chromium without a screen; every message the browser's console shows as an error is
// collected, as is every page error.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import net from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const raiz = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const SITIO = process.env.OMBRIX_SITIO ?? path.join(raiz, 'build-web/site');
export const CLI = process.env.OMBRIX_CLI ?? path.join(raiz, 'build/cli/ombrix-cli');

async function portaLivre() {
  const servidor = net.createServer();
  servidor.listen(0, '127.0.0.1');
  await once(servidor, 'listening');
  const { port } = servidor.address();
  servidor.close();
  await once(servidor, 'close');
  return port;
}

export async function servir() {
  const porta = await portaLivre();
  const processo = spawn('python3', ['-m', 'http.server', String(porta), '--bind', '127.0.0.1',
    '--directory', SITIO], { stdio: 'ignore' });
  const url = `http://127.0.0.1:${porta}/`;
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(url)).ok) break;
    } catch {
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  return { url, parar: () => processo.kill() };
}

export async function abrirNavegador() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--lang=pt-PT'],
  });
}

// A page at the viewport's size that keeps what went wrong in erros.
export async function novaPagina(navegador, { largura = 1280, altura = 800, toque = false } = {}) {
  const pagina = await navegador.newPage();
  await pagina.setViewport({ width: largura, height: altura, isMobile: toque, hasTouch: toque });
  pagina.erros = [];
  pagina.on('console', (m) => {
    if (m.type() === 'error') pagina.erros.push(m.text());
  });
  pagina.on('pageerror', (e) => pagina.erros.push(String(e)));
  return pagina;
}

// Opens the page and waits for its first puzzle on the board.
export async function abrir(pagina, url) {
  await pagina.goto(url, { waitUntil: 'load' });
  await esperarPuzzle(pagina);
}

export async function esperarPuzzle(pagina) {
  await pagina.waitForFunction(() => document.body.dataset.pronto === 'sim' &&
    document.getElementById('gerar').disabled === false &&
    document.querySelectorAll('#tabuleiro [role="gridcell"]').length > 0, { timeout: 60000 });
}

export async function informacao(pagina) {
  return pagina.$eval('#informacao', (e) => [...e.children].map((p) => p.textContent).join('\n'));
}

// The numbers and colours on the board as seen, row by row: "5 3# 1." (# black, . marked).
export async function quadro(pagina) {
  return pagina.$$eval('#tabuleiro [role="row"]', (linhas) => linhas.map((linha) =>
    [...linha.children].map((c) => c.querySelector('[aria-hidden="true"]').textContent +
      (c.classList.contains('preta') ? '#' : '') +
      (c.classList.contains('marcada') ? '.' : '')).join(' ')));
}
