// The page played in Chromium as a player plays it: by mouse, keyboard and touch, with the answers
// the engine gives, the game kept across visits and without a network, and laid out on a phone
// and on a desktop screen. No test may leave an error in the browser's console.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import {
  abrir, abrirNavegador, CLI, esperarPuzzle, informacao, novaPagina, quadro, servir, SITIO,
} from './ambiente.js';

let servidor;
let navegador;

before(async () => {
  servidor = await servir();
  navegador = await abrirNavegador();
});

after(async () => {
  await navegador?.close();
  servidor?.parar();
});

// Each test in a fresh profile: no game kept, no worker of another test's.
async function paginaNova(opcoes) {
  const contexto = await navegador.createBrowserContext();
  const pagina = await novaPagina(contexto, opcoes);
  pagina.contexto = contexto;
  return pagina;
}

async function fechar(pagina) {
  assert.deepEqual(pagina.erros, [], 'errors in the console');
  await pagina.contexto.close();
}

async function clicar(pagina, id) {
  await pagina.click(`#${id}`);
}

async function escolher(pagina, tamanho, nivel) {
  await pagina.select('#tamanho', `${tamanho}x${tamanho}`);
  await pagina.select('#nivel', nivel);
}

// The black cells of the solution, read off the board while it is shown.
async function solucao(pagina) {
  await clicar(pagina, 'ver-solucao');
  const pretas = await pagina.$$eval('#tabuleiro [role="gridcell"]', (celulas) => celulas
    .filter((c) => c.classList.contains('preta')).map((c) => [Number(c.dataset.r), Number(c.dataset.c)]));
  await clicar(pagina, 'ver-solucao');
  return pretas;
}

async function clicarCelula(pagina, r, c, opcoes) {
  await pagina.click(`#tabuleiro [data-r="${r}"][data-c="${c}"]`, opcoes);
}

// The numbers of the puzzle the command line generates, row by row.
function numerosDoCli(opcoes) {
  const pasta = fs.mkdtempSync(path.join(os.tmpdir(), 'ombrix-cli-'));
  try {
    const saida = path.join(pasta, 'p.obx');
    execFileSync(CLI, ['gerar', ...opcoes, '--saida', saida]);
    const linhas = fs.readFileSync(saida, 'utf8').split('\r\n');
    const n = Number(/tamanho=(\d+)/.exec(linhas[0])[1]);
    const inicio = linhas.indexOf('VALUE') + 1;
    return linhas.slice(inicio, inicio + n);
  } finally {
    fs.rmSync(pasta, { recursive: true });
  }
}

const celula = (pagina, r, c) => pagina.$eval(`#tabuleiro [data-r="${r}"][data-c="${c}"]`,
  (e) => ({ classes: [...e.classList], nome: e.getAttribute('aria-label') }));

