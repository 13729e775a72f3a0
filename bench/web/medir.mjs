// The web page measured: its size over the wire (compressed as a server would send it), the time
// from opening it to the first puzzle on screen, and generation in its worker against the native
// command line on the same seeds, at "Muito Difícil" for every size. Figures are printed, never
// asserted.
//
//   node bench/web/medir.mjs [SEMENTES]      seeds 1..SEMENTES per size, 200 by default
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { abrirNavegador, CLI, esperarPuzzle, novaPagina, servir, SITIO } from '../../tests/web/ambiente.js';

const SEMENTES = Number(process.argv[2] ?? 200);
const ABERTURAS = 7;
const RONDAS = 5;
const TAMANHOS = [7, 9, 12, 15];
const mediana = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

// ---------------------------------------------------------------- size
console.log('Tamanho transferido (o que a página e o seu service worker pedem na primeira visita):');
let totalGzip = 0;
let totalBrotli = 0;
for (const nome of fs.readdirSync(SITIO).sort()) {
  if (!/\.(wasm|m?js|css|html|webmanifest|svg|png)$/.test(nome)) continue;
  const bytes = fs.readFileSync(path.join(SITIO, nome));
  const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
  const brotli = zlib.brotliCompressSync(bytes).length;
  totalGzip += gzip;
  totalBrotli += brotli;
  console.log(`  ${nome.padEnd(22)} ${kb(bytes.length).padStart(10)}   gzip ${kb(gzip).padStart(10)}   brotli ${kb(brotli).padStart(10)}`);
}
console.log(`  ${'total'.padEnd(22)} ${''.padStart(10)}   gzip ${kb(totalGzip).padStart(10)}   brotli ${kb(totalBrotli).padStart(10)}`);

const servidor = await servir();
const navegador = await abrirNavegador();
try {
  // -------------------------------------------------------------- first puzzle
  const tempos = [];
  for (let i = 0; i < ABERTURAS; ++i) {
    const contexto = await navegador.createBrowserContext();
    const pagina = await novaPagina(contexto);
    await pagina.goto(servidor.url, { waitUntil: 'load' });
    await esperarPuzzle(pagina);
    tempos.push(await pagina.evaluate(() => performance.getEntriesByName('primeiro-puzzle')[0].startTime));
    if (pagina.erros.length) throw new Error(pagina.erros.join('\n'));
    await contexto.close();
  }
  console.log(`\nDa abertura ao primeiro puzzle no ecrã (9x9 / Médio, sem cache, ${ABERTURAS} aberturas): ` +
    `mediana ${mediana(tempos).toFixed(0)} ms, máximo ${Math.max(...tempos).toFixed(0)} ms`);

  // -------------------------------------------------------------- generation
  const contexto = await navegador.createBrowserContext();
  const pagina = await novaPagina(contexto);
  await pagina.goto(servidor.url, { waitUntil: 'load' });
  await esperarPuzzle(pagina);
  // Files in memory where the machine has it, so that writing them costs the command line
  // next to nothing.
  const memoria = fs.existsSync('/dev/shm') ? '/dev/shm' : os.tmpdir();
  const pasta = fs.mkdtempSync(path.join(memoria, 'ombrix-bench-web-'));
  // The worker as the page uses it, the engine loaded and warmed on every size first; the time of
  // each request from the page, the message there and back included.
  const geracaoWeb = (tamanho) => pagina.evaluate(async (n, sementes) => {
    const pedir = (semente) => new Promise((resolver) => {
      window.trabalhadorBench.onmessage = ({ data }) => resolver(data);
      window.trabalhadorBench.postMessage({ tamanho: n, nivel: 3, semente: String(semente) });
    });
    const inicio = performance.now();
    const puzzles = [];
    let motor = 0;
    for (let s = 1; s <= sementes; ++s) {
      const gerado = await pedir(s);
      puzzles.push(gerado.obx);
      motor += gerado.milissegundos;
    }
    return { ms: performance.now() - inicio, motor, puzzles };
  }, tamanho, SEMENTES);
  // The command line in one process for every seed, on one thread; its start, measured apart, is
  // taken off.
  const medir = (argumentos) => {
    const inicio = process.hrtime.bigint();
    execFileSync(CLI, argumentos, { stdio: 'ignore' });
    return Number(process.hrtime.bigint() - inicio) / 1e6;
  };
  const geracaoNativa = (n) => {
    fs.rmSync(pasta, { recursive: true, force: true });
    fs.mkdirSync(pasta);
    const arranque = mediana([0, 1, 2].map(() => medir(['--version'])));
    return medir(['gerar', '--tamanho', String(n), '--nivel', 'muito-dificil', '--semente', '1',
      '--quantidade', String(SEMENTES), '--fios', '1', '--pasta', pasta]) - arranque;
  };
  try {
    await pagina.evaluate(() => {
      window.trabalhadorBench = new Worker('trabalhador.js', { type: 'module' });
    });
    for (const n of TAMANHOS) await geracaoWeb(n);
    console.log(`\nGeração em "Muito Difícil", sementes 1..${SEMENTES}, um fio, mediana de ${RONDAS} rondas:`);
    console.log('  por puzzle: o pedido da página ao trabalhador, ida e volta; o motor dentro do trabalhador;');
    console.log('  ombrix-cli; e as razões de um e de outro ao nativo');
    console.log('  tamanho        pedido        motor    ombrix-cli   razões');
    for (const n of TAMANHOS) {
      const web = [];
      const motor = [];
      const nativo = [];
      for (let r = 0; r < RONDAS; ++r) {
        const medida = await geracaoWeb(n);
        web.push(medida.ms);
        motor.push(medida.motor);
        nativo.push(geracaoNativa(n));
        // The same puzzles both ways, or the comparison means nothing.
        const digitos = String(SEMENTES).length;
        for (let s = 1; s <= SEMENTES; ++s) {
          const nome = `puzzle-${String(s).padStart(digitos, '0')}.obx`;
          const ficheiro = fs.readFileSync(path.join(pasta, nome), 'utf8').replace(/^\uFEFF/, '');
          const valores = (t) => t.slice(0, t.indexOf('STATE'));
          if (valores(ficheiro) !== valores(medida.puzzles[s - 1]))
            throw new Error(`${n}x${n}, semente ${s}: a página e a linha de comandos deram puzzles diferentes`);
        }
      }
      const [w, m, c] = [mediana(web), mediana(motor), mediana(nativo)];
      const porPuzzle = (ms) => `${(ms / SEMENTES).toFixed(2)} ms`;
      console.log(`  ${`${n}x${n}`.padEnd(9)} ${porPuzzle(w).padStart(12)} ${porPuzzle(m).padStart(12)}` +
        `${porPuzzle(c).padStart(14)}   ${(w / c).toFixed(2)}× ${(m / c).toFixed(2)}×`);
    }
  } finally {
    fs.rmSync(pasta, { recursive: true, force: true });
  }
  await contexto.close();
} finally {
  await navegador.close();
  servidor.parar();
}
