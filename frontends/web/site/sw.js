// The service worker: keeps a copy of the site, every set's pictures included, so
// that a second visit plays with the network off, and so that a network that takes
// connections and never answers does not hang the page.
//
// The network answers first, so that a changed file shows its new content at once
// and a missing one is missing; the copy answers when the network fails, or has not
// answered within NETWORK_WAIT. After such a wait the network counts as unresponsive
// and the copy answers at once, until any request is answered again. Whenever the
// copy answered, the request goes on and its answer updates the copy behind: a file
// changed on the site shows at the next read, a removed one is removed from the copy
// and is missing at the next read, with the same message as a missing file online.
'use strict';

// Filled in when the site is built: the site's files, the twice-size pictures, and a
// digest of their content.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const SHARP = @SHARP@;
const CACHE = `paarfix-${VERSION}`;
const NETWORK_WAIT = 2000;
// What the copy may hold: the site's files, nothing else that the page asks for.
const KEPT = new Set([...FILES, ...SHARP].map((file) => new URL(file, self.location).href));

let unresponsive = false;

// The twice-size pictures are kept only where a screen draws from them: the page asks
// for them on a screen of more than one device pixel a pixel, or when the scale
// grows to that; a new version keeps them where the old one had them.
async function keepSharp(cache) {
  const kept = new Set((await cache.keys()).map((request) => request.url));
  const wanted = SHARP.filter((file) => !kept.has(new URL(file, self.location).href));
  await cache.addAll(wanted.map((file) => new Request(file, { cache: 'no-cache' })));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Every file is checked with the site (a 304 where it is unchanged): an earlier
    // visit's copies may be stale.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })));
    for (const key of await caches.keys()) {
      if (!key.startsWith('paarfix-') || key === CACHE) continue;
      const old = await caches.open(key);
      if (await old.match(SHARP[0])) {
        await keepSharp(cache);
        break;
      }
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key.startsWith('paarfix-') && key !== CACHE) await caches.delete(key);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'sharp') event.waitUntil(caches.open(CACHE).then(keepSharp).catch(() => {}));
});

// A network answer goes into the copy: the file itself is kept, a file the site no
// longer has is dropped; other failures (a server error) leave the copy as it is.
async function keep(request, response) {
  const url = new URL(request.url);
  url.search = '';
  if (!KEPT.has(url.href)) return;
  const cache = await caches.open(CACHE);
  if (response.ok && !response.redirected && response.type === 'basic') await cache.put(request, response);
  else if (response.status === 404 || response.status === 410) await cache.delete(request, { ignoreSearch: true });
}

async function stored(request) {
  const cache = await caches.open(CACHE);
  return await cache.match(request, { ignoreSearch: true })
    || (request.mode === 'navigate' ? await cache.match('./') : undefined);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const network = fetch(request).then((response) => {
    unresponsive = false;
    event.waitUntil(keep(request, response.clone()).catch(() => {}));
    return response;
  });
  event.waitUntil(network.catch(() => {}));
  event.respondWith((async () => {
    if (!unresponsive) {
      let timer;
      const waited = new Promise((resolve) => { timer = setTimeout(resolve, NETWORK_WAIT); });
      const first = await Promise.race([network.then((response) => ({ response }), (error) => ({ error })), waited]);
      clearTimeout(timer);
      if (first && first.response) return first.response;
      if (!first) unresponsive = true;
      const copy = await stored(request);
      if (copy) return copy;
      if (first) throw first.error;
      return network;
    }
    return (await stored(request)) || network;
  })());
});