describe('playing', () => {
  it('plays a puzzle by mouse to the solved message, then takes the last move back', async () => {
    const pagina = await paginaNova();
    await abrir(pagina, servidor.url);
    assert.match(await informacao(pagina), /^Puzzle gerado: 9x9 \/ Médio\. Tempo: \d+,\ds\.$/);
    const pretas = await solucao(pagina);
    assert.ok(pretas.length > 0);
    for (const [r, c] of pretas) await clicarCelula(pagina, r, c);
    assert.match(await informacao(pagina),
      /^Parabéns! Puzzle resolvido correctamente\.\nTempo: \d+:\d\d\. 0 dicas usadas\.$/);
    const [r, c] = pretas.at(-1);
    assert.ok((await celula(pagina, r, c)).classes.includes('preta'));
    await clicar(pagina, 'desfazer');
    assert.ok(!(await celula(pagina, r, c)).classes.includes('preta'));
    await clicar(pagina, 'refazer');
    assert.ok((await celula(pagina, r, c)).classes.includes('preta'));
    await fechar(pagina);
  });

  it('plays by keyboard: arrows move, Space paints black, "." marks white, Ctrl+Z undoes', async () => {
    const pagina = await paginaNova();
    await abrir(pagina, servidor.url);
    await pagina.focus('#tabuleiro [data-r="0"][data-c="0"]');
    await pagina.keyboard.press('ArrowRight');
    await pagina.keyboard.press('ArrowDown');
    await pagina.keyboard.press('Space');
    const pintada = await celula(pagina, 1, 1);
    assert.ok(pintada.classes.includes('preta'));
    assert.match(pintada.nome, /^linha 2, coluna 2: \d+, preta$/);
    await pagina.keyboard.press('ArrowRight');
    await pagina.keyboard.press('.');
    assert.match((await celula(pagina, 1, 2)).nome, /^linha 2, coluna 3: \d+, branca, marcada$/);
    await pagina.keyboard.down('Control');
    await pagina.keyboard.press('z');
    await pagina.keyboard.press('z');
    await pagina.keyboard.up('Control');
    assert.ok(!(await celula(pagina, 1, 1)).classes.includes('preta'));
    assert.ok(!(await celula(pagina, 1, 2)).classes.includes('marcada'));
    await fechar(pagina);
  });

  it('by touch: a tap paints black, a long press marks white, a drag paints a stroke', async () => {
    const pagina = await paginaNova({ largura: 360, altura: 640, toque: true });
    await abrir(pagina, servidor.url);
    const centro = async (r, c) => {
      const caixa = await (await pagina.$(`#tabuleiro [data-r="${r}"][data-c="${c}"]`)).boundingBox();
      return { x: caixa.x + caixa.width / 2, y: caixa.y + caixa.height / 2 };
    };
    const a = await centro(0, 0);
    await pagina.touchscreen.tap(a.x, a.y);
    assert.ok((await celula(pagina, 0, 0)).classes.includes('preta'));
    const b = await centro(4, 4);
    await pagina.touchscreen.touchStart(b.x, b.y);
    await new Promise((r) => setTimeout(r, 700));
    await pagina.touchscreen.touchEnd();
    assert.ok((await celula(pagina, 4, 4)).classes.includes('marcada'));
    const inicio = await centro(2, 0);
    const fim = await centro(2, 3);
    await pagina.touchscreen.touchStart(inicio.x, inicio.y);
    for (let k = 1; k <= 6; ++k)
      await pagina.touchscreen.touchMove(inicio.x + ((fim.x - inicio.x) * k) / 6, inicio.y);
    await pagina.touchscreen.touchEnd();
    for (let c = 0; c <= 3; ++c)
      assert.ok((await celula(pagina, 2, c)).classes.includes('preta'), `(3, ${c + 1})`);
    // The stroke is one step back.
    await clicar(pagina, 'desfazer');
    for (let c = 0; c <= 3; ++c)
      assert.ok(!(await celula(pagina, 2, c)).classes.includes('preta'), `(3, ${c + 1})`);
    await fechar(pagina);
  });

  it('a hint paints a cell and outlines it and the cell that justifies it, with its sentence', async () => {
    const pagina = await paginaNova();
    await abrir(pagina, servidor.url);
    await clicar(pagina, 'dica');
    const frase = await informacao(pagina);
    assert.ok(frase.length > 20, frase);
    const dicas = await pagina.$$eval('#tabuleiro .dica', (e) => e.map((c) => c.getAttribute('aria-label')));
    assert.equal(dicas.length, 1);
    assert.match(dicas[0], /, dica$/);
    assert.ok(await pagina.$('#tabuleiro .relacionada'));
    await fechar(pagina);
  });

  it('on a phone, the rules and the explanation (a tree under its verdict) keep Fechar on screen', async () => {
    const pagina = await paginaNova({ largura: 360, altura: 640, toque: true });
    await abrir(pagina, servidor.url);
    const fecharNoEcra = (dialogo) => pagina.$eval(`${dialogo} .botoes button`, (b) => {
      const r = b.getBoundingClientRect();
      return r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
    });
    await clicar(pagina, 'botao-regras');
    await pagina.waitForSelector('#dialogo-regras[open]');
    assert.equal(await pagina.$eval('#titulo-regras', (e) => e.textContent), 'Regras do Ombrix');
    assert.ok(await fecharNoEcra('#dialogo-regras'));
    await pagina.keyboard.press('Escape');
    await clicar(pagina, 'botao-mais');
    await clicar(pagina, 'explicar');
    await pagina.waitForSelector('#dialogo-explicacao[open]');
    assert.match(await pagina.$eval('#veredito', (e) => e.textContent), /^Nível: Médio/);
    const itens = await pagina.$$eval('#arvore > [role="treeitem"]', (e) => e.length);
    assert.ok(itens > 3, `${itens} items`);
    assert.ok(await fecharNoEcra('#dialogo-explicacao'));
    await pagina.keyboard.press('Escape');
    await pagina.waitForSelector('#dialogo-explicacao:not([open])');
    await fechar(pagina);
  });
});

