#!/usr/bin/env python3
"""Writes the seed corpora of the harnesses (fuzz/corpus/<harness>/) from the examples of the
tests. Run it again after changing a harness's input layout; the files are kept in git."""
import math
import os
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")
DATA = os.path.join(HERE, "..", "data")
UNITS = os.path.join(DATA, "units")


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


def rtf():
    for name in ("QX_readme", "QX_sources", "User-help"):
        shutil.copy(os.path.join(DATA, name + ".rtf"), os.path.join(CORPUS, "rtf", name + ".rtf"))
    docs = [
        b"{\\rtf1 Hello world}",
        b"{\\rtf1 one\\par two\\line three\\tab four}",
        b"{\\rtf1 a \\b heavy\\b0  light {\\i\\ul both}\\plain y\\fs17 small}",
        b"{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
        b"\\f1 serif\\f0  sans}",
        b"{\\rtf1{\\fonttbl\\f0 Arial{\\*\\panose 020b0604;};\\f1 Courier;}\\f1 mono}",
        b"{\\rtf1{\\colortbl;\\red0\\green0\\blue128;\\red255\\green0\\blue0;}"
        b"\\cf1 navy\\cf0  auto \\cf2 red\\cf7 far}",
        b"{\\rtf1\\ansi\\ansicpg1252 caf\\'e9 \\'80 \\'93q\\'94 caf\xe9}",
        b"{\\rtf1\\ansi\\ansicpg1251 \\'c4\\'e0}",
        b"{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0\x82\xa0}",
        b"{\\rtf1 \\u8364?x \\u178?\\uc2 \\u8220??q\\u8221??\\u233\\'e9t}",
        b"{\\rtf1 \\u-3913?\\u-10179?\\u-8704?\\u-10179?x{\\uc3 \\u8364?}ab}",
        b"{\\rtf1 \\{a\\}\\\\\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote"
        b"\\rdblquote a\\~b\\_c\\-d}",
        b"{\\rtf1{\\*\\generator Writer 1.0;}a{\\*\\unknownthing zz {\\b deeper}}b"
        b"{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}"
        b"{\\pict\\pngblip 89504e47}}",
        b"{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt the site}}.}",
        b"{\\rtf1 a{\\object\\bin4 }}}}}b\\bin999999999 c}",
        b"{\\rtf1\\pard\\sa120\\widctlpar\\qc a\\" + b"x" * 40 + b" b}",
        b"{\\rtf1\\fs99999999999999999999999 x\\uc999999999\\u65 yz\\fs-5\\f-7\\uc-1}",
        b"{\\rtf1 a}b}c",
        b"{\\rtf1 a{\\b b{\\i c",
        b"{\\rtf1 a\\par b\\",
        b"{\\rtf1 a\\'e",
        b"{\\rtf1 a\\u",
        b"{\\rtf1 a\x01\x02\x00b\r\n\\\nc}",
        b" \r\n{\\rtf1\\deftab1440 x\\tab y}",
        b"{\\rtf1 start" + b"{" * 1200 + b"\\b deep" + b"}" * 1200 + b" end}",
        b"{\\rtf1 a\\'0d\\'0ab\\'01\\u8233?c\\u-560?d\\u-559?e}",
        b"{\\rtf1\\ansicpg437 a\\'0ab\\'0d}",
        b"{\\rtx1 a}",
        b"\x89PNG\r\n\x1a\n\x00\x00",
    ]
    for i, d in enumerate(docs):
        write("rtf", "doc-%02d" % i, d)


def conv_def():
    texts = ["Undefined, Undefined, Undefined, Undefined, Undefined, Undefined\r\n",
             "length, feet, meters, Undefined, Undefined, Undefined\r\n",
             "a, b\nc\r\rd, e,  f, g", "  a ,b  ,  c", ", ,x", "", "1,2,3,4,5,6,7,8",
             "\"a\", b",
             "temperature, degrees Celsius, degrees Fahrenheit, Length, \u00c5ngstr\u00f6ms, "
             "feet\r\n",
             "Length, A\u030angstr\u00f6ms, feet, \u0130zmir \u00f6l\u00e7\u00fcleri, "
             "\u0130zmir ar\u015f\u0131nlar\u0131, x\r\nmore, lines\r\n",
             "   \r\n\r\nLength,feet,meters\nLength,meters,feet\n"]
    for i, t in enumerate(texts):
        write("convdef", "file-%02d" % i, t)

    def names(six, renames):
        out = b""
        for n in six:
            data = n.encode("utf-8")
            out += bytes([len(data)]) + data
        for field, form, to in renames:
            data = to.encode("utf-8")
            out += bytes([field, form, len(data)]) + data
        return out

    write("convdef", "names-rename",
          names(["Length", "feet", "meters", "Temperature", "degrees Celsius", "kelvin"],
                [(0, 1, "Length (mine)"), (2, 0, "meters (mine)"), (5, 2, "K")]))
    write("convdef", "names-beyond-ascii",
          names(["\u0130zmir \u00f6l\u00e7\u00fcleri", "\u00c5ngstr\u00f6ms", "feet", "Area",
                 "\u00c5ngstr\u00f6ms", "Undefined"],
                [(0, 0, "Izmir"), (1, 2, "\u00c5ngstr\u00f6ms (mine)"), (4, 1, "x")]))


