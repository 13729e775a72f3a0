// Keeps the page and the engine for play without a network: served from the cache, and refreshed
// from the network whenever it answers.
const CACHE = 'ombrix-v1';
const FICHEIROS = [
  './', 'index.html', 'estilo.css', 'app.js', 'tabuleiro.js', 'trabalhador.js', 'ombrix.mjs',
  'ombrix.wasm', 'manifest.webmanifest', 'icone.svg', 'icone-192.png', 'icone-512.png',
];

self.addEventListener('install', (evento) => {
  evento.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FICHEIROS)));
  self.skipWaiting();
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil((async () => {
    for (const nome of await caches.keys())
      if (nome !== CACHE) await caches.delete(nome);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (evento) => {
  const pedido = evento.request;
  if (pedido.method !== 'GET' || new URL(pedido.url).origin !== self.location.origin) return;
  evento.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const resposta = await fetch(pedido);
      if (resposta.ok) await cache.put(pedido, resposta.clone());
      return resposta;
    } catch (erro) {
      const guardada = await cache.match(pedido, { ignoreSearch: true });
      if (guardada) return guardada;
      throw erro;
    }
  })());
});