describe('keeping the game', () => {
  it('can be installed; a reload resumes the game with its moves; offline, the page still loads and resumes it', async () => {
    const pagina = await paginaNova();
    await abrir(pagina, servidor.url);
    await pagina.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await pagina.createCDPSession();
    assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);
    // A test's profile is a private one, which is the only thing that may stand in the way.
    const { installabilityErrors: erros } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(erros.map((e) => e.errorId).filter((id) => id !== 'in-incognito'), []);
    await clicarCelula(pagina, 0, 0);
    await clicarCelula(pagina, 3, 3, { button: 'right' });
    const jogado = await quadro(pagina);
    await pagina.reload({ waitUntil: 'load' });
    await esperarPuzzle(pagina);
    assert.deepEqual(await quadro(pagina), jogado);
    await pagina.setOfflineMode(true);
    await pagina.reload({ waitUntil: 'load' });
    await esperarPuzzle(pagina);
    assert.deepEqual(await quadro(pagina), jogado);
    await pagina.setOfflineMode(false);
    await fechar(pagina);
  });

  it('saves a game as a file and opens it back; a damaged file is refused and the game kept', async () => {
    const pagina = await paginaNova();
    const pasta = fs.mkdtempSync(path.join(os.tmpdir(), 'ombrix-web-'));
    await abrir(pagina, servidor.url);
    const cdp = await navegador.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior',
      { behavior: 'allow', downloadPath: pasta, browserContextId: pagina.contexto.id });
    await clicarCelula(pagina, 1, 1);
    const jogado = await quadro(pagina);
    await clicar(pagina, 'guardar');
    const ficheiro = path.join(pasta, 'ombrix-9x9.obx');
    for (let i = 0; i < 50 && !fs.existsSync(ficheiro); ++i) await new Promise((r) => setTimeout(r, 100));
    assert.match(fs.readFileSync(ficheiro, 'utf8'), /^\uFEFF\[OMBRIX tamanho=9/);
    // Cleared, the board has moves unsaved: the question comes first.
    await clicar(pagina, 'limpar');
    const [entrada] = await Promise.all([pagina.waitForFileChooser(), (async () => {
      await clicar(pagina, 'abrir');
      await pagina.waitForSelector('dialog[open] button[value="nao"]');
      await pagina.click('dialog[open] button[value="nao"]');
    })()]);
    await entrada.accept([ficheiro]);
    await pagina.waitForFunction(() => document.getElementById('informacao').textContent.startsWith('Puzzle aberto'));
    assert.deepEqual(await quadro(pagina), jogado);

    const estragado = path.join(pasta, 'estragado.obx');
    fs.writeFileSync(estragado, 'isto não é um jogo');
    const [outra] = await Promise.all([pagina.waitForFileChooser(), clicar(pagina, 'abrir')]);
    await outra.accept([estragado]);
    await pagina.waitForFunction(() => document.getElementById('informacao').textContent.startsWith('Não foi possível abrir'));
    assert.deepEqual(await quadro(pagina), jogado);

    // A picture is said to be read only by the desktop program.
    const imagem = path.join(pasta, 'grelha.png');
    fs.writeFileSync(imagem, Buffer.from('89504e470d0a1a0a0000000d49484452', 'hex'));
    const [terceira] = await Promise.all([pagina.waitForFileChooser(), clicar(pagina, 'abrir')]);
    await terceira.accept([imagem]);
    await pagina.waitForFunction(() => document.getElementById('informacao').textContent.includes('imagem'));
    assert.match(await informacao(pagina), /^Não foi possível abrir este ficheiro\.\nLer um puzzle de uma imagem só é possível no Ombrix para computador/);
    await fechar(pagina);
    fs.rmSync(pasta, { recursive: true });
  });

  it('a pasted grid with one solution is played; one without a solution is refused with the reason', async () => {
    const pagina = await paginaNova();
    await abrir(pagina, servidor.url);
    const colar = async (texto) => {
      await clicar(pagina, 'colar');
      await pagina.waitForSelector('#dialogo-colar[open]');
      await pagina.$eval('#grelha', (e, t) => { e.value = t; }, texto);
      // The answer is read once the dialog has told it closed, a moment after the click.
      const antes = await informacao(pagina);
      await pagina.click('#dialogo-colar button[value="ok"]');
      await pagina.waitForFunction((t) => [...document.getElementById('informacao').children]
        .map((p) => p.textContent).join('\n') !== t, {}, antes);
    };
    await colar('1 1\n1 1\n');
    assert.match(await informacao(pagina), /^Não foi possível importar a grelha\.\n/);
    const grelha = numerosDoCli(['--tamanho', '7', '--nivel', 'facil', '--semente', '7']);
    await colar(grelha.join('\n'));
    assert.match(await informacao(pagina), /^Grelha colada: 7x7 \//);
    assert.deepEqual(await quadro(pagina), grelha);
    await fechar(pagina);
  });
});

