#!/usr/bin/env python3
"""Writes the seed corpora of the harnesses (fuzz/corpus/<harness>/) from the examples of the
tests. Run it again after changing a harness's input layout; the files are kept in git."""
import math
import os
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
UNITS = os.path.join(HERE, "..", "data", "units")


def write(harness, name, data):
    folder = os.path.join(CORPUS, harness)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(bytes(data))


def raw(v):
    """A finiteDouble() read as raw bits (choice 0, then eight bytes)."""
    return bytes([0]) + struct.pack("<d", v)


def number_text():
    texts = ["12", "-0.25", ".5", "5.", "+7", "1.5 E+12", "-3 E-4", "2e3", " 1 2 . 5 ",
             "5 E+ 3", "", "-", ".", "E", "abc", "3/4", "1 3/4", "5 E+", "1.2.3", "1,5",
             "42 feet", "--5", "1.7976931348623157E+308", "1 E-400", "0000.000100",
             "5\u00b0", "1 E+309", "-2E+308", "1E99999999999999999999", "9" * 400, "1/3",
             "1 1/2", "  2  3/4 ", "-1 1/2", "-0 1/2", "-3/4", "3 / 4", "1 E+3/2", "8/2/2",
             "/4", "3/0", "3/0.0", "3/", "1 1/0", "1 E+300/1 E-300",
             "1.7976931348623157e308/1", "4.9e-324/1", "1e308/0.1", "A\u030angstr\u00f6m"]
    for i, t in enumerate(texts):
        write("numbertext", "example-%02d" % i, t)


KEYS = ["0", "1", "5", "9", ".", "/", " ", "e", "E", "+", "-", "\b", "\r", "^C", "^V", "^X",
        "a", ",", "\t", "\u00b0", "3", "0"]


def key_filter():
    def typed(text):
        out = []
        for c in text:
            out += [0, KEYS.index(c)]
        return bytes(out)

    def paste(text):
        data = text.encode("utf-8")
        return bytes([6, len(data)]) + data

    write("keyfilter", "type-5e3", typed("5e3"))
    write("keyfilter", "type-5-3", typed("5-3"))
    write("keyfilter", "type-1e309", typed("1e") + typed("3") + typed("0") + typed("9"))
    write("keyfilter", "minus-into-exponent", typed("5e-3") + typed("-"))
    write("keyfilter", "fraction", typed("1 3/5"))
    write("keyfilter", "keypad", bytes([2, 1, 2, 2, 3, 0, 4, 1, 4, 0, 3, 1, 4, 1]))
    write("keyfilter", "select-and-type", typed("153") + bytes([5, 1, 1]) + typed("9"))
    write("keyfilter", "paste-large", paste("1.7976931348623157E+308") + typed("9"))
    write("keyfilter", "paste-blanks", paste("   -2.5 E-3"))
    write("keyfilter", "backspace", typed("5e3") + bytes([4, 1, 4, 1, 0, 11]))


LOCALES = 4


def pictures():
    values = [0.3048, 3.28083989501312, 10.7639104167097, 1.0, 12e6, 1e-9, 2.345, 250e6,
              5e-9, -0.0004, 0.0, 1.7976931348623157e308, -1.7976931348623157e308, 1.7976e308,
              1 / 3, 99.9999, 5.5, 4.9e-324, 212.0, -40.0]
    for i, v in enumerate(values):
        for loc in range(LOCALES):
            for cls in (0, 1):
                level = [3, 1, 15, 16][(i + loc) % 4]
                # finite, value, locale, level + 1, class, decimals + 2, style, actions
                data = (bytes([0]) + raw(v) + bytes([loc, level + 1, cls, 3 + 2, i % 3]) +
                        bytes([0, 1, 0, 0, 1, 1, 2, 0]))
                write("pictures", "v%02d-l%d-c%d" % (i, loc, cls), data)
    for name, bits in (("inf", math.inf), ("nan", math.nan), ("minus-inf", -math.inf)):
        write("pictures", name, bytes([1]) + struct.pack("<d", bits) + bytes([0, 4]))


