#!/usr/bin/env python3
"""Drives Quantix from the keyboard alone while the Orca screen reader follows it, and checks
what Orca would speak (its debug log records every sentence it sends to speech).

Run inside tests/screenreader/session.sh, which provides the display and the buses:
    tests/screenreader/session.sh /usr/bin/python3 tests/screenreader/orca_check.py BIN_DIR [PART...]
BIN_DIR is a built program folder (build/bin); it is copied, so its settings stay as they are.
PART names the parts to run (walk, problem, conversion, definitions; all by default).
Prints what was spoken after each step and ends with 'N passed, N failed'.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# The Python that Orca runs on (the one its own first line names).
ORCA_PYTHON = "/usr/bin/python3"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\{|$| voice=)", re.M)


class Orca:
    def __init__(self, work):
        self.log = os.path.join(work, "orca.log")
        prefs = os.path.join(work, "orca-prefs")
        os.makedirs(prefs)
        # Orca started with its debug log written line by line (Orca leaves it buffered), so
        # that each sentence can be read as it is spoken.
        launcher = ("import builtins, runpy, sys\n"
                    "plain = builtins.open\n"
                    "def lines(f, mode='r', *a, **k):\n"
                    "    if f == sys.argv[-1] and 'w' in mode:\n"
                    "        k['buffering'] = 1\n"
                    "    return plain(f, mode, *a, **k)\n"
                    "builtins.open = lines\n"
                    "sys.argv[0] = '/usr/bin/orca'\n"
                    "runpy.run_path('/usr/bin/orca', run_name='__main__')\n")
        self.proc = subprocess.Popen(
            [ORCA_PYTHON, "-c", launcher, "--replace", "-u", prefs, "--debug-file", self.log],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.offset = 0
        self.wait_for(lambda text: "Orca is ready" in text or "Welcome to Orca" in text
                      or "SPEECH OUTPUT" in text, 20)
        self.settle()
        self.take()

    def text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def wait_for(self, test, seconds):
        end = time.time() + seconds
        while time.time() < end:
            if test(self.text()[self.offset:]):
                return True
            time.sleep(0.1)
        return False

    def settle(self, quiet=1.8, longest=8):
        """Waits until the log has not grown for `quiet` seconds."""
        end = time.time() + longest
        size, since = -1, time.time()
        while time.time() < end:
            now = os.path.getsize(self.log) if os.path.exists(self.log) else 0
            if now != size:
                size, since = now, time.time()
            elif time.time() - since >= quiet:
                return
            time.sleep(0.05)

    def take(self):
        """The sentences spoken since the last call."""
        text = self.text()
        new, self.offset = text[self.offset:], len(text)
        return [m.group(1) for m in SPOKEN.finditer(new)]

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


class Check:
    def __init__(self, orca):
        self.orca = orca
        self.passed = 0
        self.failed = 0

    def keys(self, *keys, label=None):
        """Presses the keys one after the other; returns what Orca said after them."""
        self.orca.take()
        for k in keys:
            xdotool("key", k)
            time.sleep(0.3)
        self.orca.settle()
        said = self.orca.take()
        print("%-28s -> %s" % (label or " ".join(keys), " | ".join(said)), flush=True)
        return said

    def tab_to(self, name, most=15):
        """Presses Tab until the control called `name` is spoken; returns what it said."""
        for _ in range(most):
            said = self.keys("Tab")
            if name.lower() in " ".join(said).lower():
                return said
        return []

    def timed(self, key, text, label=None, longest=5):
        """Presses the key; returns what was said and how long until `text` was said."""
        self.orca.take()
        t0 = time.time()
        xdotool("key", key)
        found = self.orca.wait_for(lambda t: text in " ".join(
            m.group(1) for m in SPOKEN.finditer(t)), longest)
        delay = time.time() - t0 if found else float("inf")
        self.orca.settle()
        said = self.orca.take()
        print("%-28s -> %s" % (label or key, " | ".join(said)), flush=True)
        return said, delay

    def type(self, text, label=None):
        self.orca.take()
        xdotool("type", "--delay", "120", text)
        self.orca.settle()
        said = self.orca.take()
        print("%-28s -> %s" % (label or "type " + text, " | ".join(said)), flush=True)
        return said

    def expect(self, what, said, *parts):
        joined = " ".join(said)
        missing = [p for p in parts if p.lower() not in joined.lower()]
        if missing:
            self.failed += 1
            print("FAIL: %s: %s not spoken" % (what, missing), flush=True)
        else:
            self.passed += 1
            print("ok: %s" % what, flush=True)


def start_program(bin_dir, work):
    program = os.path.join(work, "program")
    shutil.copytree(bin_dir, program, symlinks=True)
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    return subprocess.Popen([os.path.join(program, "quantix")], env=env,
                            stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "quantix.err"), "w"))


def main():
    bin_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin")
    parts = sys.argv[2:] or list(PARTS)
    work = tempfile.mkdtemp(prefix="quantix-orca-")
    orca = Orca(work)
    check = Check(orca)
    program = start_program(bin_dir, work)
    try:
        orca.wait_for(lambda t: "Quantix" in t and "SPEECH OUTPUT" in t, 30)
        orca.settle(quiet=1.5, longest=20)
        print("start ->", " | ".join(orca.take()), flush=True)
        for part in parts:
            PARTS[part](check)
    finally:
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
        orca.stop()
    print("log: %s" % orca.log)
    print("%d passed, %d failed" % (check.passed, check.failed))
    return 1 if check.failed else 0


def walk(c):
    # Every Tab stop of the converter window, once round from the class list (Reverse is
    # disabled while no unit is chosen).
    stops = ["From unit", "To unit", "Input number", "Result", "Convert", "Clear", "Exit",
             "Decimal", "Measurement Class"]
    for name in stops:
        c.expect("Tab reaches " + name, c.keys("Tab"), name)



def problem(c):
    # Convert with no unit chosen: the problem is spoken.
    said = c.keys("alt+o", label="Alt+O (no units)")
    c.expect("missing units spoken", said, "Need some measurement units")



def conversion(c):
    # Units chosen from the keyboard, each list saying its unit when it is reached again.
    c.tab_to("From unit")
    c.expect("typed unit spoken", c.type("feet"), "feet")
    c.tab_to("To unit")
    c.expect("typed unit spoken", c.type("meters"), "meters")
    c.tab_to("Input number")
    c.type("5")
    said, delay = c.timed("alt+o", "1.52 meters", label="Alt+O (5 feet)")
    c.expect("result spoken after Alt+O", said, "1.52 meters")
    c.expect("result spoken within a second (%.2f s)" % delay, [str(delay <= 1.0)], "True")
    c.expect("From unit says its unit", c.tab_to("From unit"), "From unit: feet")
    c.expect("To unit says its unit", c.tab_to("To unit"), "To unit: meters")

    # Space on the Convert button.
    c.tab_to("Convert push button")
    said, delay = c.timed("space", "1.52 meters", label="space on Convert")
    c.expect("result spoken after space", said, "1.52 meters")
    c.expect("result spoken within a second (%.2f s)" % delay, [str(delay <= 1.0)], "True")



def definitions(c):
    # The General Definition Box, opened from the Help menu; typing chooses a unit.
    # The menu opened with Alt+H sometimes closes at once on the virtual desktop (the window
    # manager hands the focus back to the main window): up to three tries.
    for _ in range(3):
        c.keys("alt+h", label="Alt+H")
        c.keys("d")
        said = c.keys("g")
        if "select unit" in " ".join(said).lower():
            break
        c.keys("Escape")
    c.expect("general definition box opens", said, "Select Unit")
    said = c.type("m")
    c.expect("unit chosen by typing is spoken", said, "magnum")
    c.keys("Escape")


# The parts of the check, in the order they run (the first begins on the class list).
PARTS = {"walk": walk, "problem": problem, "conversion": conversion, "definitions": definitions}

if __name__ == "__main__":
    sys.exit(main())