describe('seeds', () => {
  it('a puzzle\'s number gives the puzzle the command line gives for that seed', async () => {
    const pagina = await paginaNova();
    await abrir(pagina, servidor.url);
    await escolher(pagina, 12, 'Muito Difícil');
    await clicar(pagina, 'puzzle-numero');
    await pagina.waitForSelector('#dialogo-numero[open]');
    // Enter answers, as OK does.
    await pagina.type('#numero', '20261218');
    await pagina.keyboard.press('Enter');
    await pagina.waitForFunction(() => document.getElementById('informacao').textContent.startsWith('Puzzle n.º'));
    assert.match(await informacao(pagina), /^Puzzle n\.º 20261218: 12x12 \/ Muito Difícil\./);
    assert.deepEqual(await quadro(pagina),
      numerosDoCli(['--tamanho', '12', '--nivel', 'muito-dificil', '--semente', '20261218']));
    await fechar(pagina);
  });

  it('a generation can be cancelled, on a phone too, and the board stays', async () => {
    const pagina = await paginaNova({ largura: 360, altura: 640, toque: true });
    await abrir(pagina, servidor.url);
    const antes = await quadro(pagina);
    await escolher(pagina, 15, 'Muito Difícil');
    // Both clicks in one task of the page's, so that the worker's answer cannot come between.
    const noEcra = await pagina.evaluate(async () => {
      document.getElementById('gerar').click();
      const cancelar = document.getElementById('cancelar');
      for (let i = 0; i < 20 && cancelar.hidden; ++i) await Promise.resolve();
      const r = cancelar.getBoundingClientRect();
      cancelar.click();
      return r.width > 0 && r.left >= 0 && r.right <= innerWidth;
    });
    assert.ok(noEcra, 'Cancelar off screen');
    assert.equal(await informacao(pagina), 'Geração cancelada; o puzzle do tabuleiro continua.');
    assert.deepEqual(await quadro(pagina), antes);
    await clicar(pagina, 'gerar');
    await esperarPuzzle(pagina);
    assert.equal((await quadro(pagina)).length, 15);
    assert.equal(await pagina.evaluate(() => document.documentElement.scrollWidth), 360);
    await fechar(pagina);
  });
});

describe('layout', () => {
  for (const [largura, altura, toque] of [[360, 640, true], [1280, 800, false]]) {
    it(`at ${largura} x ${altura} a 15 x 15 board and every command are on screen`, async () => {
      const pagina = await paginaNova({ largura, altura, toque });
      await abrir(pagina, servidor.url);
      await escolher(pagina, 15, 'Fácil');
      await clicar(pagina, 'gerar');
      await esperarPuzzle(pagina);
      const fora = await pagina.evaluate((l, a) => {
        const visiveis = [...document.querySelectorAll('#tabuleiro [role="gridcell"], button, select')]
          .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility !== 'hidden');
        return visiveis.filter((e) => {
          const r = e.getBoundingClientRect();
          return r.left < -0.5 || r.top < -0.5 || r.right > l + 0.5 || r.bottom > a + 0.5;
        }).map((e) => e.id || e.getAttribute('aria-label') || e.textContent);
      }, largura, altura);
      assert.deepEqual(fora, []);
      const lado = await pagina.$eval('#tabuleiro [role="gridcell"]', (e) => e.getBoundingClientRect().width);
      assert.ok(lado >= 24, `cells of ${lado} px`);
      fs.mkdirSync(path.join(SITIO, '..', 'capturas'), { recursive: true });
      await pagina.screenshot({ path: path.join(SITIO, '..', 'capturas', `${largura}x${altura}.png`) });
      await fechar(pagina);
    });
  }
});
