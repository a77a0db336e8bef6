"""A small DevTools-protocol client: headless Chromium over --remote-debugging-pipe."""

import json
import os
import shutil
import subprocess
import tempfile
import threading
import time


class ProtocolError(Exception):
    """The browser answered a command with an error."""


class BrowserGone(Exception):
    """The browser closed its pipe, or never answered."""


def find_chromium():
    """The browser to drive: $CHROMIUM, else chromium or chromium-browser on PATH."""
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise BrowserGone("no chromium on PATH (set CHROMIUM to the browser's path)")


class Browser:
    """One headless browser with a fresh profile. Commands are JSON messages ended by
    a NUL byte, written to the browser's fd 3; answers and events come back on its
    fd 4. A reader thread files answers by id and keeps every event for waiters."""

    def __init__(self, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix="paarfix-chromium-")
        flags = [
            "--headless", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-extensions", "--disable-quic", "--mute-audio",
            "--remote-debugging-pipe", f"--user-data-dir={self.profile}",
        ]
        # The sandbox refuses to run as root; an ordinary user keeps it.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        flags.extend(extra_flags)
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        # The shell puts the two pipe ends on fds 3 and 4, where the browser expects them.
        command = ['/bin/sh', '-c', f'exec "$0" "$@" 3<&{to_browser_r} 4>&{from_browser_w}',
                   find_chromium(), *flags, "about:blank"]
        self.process = subprocess.Popen(command, pass_fds=(to_browser_r, from_browser_w),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._next_id = 0
        self._lock = threading.Condition()
        self._answers = {}
        self._unwanted = set()
        self._events = []
        self._closed = False
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        buffer = b""
        while True:
            try:
                chunk = os.read(self._from_browser, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                break
            buffer += chunk
            *messages, buffer = buffer.split(b"\0")
            with self._lock:
                for raw in messages:
                    message = json.loads(raw)
                    if "id" in message:
                        if message["id"] in self._unwanted:
                            self._unwanted.discard(message["id"])
                        else:
                            self._answers[message["id"]] = message
                    else:
                        self._events.append(message)
                self._lock.notify_all()
        with self._lock:
            self._closed = True
            self._lock.notify_all()

    def post(self, method, params=None, session=None, wanted=False):
        """Sends one command without waiting for its answer; gives its id. An answer
        that is not wanted is dropped when it comes."""
        with self._lock:
            self._next_id += 1
            ident = self._next_id
            if not wanted:
                self._unwanted.add(ident)
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        try:
            os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        except OSError as error:
            raise BrowserGone(f"{method}: {error}") from error
        return ident

    def send(self, method, params=None, session=None, timeout=30):
        """Runs one command and gives its result; ProtocolError for an error answer."""
        ident = self.post(method, params, session, wanted=True)
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._answers:
                left = deadline - time.monotonic()
                if self._closed or left <= 0:
                    raise BrowserGone(f"{method}: no answer")
                self._lock.wait(left)
            answer = self._answers.pop(ident)
        if "error" in answer:
            raise ProtocolError(f"{method}: {answer['error'].get('message')}")
        return answer.get("result", {})

    def wait_event(self, method, session=None, predicate=None, timeout=30, since=0):
        """The first event named method, or any of a tuple of names (of session,
        matching predicate), at or after index since in the event log, with its name
        in params["method"]; BrowserGone when none comes in time."""
        methods = method if isinstance(method, tuple) else (method,)
        deadline = time.monotonic() + timeout
        with self._lock:
            index = since
            while True:
                while index < len(self._events):
                    event = self._events[index]
                    index += 1
                    if event.get("method") not in methods:
                        continue
                    if session is not None and event.get("sessionId") != session:
                        continue
                    params = dict(event.get("params", {}), method=event["method"])
                    if predicate is None or predicate(params):
                        return params
                left = deadline - time.monotonic()
                if self._closed or left <= 0:
                    raise BrowserGone(f"no event {method}")
                self._lock.wait(left)

    def event_mark(self):
        """An index into the event log, for wait_event(since=...)."""
        with self._lock:
            return len(self._events)

    def events(self, method, session=None, since=0):
        with self._lock:
            return [e.get("params", {}) for e in self._events[since:]
                    if e.get("method") == method and (session is None or e.get("sessionId") == session)]

    def new_page(self, url="about:blank"):
        target = self.send("Target.createTarget", {"url": url})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        return Page(self, target, session)

    def close(self):
        try:
            self.send("Browser.close", timeout=5)
        except (BrowserGone, ProtocolError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        self._reader.join(timeout=5)
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """One tab, attached in flat mode: its commands carry the session's id."""

    def __init__(self, browser, target, session):
        self.browser = browser
        self.target = target
        self.session = session

    def send(self, method, params=None, timeout=30):
        return self.browser.send(method, params, self.session, timeout)

    def post(self, method, params=None):
        self.browser.post(method, params, self.session)

    def wait_event(self, method, predicate=None, timeout=30, since=0):
        return self.browser.wait_event(method, self.session, predicate, timeout, since)

    def evaluate(self, expression, await_promise=True):
        """The value of a JavaScript expression, by value; a thrown error fails."""
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": await_promise})
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise ProtocolError(f"evaluate: {text}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=20, interval=0.02):
        """Polls expression until it gives a true value, and gives that value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f"still false after {timeout} s: {expression}")
            time.sleep(interval)
