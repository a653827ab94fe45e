#!/usr/bin/env python3
"""How many of GNU units' unit names the command line understands, and converts right.

Every name GNU units defines (definitions.units: no prefixes, no functions) whose dimension
is that of one of our classes (the dimension of the class's first primary unit with a `gnu:`
expression) is converted by `quantix --convert -` as "1 NAME PRIMARY" and by GNU units as
NAME in the primary's expression. A name is
  right       converted, to GNU units' value (relative difference 1e-9 at most),
  exception   converted to the value of a unit whose `gnu-exception:` says why it differs,
  wrong       converted to another value,
  candidates  answered as ambiguous (nothing converted: safe, but not understood),
  unknown     not found at all.
Where several classes share a dimension (torque and energy) a name counts as right when
it converts right in one of them. In Frequency/Rotation one revolution per second is one
hertz, and GNU units' radian/s is counted as 2 pi of it, as the data's own check does.
Temperatures are absolute here and take offsets: GNU units' K names are compared in
Temperature Difference only.

Usage: bench/spellings_vs_units.py [path/to/quantix] [--list FILE]  (GNU units: apt-get
install units). --list writes every name with its outcome, one a line.
"""
import math
import os
import re
import subprocess
import sys
from collections import Counter, defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DEFINITIONS = "/usr/share/units/definitions.units"
ENV = dict(os.environ, UNITS_ENGLISH="US")


def gnu_names():
    names = []
    for line in open(DEFINITIONS, encoding="utf-8", errors="replace"):
        if not line or line[0] in " \t#!\n+":
            continue
        name = line.split()[0]
        if name.endswith("-") or "(" in name or "[" in name or name.startswith("-"):
            continue
        names.append(name)
    return sorted(set(names))


def reduce(expressions):
    """GNU units' reduction of each expression: (value, unit text) or None."""
    mark = "qxsyncmark"
    text = "".join(f"{e}\n\n{mark}\n\n" for e in expressions)
    out = subprocess.run(["units", "-t", "-d", "15"], input=text, capture_output=True,
                         text=True, env=ENV).stdout
    answers, pending = [], []
    for line in out.split("\n"):
        if line.strip() == f"Unknown unit '{mark}'":
            answers.append(pending)
            pending = []
        elif line.strip():
            pending.append(line.strip())
    result = []
    for lines in answers:
        if len(lines) != 1 or "Unknown" in lines[0] or "error" in lines[0].lower():
            result.append(None)
            continue
        last = lines[0].split(" = ")[-1].strip()
        m = re.match(r"^([-+0-9.eE]+)\s*(.*)$", last)
        if not m:
            # "m" alone: a base unit
            result.append((1.0, last))
            continue
        try:
            result.append((float(m.group(1)), m.group(2).strip()))
        except ValueError:
            result.append(None)
    if len(result) != len(expressions):
        sys.exit("GNU units gave %d answers to %d questions" % (len(result), len(expressions)))
    return result


def classes():
    """class -> (primary plural, gnu expression of the primary)"""
    out = {}
    for f in sorted(os.listdir(os.path.join(ROOT, "data/units"))):
        if not f.endswith(".units"):
            continue
        cls = unit = None
        primary = False
        for line in open(os.path.join(ROOT, "data/units", f), encoding="utf-8"):
            if line.startswith("class:"):
                cls = line[6:].strip()
            elif line.startswith("unit:"):
                unit, primary = line[5:].strip(), False
            elif line.startswith("primary: yes"):
                primary = True
            elif line.startswith("gnu:") and primary and cls not in out:
                gnu = line[4:].strip()
                if not gnu.endswith("()"):
                    out[cls] = (unit, gnu)
    return out


def exception_expressions():
    """The gnu: expressions of units whose value knowingly differs (gnu-exception:)."""
    out = []
    for f in sorted(os.listdir(os.path.join(ROOT, "data/units"))):
        if not f.endswith(".units"):
            continue
        gnu = None
        for line in open(os.path.join(ROOT, "data/units", f), encoding="utf-8"):
            if line.startswith("unit:"):
                gnu = None
            elif line.startswith("gnu:"):
                gnu = line[4:].strip()
            elif line.startswith("gnu-exception:") and gnu:
                out.append(gnu)
    return out