UNIT_NAMES = ["feet", "meters", "degrees Celsius", "degrees Fahrenheit", "kelvin",
              "degrees Rankine", "hundredweight (long)", "feet diameter", "sq ft (circular)",
              "meters diameter", "sq m (circular)", "feet dbh", "sq ft (BA/tree)", "% (slope)",
              "circ. degrees", "izmir"]


def factors():
    cases = [  # input, output, k, in add, o, out add, P, A
        ("feet", "meters", 1, 0, 1, 0, 0.3048, 0),
        ("degrees Celsius", "degrees Fahrenheit", 1, 0, 1, 0, 1.8, 32),
        ("kelvin", "degrees Rankine", 1, -273.15, 1, 0, 1.8, 32),
        ("feet diameter", "sq ft (circular)", 1, 0, 1, 0, 1, 0),
        ("sq m (circular)", "feet diameter", 1, 0, 1, 0, 1, 0),
        ("feet dbh", "sq ft (BA/tree)", 1 / 12, 0, 1, 0, 1, 0),
        ("circ. degrees", "% (slope)", 1, 0, 1, 0, 1, 0),
        ("% (slope)", "circ. degrees", 1, 0, 1, 0, 1, 0),
        ("hundredweight (long)", "hundredweight (long)", 1, 0, 1, 0, 1, 0),
        ("izmir", "izmir", 2, 0, 0.5, 0, 1, 0),
        ("feet", "meters", 1e200, 0, 1, 0, 1e200, 0),
        ("degrees Celsius", "degrees Fahrenheit", 1, 1e308, 1, 0, 10, 0),
    ]
    for i, (a, b, k, ia, o, oa, p, add) in enumerate(cases):
        data = bytes([UNIT_NAMES.index(a), UNIT_NAMES.index(b), 1]) + raw(k)
        data += bytes([1]) + raw(ia) + raw(o) + bytes([1]) + raw(oa) + raw(p)
        data += bytes([1]) + raw(add) + bytes([0, 1, 0])
        write("factors", "pair-%02d" % i, data)


def nonlinear():
    cases = [(0, 45, 1), (1, 100, 1), (4, 2, 1), (5, math.pi, 1), (6, 2, 1), (7, math.pi, 1),
             (8, 2, 1), (9, 2, 1), (10, math.pi, 1), (11, math.pi, 1), (2, 1, 1), (3, 1, 1),
             (4, 0, 1), (5, -4, 1), (4, 1e305, 5280), (5, 1e305, 1e10), (4, 5, 0),
             (4, 1e-200, 1e-200), (0, 1e308, 100), (12, 5, 1), (14, 2, 1)]
    for i, (key, x, k) in enumerate(cases):
        data = bytes([key]) + raw(x) + raw(k) + bytes([0, 0, 0]) + raw(1.0) + raw(1.0)
        write("nonlinear", "pair-%02d" % i, data)


def unit_sources():
    for name in ("temperature", "dbh", "basal-area", "circular-area", "circular"):
        shutil.copy(os.path.join(UNITS, name + ".units"),
                    os.path.join(CORPUS, "unitsource", name + ".units"))
    write("unitsource", "expression", "(0.45359237*9.80665)/0.3048^2")
    write("unitsource", "powers", "2^3^2*10^-3-(2/3)^-2")
    write("unitsource", "nested", "(" * 300 + "1" + ")" * 300)
    write("unitsource", "signs", "-" * 300 + "1")
    write("unitsource", "decomposed",
          "class: Le\u0301ngth\nunit: meters\nsingular: meter\nprimary: yes\nsource: SI\n"
          "definition: The metre.\n\nunit: A\u030angstro\u0308ms\nsingular: A\u030angstro\u0308m\n"
          "of: meters\nfactor: 1e-10\nsource: S\ndefinition: D.\n")


if __name__ == "__main__":
    shutil.rmtree(CORPUS, ignore_errors=True)
    os.makedirs(os.path.join(CORPUS, "unitsource"))
    number_text()
    key_filter()
    pictures()
    factors()
    nonlinear()
    unit_sources()
