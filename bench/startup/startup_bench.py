#!/usr/bin/env python3
"""Start-up of the real program against a bare Qt 6 window, both launched the same way on
one virtual display (Xvfb), interleaved, as medians and as ratios to the bare window.

Times are from just before the process is started to the line the program writes once a
window has been painted (QUANTIX_STARTUP_TRACE=1: "painted frmLoadingConversions", then
"painted frmQuantix"; the bare window: "painted bare"). The program also writes the splash's
tick ("ticked frmLoadingConversions"): the converter window's paint is given from it too.

    bench/startup/startup_bench.py --bare build/bench/bench_barewindow \\
        --program after=build/bin/quantix [--program before=/tmp/old/bin/quantix] [--runs 15]

The programs run with a temporary cache folder (XDG_CACHE_HOME), not the user's: the
unmeasured first launch leaves the database key there, as a user's first start does, so the
measured starts read it. With --cold-key the folder is emptied before every launch, so every
start derives the key, as the first start after installing does.
"""

import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SPLASH = "painted frmLoadingConversions"
WINDOW = "painted frmQuantix"
TICK = "ticked frmLoadingConversions"
BARE = "painted bare"


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def launch(command, display, marks, cache_home, timeout=20.0):
    """Starts the command and returns {mark: seconds since launch} for the marks seen, up to
    the last one (a program that writes an earlier mark is not waited for)."""
    env = dict(os.environ, DISPLAY=display, QUANTIX_STARTUP_TRACE="1", XDG_CACHE_HOME=cache_home)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    start = time.monotonic()
    proc = subprocess.Popen([command], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    seen, buffer = {}, b""
    try:
        while marks[-1] not in seen and time.monotonic() - start < timeout:
            ready, _, _ = select.select([proc.stderr], [], [], 0.05)
            if not ready:
                if proc.poll() is not None:
                    break
                continue
            chunk = os.read(proc.stderr.fileno(), 4096)
            now = time.monotonic()
            if not chunk:
                break
            buffer += chunk
            for mark in marks:
                if mark not in seen and mark.encode() in buffer:
                    seen[mark] = now - start
    finally:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    if marks[-1] not in seen:
        print(f"{command}: {len(seen)} of {len(marks)} marks after "
              f"{time.monotonic() - start:.1f} s; exit {proc.returncode}; "
              f"{buffer.decode(errors='replace')[-300:]!r}", file=sys.stderr)
    return seen


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bare", required=True, help="the bare Qt 6 window (bench_barewindow)")
    parser.add_argument("--program", action="append", required=True,
                        help="NAME=path of a quantix executable; may be given more than once")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--cold-key", action="store_true",
                        help="empty the cache folder before every launch (the key derived)")
    args = parser.parse_args()
    programs = [tuple(p.split("=", 1)) if "=" in p else (p, p) for p in args.program]

    load_before = os.getloadavg()[0]
    xvfb, display = start_display()
    cache = tempfile.TemporaryDirectory(prefix="startup-bench-cache-")

    def run_program(path):
        if args.cold_key:
            shutil.rmtree(os.path.join(cache.name, "quantix"), ignore_errors=True)
        return launch(path, display, [SPLASH, TICK, WINDOW], cache.name)

    samples = {"bare": []}
    for name, _ in programs:
        samples[name + " splash"] = []
        samples[name + " window"] = []
        samples[name + " tick"] = []
    try:
        launch(args.bare, display, [BARE], cache.name)  # warm the file cache once, unmeasured
        for name, path in programs:
            run_program(path)
        for run in range(args.runs):
            order = [("bare", args.bare)] + list(programs)
            order = order[run % len(order):] + order[:run % len(order)]  # rotate: interleaved
            for name, path in order:
                if name == "bare":
                    seen = launch(path, display, [BARE], cache.name)
                    if BARE in seen:
                        samples["bare"].append(seen[BARE])
                else:
                    seen = run_program(path)
                    if SPLASH in seen:
                        samples[name + " splash"].append(seen[SPLASH])
                    if WINDOW in seen:
                        samples[name + " window"].append(seen[WINDOW])
                    if WINDOW in seen and TICK in seen:
                        samples[name + " tick"].append(seen[WINDOW] - seen[TICK])
    finally:
        xvfb.terminate()
        xvfb.wait()
        cache.cleanup()

    if not samples["bare"]:
        raise SystemExit("the bare window was never painted")
    bare = statistics.median(samples["bare"])
    print(f"{args.runs} interleaved runs on {display}; medians from launch to first paint; "
          f"load average {load_before:.1f} before, {os.getloadavg()[0]:.1f} after "
          f"({os.cpu_count()} processors)")
    print(f"{'':28}{'median ms':>10}{'min ms':>9}{'max ms':>9}{'x bare':>8}{'n':>4}")
    for key, values in samples.items():
        if key.endswith(" tick"):
            continue
        if not values:
            print(f"{key:28}{'never painted':>10}")
            continue
        m = statistics.median(values)
        print(f"{key:28}{m * 1000:10.0f}{min(values) * 1000:9.0f}{max(values) * 1000:9.0f}"
              f"{m / bare:8.2f}{len(values):4d}")
    for name, _ in programs:
        s, w = samples[name + " splash"], samples[name + " window"]
        if s and w:
            print(f"{name}: splash painted -> window painted, median "
                  f"{statistics.median([b - a for a, b in zip(s, w)]) * 1000:.0f} ms")
        t = samples[name + " tick"]
        if t:
            print(f"{name}: splash's tick -> window painted, median "
                  f"{statistics.median(t) * 1000:.1f} ms (min {min(t) * 1000:.1f}, "
                  f"max {max(t) * 1000:.1f}, n {len(t)})")
        elif w:
            print(f"{name}: no tick written (a program that does not trace it)")


if __name__ == "__main__":
    sys.exit(main())