def imports():
    for name in ("temperature", "dbh", "basal-area"):
        shutil.copy(os.path.join(UNITS, name + ".units"),
                    os.path.join(CORPUS, "import", name + ".units"))
    files = [
        "", b"\x00\xff\xfe\x01garbage", "5 feet meters\n",
        "class: Length\n\nunit: spans\nsingular: span\nof: feet\n",
        "class: length\n\nunit: zogs\nsingular: zog\nprimary: yes\n",
        "class: Length\n\nunit: spans\nsingular: span\nof: parsnips\nfactor: 2\n",
        "class: Length\n\nunit: \u00c5NGSTR\u00d6MS\nsingular: zog\nof: meters\n"
        "factor: 1e-10\n",
        "class: Length\n\nunit: spans, long\nsingular: span\nof: feet\nfactor: 2\n",
        "class: Length\n\nunit: spans\nsingular: span\nof: feet\nfactor: 0.75\n"
        "\nclass: Nowhere\n\nunit: zogs\nsingular: zog\nof: feet\nfactor: 2\n",
        # What an export writes: a new class with two primary units and their pair, and units
        # added to a class of the database.
        "# Your own classes and units, exported from Quantix on 2024-01-01.\n"
        "# Add them to another Quantix with: quantix --import FILE\n"
        "\nclass: Lumi\u00e8re\n"
        "\nunit: nits\nsingular: nit\nprimary: yes\ndefinition: One candela per square "
        "meter.\\nSI.\n"
        "\nunit: foot-lamberts\nsingular: foot-lambert\nprimary: yes\n"
        "\nunit: kilonits\nsingular: kilonit\nof: nits\nfactor: 1000\naddition: 0\n"
        "reverse-factor: 0.001\nreverse-addition: 0\n"
        "\nconvert: nits\nto: foot-lamberts\nfactor: 0.29186350800000002\naddition: 0.1\n"
        "reverse-factor: 3.4262590996353905\nreverse-addition: -0.33333333333333331\n"
        "\nclass: Length\n"
        "\nunit: A\u030angstr\u00f6m rods\nsingular: \u00c5ngstr\u00f6m rod\nof: meters\n"
        "factor: 3.3333333333333335e-11\naddition: 0\nreverse-factor: 30000000000\n"
        "reverse-addition: 0\ndefinition: Commas, \"quotes\"; and -- dashes\n",
        "class: Temperature\n\nunit: degrees Reaumur\nsingular: degree Reaumur\n"
        "of: degrees Celsius\nfactor: 5/4\n\nunit: kelvin\nsingular: kelvin\n"
        "of: degrees Celsius\nfactor: 1\naddition: -273.15\n",
        "class: \u0130zmir \u00f6l\u00e7\u00fcleri\n\nunit: \u0130zmir ar\u015f\u0131nlar"
        "\u0131\nsingular: \u0130zmir ar\u015f\u0131n\nprimary: yes\n\nunit: k\u00fcla\u00e7lar"
        "\nsingular: k\u00fcla\u00e7\nof: \u0130ZMIR AR\u015eINLARI\nfactor: 1e308*10\n",
        "class: Length\n\nunit: zogs\nsingular: zog\nof: feet\nfactor: 1.7976931348623157e308"
        "\naddition: (1/3)^-2\n",
    ]
    for i, t in enumerate(files):
        write("import", "file-%02d" % i, t)


def command_line():
    """The batch line, the value and the unknown unit's name, on the fixture database."""
    lines = ["5 feet meters", "1 3/4 feet inches", "2\tfeet\tmeters", '1 "nautical miles" feet',
             "3 nautical miles meters", "12 inch ft", "1.5 E+3 meters feet",
             "-40 degrees Celsius degrees Fahrenheit", "", "   ", "5 parsecs meters",
             "abc", "5 feet", "1/0 feet meters", "1 feet degrees Celsius", "2\tfeet",
             "1 " + "x" * 300 + " meters"]
    for i, t in enumerate(lines):
        write("batchline", "line-%02d" % i, t)
    values = ["12", "-0.25", ".5", "1.5 E+12", "3/4", "1 3/4", "-1 1/2", "1e308", "4.9e-324",
              "abc", "", "1/0", "9" * 300, "0." + "0" * 300 + "1", "1.2.3", "5 E+", "--5"]
    for i, t in enumerate(values):
        write("values", "value-%02d" % i, t)
    names = [(0, "metres"), (1, "fet"), (2, "inches"), (3, "\u00c5ngstr\u00f6m"),
             (6, "degree celsius"), (9, "nautical mile"), (0, ""), (1, "x" * 300),
             (4, "meter"), (5, "Fahrenheit")]
    for i, (selector, name) in enumerate(names):
        write("suggest", "name-%02d" % i, bytes([selector]) + name.encode("utf-8"))
    queries = ["5 feet in meters", "100 degrees Celsius", "1 3/4 inches to feet",
               "-40 degrees Celsius -> degrees Fahrenheit", "5 in in in",
               "2 nautical miles = meters", "1,5 feet in meters", "1e400 feet in meters",
               "feet in meters", "", "5 inches", "0 \u00c5ngstr\u00f6m \u2192 meters",
               "5 feet in degrees Celsius", "\u22123.5e2 meters as feet", "1 inches in x",
               b"5 feet in \xff\xfe meters"]
    for i, t in enumerate(queries):
        write("query", "query-%02d" % i, t)


if __name__ == "__main__":
    shutil.rmtree(CORPUS, ignore_errors=True)
    for folder in ("unitsource", "rtf", "import"):
        os.makedirs(os.path.join(CORPUS, folder))
    number_text()
    key_filter()
    pictures()
    factors()
    nonlinear()
    unit_sources()
    rtf()
    conv_def()
    imports()
    command_line()