def main():
    args = sys.argv[1:]
    listing = None
    if "--list" in args:
        i = args.index("--list")
        listing = args[i + 1]
        del args[i:i + 2]
    quantix = args[0] if args else os.path.join(ROOT, "build/bin/quantix")
    cls = classes()
    cls.pop("Temperature", None)  # absolute, with offsets: see above
    names = list(cls)
    dims = reduce([cls[c][1] for c in names])
    by_dim = defaultdict(list)  # unit text -> [(class, value of the primary, scale)]
    for c, d in zip(names, dims):
        if d:
            by_dim[d[1]].append((c, d[0], 1.0))
    if "Frequency/Rotation" in cls:
        hz = [d for c, d in zip(names, dims) if c == "Frequency/Rotation"][0]
        if hz:
            by_dim["radian / s"].append(("Frequency/Rotation", hz[0], 2 * math.pi))

    spellings = gnu_names()
    reduced = reduce(spellings)
    # A spelling GNU units reads as a unit whose value here knowingly differs (another legal
    # basis, newer constants: the data's gnu-exception) counts apart from the wrong ones.
    excepted = [e for e in reduce(exception_expressions()) if e]
    def documented(r):
        return any(d == r[1] and math.isclose(v, r[0], rel_tol=1e-12) for v, d in excepted)
    documented_spelling = {s for s, r in zip(spellings, reduced) if r and documented(r)}
    questions = []  # (spelling, class, expected value in the class's primary)
    for s, r in zip(spellings, reduced):
        if not r or r[1] not in by_dim:
            continue
        for c, primary_value, scale in by_dim[r[1]]:
            questions.append((s, c, r[0] / primary_value / scale))
    lines = "".join(f"1\t{s}\t{cls[c][0]}\n" for s, c, _ in questions)
    run = subprocess.run([quantix, "--convert", "-"], input=lines, capture_output=True,
                         text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    results = run.stdout.split("\n")
    errors = defaultdict(str)
    for e in run.stderr.split("\n"):
        m = re.match(r"quantix: line (\d+): (.*)", e)
        if m:
            errors[int(m.group(1))] += m.group(2)
    outcome = {}
    rank = {"right": 0, "exception": 1, "wrong": 2, "candidates": 3, "unknown": 4}
    for i, (s, c, expected) in enumerate(questions):
        got = results[i].strip() if i < len(results) else ""
        err = errors[i + 1]
        if got:
            value = float(got)
            ok = math.isclose(value, expected, rel_tol=1e-9, abs_tol=1e-300)
            o = "right" if ok else ("exception" if s in documented_spelling else "wrong")
        elif "ambiguous" in err:
            o = "candidates"
        else:
            o = "unknown"
        if s not in outcome or rank[o] < rank[outcome[s][0]]:
            outcome[s] = (o, c, got, expected)
    counts = Counter(o for o, *_ in outcome.values())
    total = len(outcome)
    print(f"GNU units names of our classes' dimensions: {total}")
    for o in ("right", "exception", "wrong", "candidates", "unknown"):
        print(f"  {o:<10} {counts[o]:5d}  {100.0 * counts[o] / max(total, 1):5.1f} %")
    by_class = defaultdict(Counter)
    for o, c, *_ in outcome.values():
        by_class[c][o] += 1
    for c in sorted(by_class):
        n = sum(by_class[c].values())
        print(f"    {c:<32} {by_class[c]['right']:4d} of {n:4d} right, "
              f"{by_class[c]['wrong']} wrong")
    if listing:
        with open(listing, "w", encoding="utf-8") as f:
            for s in sorted(outcome):
                o, c, got, expected = outcome[s]
                f.write(f"{o}\t{s}\t{c}\t{got}\t{expected!r}\n")


if __name__ == "__main__":
    main()
