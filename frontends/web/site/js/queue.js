// The page's side of the program's message loop: the event queue the program waits
// on, the reveal timer's interval, and the reading of the program's files.
'use strict';

// The event kinds and board keys, numbered as in platform/message_loop.h.
const EventKind = Object.freeze({
  Tick: 1, MouseDown: 2, MouseMove: 3, MouseUp: 4, Key: 5, Focus: 6, Command: 7, CloseRequest: 8, Answer: 9,
  Scale: 10, Activate: 11,
});
const GridKeys = Object.freeze({
  ArrowUp: 1, ArrowDown: 2, ArrowLeft: 3, ArrowRight: 4, PageUp: 5, PageDown: 6, Home: 7, End: 8,
});
// The answers of boxes and windows, numbered as program::ModalResult.
const ModalResult = Object.freeze({ Yes: 1, No: 2, Ok: 3, Cancel: 4 });

const EventQueue = {
  events: [],
  waiting: null,

  // Queues an event of kind with up to five integer arguments. The program takes
  // the events in the order they were posted.
  post(kind, ...args) {
    const event = [kind, ...args];
    while (event.length < 6) event.push(0);
    if (this.waiting) {
      const wake = this.waiting;
      this.waiting = null;
      wake(event);
    } else {
      this.events.push(event);
    }
  },

  next() {
    if (this.events.length) return Promise.resolve(this.events.shift());
    return new Promise((resolve) => { this.waiting = resolve; });
  },
};

const RevealTimer = {
  interval: null,

  start(generation, ms) {
    this.stop();
    this.interval = setInterval(() => EventQueue.post(EventKind.Tick, generation), ms);
  },

  stop() {
    if (this.interval !== null) clearInterval(this.interval);
    this.interval = null;
  },
};

// What a read gives for a file whose content broke off.
const BrokenOff = Symbol('broken off');

// A read's outcome as the program takes it: the file's first limit bytes; null and
// BrokenOff as they are.
function firstBytes(bytes, limit) {
  return bytes instanceof Uint8Array ? bytes.subarray(0, limit) : bytes;
}

const SiteFiles = {
  request(url) {
    // Every read asks the site anew (an unchanged file costs a 304); the service
    // worker answers from its copy only when the site fails or does not answer.
    return fetch(url, { cache: 'no-cache' });
  },

  // Twice-size files asked for ahead of the program's reads: url → { read, done, bytes }.
  ahead: new Map(),

  // A file the page's first script began to load (js/start.js), or one asked for
  // ahead, is read once from there: undefined while it is not there yet, null when it
  // could not be had, else its first limit bytes.
  readReady(url, limit) {
    const early = this.ahead.get(url);
    if (early && early.done) {
      this.ahead.delete(url);
      return firstBytes(early.bytes, limit);
    }
    if (typeof PaarfixStart !== 'object' || !PaarfixStart.ready.has(url)) return undefined;
    const bytes = PaarfixStart.ready.get(url);
    PaarfixStart.ready.delete(url);
    PaarfixStart.files.delete(url);
    return firstBytes(bytes, limit);
  },

  // On a screen of more than one device pixel a pixel the program reads a slot's
  // twice-size file right after the slot's own, when it draws the slot: that read
  // is asked for as soon as the slot's own is, so that the next painting does not
  // wait for thirteen answers one after the other. Each read of the slot's own file
  // asks anew, so that what the program reads is never older than that read.
  readAhead(url, limit) {
    const sharp = PaarfixSharp[url];
    if (!sharp || PaarfixPage.boardScale() <= 1) return;
    this.askAhead(sharp, limit);
  },

  // Asks for the file at url now, for a later read to take: see ahead.
  askAhead(url, limit) {
    const entry = { done: false, bytes: null };
    entry.read = this.fetchBytes(url, limit).then((bytes) => {
      entry.done = true;
      entry.bytes = bytes;
      return bytes;
    });
    this.ahead.set(url, entry);
  },

  // The first limit bytes of the file at url; null when there is no such file (an
  // answer other than 2xx, a redirect to a folder, no answer at all), BrokenOff when
  // its content broke off.
  async read(url, limit) {
    const ahead = this.ahead.get(url);
    if (ahead) {
      this.ahead.delete(url);
      return firstBytes(await ahead.read, limit);
    }
    const early = typeof PaarfixStart === 'object' && PaarfixStart.files.get(url);
    if (early) {
      // The start-up reads its pictures one after the other: waiting once for them
      // all lets the program read the rest without waiting again.
      await Promise.all(PaarfixStart.files.values());
      PaarfixStart.files.delete(url);
      const bytes = await early;
      PaarfixStart.ready.delete(url);
      return firstBytes(bytes, limit);
    }
    this.readSet(url, limit);
    const asked = this.ahead.get(url);
    if (asked) {
      this.ahead.delete(url);
      return firstBytes(await asked.read, limit);
    }
    this.readAhead(url, limit);
    return this.fetchBytes(url, limit);
  },

  // A set change reads its thirteen files one after the other, each decoded and
  // checked before the next is read. A read of a set's first file asks for all of
  // them at once, so that the change waits for one round trip instead of thirteen;
  // the program still takes them in its own order, so what it does with them, and
  // where an error stops it, stays the same. What an earlier change left unread is
  // asked anew.
  readSet(url, limit) {
    const files = PaarfixSets.find((set) => set[0] === url);
    if (!files) return;
    for (const file of files) {
      this.askAhead(file, limit);
      this.readAhead(file, limit);
    }
  },

  async fetchBytes(url, limit) {
    let response;
    try {
      response = await this.request(url);
    } catch (error) {
      return null;
    }
    if (!response.ok || response.redirected || !response.body) return null;
    try {
      return await this.readBody(response.body, limit);
    } catch (error) {
      return BrokenOff;
    }
  },

  async readBody(body, limit) {
    const reader = body.getReader();
    const parts = [];
    let length = 0;
    while (length < limit) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
    }
    if (length >= limit) reader.cancel().catch(() => {});
    const bytes = new Uint8Array(Math.min(length, limit));
    let at = 0;
    for (const part of parts) {
      const take = Math.min(part.length, bytes.length - at);
      bytes.set(part.subarray(0, take), at);
      at += take;
      if (at === bytes.length) break;
    }
    return bytes;
  },
};
