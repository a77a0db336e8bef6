#!/usr/bin/env python3
"""Serves a folder as a static web site on 127.0.0.1 only: the site of the browser
front-end, for playing it (scripts/play-web.sh) and for its tests.

    python3 frontends/web/serve.py SITE_FOLDER [PORT]     (PORT 0: any free port)
"""

import functools
import gzip
import http.server
import os
import socket
import sys
import threading

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".css": "text/css",
    ".html": "text/html; charset=utf-8",
    ".webmanifest": "application/manifest+json",
    ".woff2": "font/woff2",
    ".bmp": "image/bmp",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
}


# What a static web server sends compressed when the browser takes gzip.
COMPRESSED = (".wasm", ".js", ".css", ".html", ".webmanifest", ".bmp", ".txt", ".json")


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """Files of the folder with their types, compressed as static web servers send
    them. Every answer may be kept by the browser but is checked with the server
    before each use (no-cache): an unchanged file costs a 304 without its content, a
    changed one comes anew, so that every request sees the folder as it is now."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    # Connections are kept open between requests, as any web server keeps them.
    protocol_version = "HTTP/1.1"
    # Set per server: a list that every request's path is appended to.
    requests = None
    # Set per server: while its gate is shut, a request is taken and held: answered
    # once the gate opens, never when the server stops first.
    behaviour = None

    def setup(self):
        super().setup()
        # Headers and body go out in separate writes; without this, a kept-open
        # connection waits for the peer's delayed acknowledgement between them.
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def handle(self):
        try:
            super().handle()
        except (ConnectionResetError, BrokenPipeError):
            pass  # the browser went away, as a closed tab's does

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        for name, value in (self.behaviour or {}).get("headers", {}).items():
            self.send_header(name, value)
        super().end_headers()

    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        if self.requests is not None:
            self.requests.append(self.path)
        if self.behaviour is not None and not self.behaviour["gate"].is_set():
            with self.behaviour["lock"]:
                self.behaviour["held"].append(self.path)
            self.behaviour["gate"].wait()
            if self.behaviour["stopped"]:
                self.close_connection = True
                return
        path = self.file_path()
        if path is None:
            # Folders without an index, redirects and missing files as the library answers them.
            super().do_GET() if with_body else super().do_HEAD()
            return
        packed = path.endswith(COMPRESSED) and "gzip" in self.headers.get("Accept-Encoding", "")
        try:
            info = os.stat(path)
            body = compressed(path) if packed else None
        except OSError:
            self.send_error(404, "File not found")
            return
        # The tag names one content of the file in one encoding: the time in
        # nanoseconds, since a file may change twice within the second that
        # Last-Modified counts in.
        tag = f'"{info.st_mtime_ns:x}-{info.st_size:x}{"-gzip" if packed else ""}"'
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if body is None:
            try:
                with open(path, "rb") as file:
                    body = file.read()
            except OSError:
                self.send_error(404, "File not found")
                return
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if packed:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", self.date_time_string(int(info.st_mtime)))
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def file_path(self):
        """The file a request names (a folder's index.html for a folder's URL), or None."""
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return None
            path = os.path.join(path, "index.html")
        return path if os.path.isfile(path) else None

    def log_message(self, format, *args):
        pass


_packed = {}
_packing = threading.Lock()


def compressed(path):
    """The file at path as gzip sends it, made once for each content of the file."""
    info = os.stat(path)
    key = (path, info.st_mtime_ns, info.st_size)
    with _packing:
        body = _packed.get(key)
    if body is None:
        with open(path, "rb") as file:
            body = gzip.compress(file.read(), 6)
        with _packing:
            _packed[key] = body
    return body


class SiteServer:
    """A threaded server of folder on 127.0.0.1:port (0: a free one), running in a
    thread of its own until stop(), with headers added to every answer."""

    def __init__(self, folder, port=0, headers=None):
        self.requests = []
        # headers: sent with every answer besides the server's own, as a host adds its policy.
        self.behaviour = {"gate": threading.Event(), "stopped": False, "held": [], "lock": threading.Lock(),
                          "headers": dict(headers or {})}
        self.behaviour["gate"].set()
        handler = type("Handler", (SiteHandler,), {"requests": self.requests, "behaviour": self.behaviour})
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                                     functools.partial(handler, directory=str(folder)))
        self.httpd.daemon_threads = True
        self.port = self.httpd.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def hang(self):
        """From now on every request is taken and held, as by a server that accepts
        connections and has stopped working, until release() answers them or
        stop() drops them."""
        self.behaviour["gate"].clear()

    def held(self):
        """The paths of the requests taken since hang(), answered or not."""
        with self.behaviour["lock"]:
            return list(self.behaviour["held"])

    def release(self):
        """Answers the requests held, and every later one at once."""
        self.behaviour["gate"].set()

    def stop(self):
        self.behaviour["stopped"] = True
        self.behaviour["gate"].set()
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8000
    server = SiteServer(sys.argv[1], port)
    print(f"Paarfix: {server.url}", flush=True)
    try:
        server.thread.join()
    except KeyboardInterrupt:
        server.stop()


if __name__ == "__main__":
    main()
