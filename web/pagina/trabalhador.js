// Generates puzzles away from the page, so that it never freezes; the page cancels a generation by
// ending this worker and starting another. The handler is set at once, so that no request sent
// while the engine loads is lost.
import criarModulo from './ombrix.mjs';

const modulo = criarModulo();

self.onmessage = async ({ data }) => {
  const { tamanho, nivel, semente } = data;
  const gerado = (await modulo).gerar(tamanho, nivel, semente ?? '');
  self.postMessage(gerado);
};
