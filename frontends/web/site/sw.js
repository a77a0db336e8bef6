// The service worker: keeps a copy of the whole site, pictures included, so that a
// second visit plays with the network off. The network answers first, so that a
// changed file shows its new content and a missing one stays missing; the copy
// answers only when the site cannot be reached.
'use strict';

// Filled in when the site is built: the site's files and a digest of their content.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = `paarfix-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Every file is asked for anew: an earlier visit's copies may be stale.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })));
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

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    try {
      const response = await fetch(request);
      if (response.ok && !response.redirected && response.type === 'basic') {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put(request, copy)).catch(() => {});
      }
      return response;
    } catch (offline) {
      const cache = await caches.open(CACHE);
      const stored = await cache.match(request, { ignoreSearch: true })
        || (request.mode === 'navigate' ? await cache.match('./') : undefined);
      if (stored) return stored;
      throw offline;
    }
  })());
});
