#!/usr/bin/python3
"""How many of other unit libraries' unit spellings the command line understands, and right.

The spellings are those of the data files of two unit libraries packaged by Debian:
  pint     /usr/lib/python3/dist-packages/pint/default_en.txt (apt-get install python3-pint):
           every unit's name, symbol and aliases, and the plural pint makes of a name ("s",
           counted apart as "made plural" where the "s" makes an English plural)
  udunits  /usr/share/xml/udunits/udunits2-*.xml (apt-get install libudunits2-data; the values
           through libudunits2.so.0): every unit's names, plurals (as given, or as UDUNITS
           forms them: "made plural"), symbols and aliases
Each spelling's quantity is the library's own dimension; it is asked in every class of ours of
that dimension (energy and torque; frequency, activity and data rate; the dimensionless
ratios, angles, solid angles and data sizes) as `quantix --convert -` lines
"1<TAB>SPELLING<TAB>REFERENCE", where the reference is the class's coherent SI unit, and the
answer is compared with the library's own value (relative difference 1e-9 at most). A spelling is
  right       converted, to the library's value, in one of the classes
  rounded     converted to the library's value as far as the library gives it (relative
              difference 2e-6 at most: UDUNITS gives many factors to 7 digits, and some with
              older constants; pint reads "Btu" as the ISO Btu)
  convention  converted to another value that is GNU units' reading of the same text (GNU
              units' readings are our default convention: "acre" is the international acre
              where both libraries read the US survey acre; relative difference 1e-7 at most, for
              the units whose value knowingly differs from GNU units' by a rounding, as the
              printer's point), or with a default reading that the stderr line names
  libfault    converted right where the library's own value is a slip (listed in LIBRARY_FAULTS
              with the reason)
  wrong       converted to another value than all of these: a fault
  candidates  answered as ambiguous (nothing converted: safe, but not understood)
  unknown     not found at all
A spelling whose dimension none of our classes has is out of the count (listed with --list),
and so is a level (decibels, nepers, octaves: the library converts it by a logarithm) and a unit
the library gives another quantity's dimension (OTHER_DIMENSION: pint's Gaussian statfarad is a
length).
In Frequency/Rotation one revolution per second is one hertz, and a library's radian/s is
counted as 2 pi of it. Temperatures: the library's absolute reading is asked in Temperature
(degrees Celsius) and its interval reading in Temperature Difference.

Usage: bench/spellings_coverage.py [path/to/quantix] [--list FILE] [--library pint|udunits]
"""
import ctypes
import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from collections import Counter, defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
UDUNITS_XML = "/usr/share/xml/udunits"

# class -> (our reference unit, the same unit as the libraries write it)
CLASSES = {
    "Length": ("meters", "m"),
    "Area": ("sq meters", "m^2"),
    "Circular Area": ("sq m (circular)", "m^2"),  # the circular mil
    "Volume": ("cubic meters", "m^3"),
    "Weight/Mass": ("kilograms", "kg"),
    "Time": ("seconds", "s"),
    "Velocity": ("meters per second", "m/s"),
    "Acceleration": ("meters per second squared", "m/s^2"),
    "Flow": ("cubic meters per second", "m^3/s"),
    "Force": ("newtons", "N"),
    "Energy": ("joules", "J"),
    "Torque": ("newton meters", "N*m"),
    "Power": ("watts", "W"),
    "Pressure/Stress": ("pascals", "Pa"),
    "Temperature Difference": ("kelvins (difference)", "K"),
    "Frequency/Rotation": ("hertz", "1/s"),
    "Radioactivity": ("becquerels", "1/s"),
    "Data Rate": ("bits per second", "bit/s"),
    "Electric Current": ("amperes", "A"),
    "Voltage": ("volts", "V"),
    "Electric Resistance": ("ohms", "ohm"),
    "Electric Conductance": ("siemens", "S"),
    "Electric Charge": ("coulombs", "C"),
    "Capacitance": ("farads", "F"),
    "Inductance": ("henries", "H"),
    "Magnetic Flux": ("webers", "Wb"),
    "Magnetic Flux Density": ("teslas", "T"),
    "Illuminance": ("lux", "lx"),
    "Luminance": ("candelas per sq meter", "cd/m^2"),
    "Absorbed Dose": ("grays", "Gy"),
    "Equivalent Dose": ("sieverts", "Sv"),
    "Specific Energy": ("joules per kilogram", "J/kg"),
    "Radiation Exposure": ("coulombs per kilogram", "C/kg"),
    "Dynamic Viscosity": ("pascal seconds", "Pa*s"),
    "Kinematic Viscosity": ("sq meters per second", "m^2/s"),
    "Amount of Substance": ("moles", "mol"),
    "Concentration (Amount)": ("moles per cubic meter", "mol/m^3"),
    "Density": ("kilograms per cubic meter", "kg/m^3"),
    "Areal Density": ("kilograms per sq meter", "kg/m^2"),
    "Linear Density": ("kilograms per meter", "kg/m"),
    "Thermal Conductivity": ("watts per meter kelvin", "W/(m*K)"),
    "Heat Flux Density": ("watts per sq meter", "W/m^2"),
    "Specific Heat Capacity": ("joules per kilogram kelvin", "J/(kg*K)"),
    "Fuel Economy/Consumption": ("kilometers per liter", "1/m^2"),
    "Energy Economy/Consumption": ("kilometers per kilowatt-hour", "1/N"),
    # Dimensionless in both libraries: asked in each.
    "Ratio": ("parts per one", "1"),
    "Circular": ("radians", "rad"),
    "Solid Angle": ("steradians", "sr"),
    "Data Size": ("bits", "bit"),
}
# Our reference units not coherent SI: the value of one in the SI unit written beside it.
REFERENCE_SCALE = {"Fuel Economy/Consumption": 1e6, "Energy Economy/Consumption": 1000 / 3.6e6}
TEMPERATURE = ("Temperature", "degrees Celsius")
TWO_PI = 2 * math.pi
# A library's value that is a slip, not a reading: (library, unit as the library names it).
LIBRARY_FAULTS = {
    ("pint", "degree_Reaumur"): "4/5 kelvin per degree: one degree Reaumur is 5/4 kelvin",
    ("pint", "force_kilogram"): "pint gives 'pond' to the kilogram-force: the pond is the "
                                "gram-force (the kilopond the kilogram-force)",
    ("udunits", "footcandle"): "0.1076391 lx: one lumen per square foot is 10.76391 lx",
    ("pint", "quarter"): "28 stone (392 lb): the quarter is 28 pounds, two stone (a quarter of "
                         "the long hundredweight)",
    ("pint", "pica"): "'printers_pica' is pint's name of the desktop-publishing pica of 1/6 inch; "
                      "the printer's pica is 12 printer's points of 0.013837 inch (NIST SP 811; "
                      "GNU units' printerspoint)",
}

# A library's unit of a quantity we have a class for, that the library gives the dimension of
# another quantity (Gaussian units as pint reads them): out of the count, as asking it in that
# other class would count a right refusal as a unit not understood.
OTHER_DIMENSION = {
    ("pint", "statfarad"): "pint gives it the dimension of a length (1 statF is 1 cm in Gaussian "
                           "units); it is a capacitance",
    ("pint", "statmho"): "pint gives it the dimension of a speed; it is a conductance",
}


# --- pint ---------------------------------------------------------------------------------

# Words whose plural is no "s" added: a plural already, a word without a plural, a word after
# which English puts no "s" ("pounds force", not "pound forces").
NO_PLURAL = {"feet", "force", "horsepower", "fahrenheit", "rankine", "reaumur", "celsius",
             "percent", "millennia", "water", "mercury", "torr",
             # A qualifier after the name: "knots_international", not "knot_internationals".
             "international", "survey", "statute", "nautical", "troy", "avoirdupois"}


def plural_of_words(name):
    """Whether a name's plural with an "s" added is an English plural: lower-case words whose
    last word takes a plain "s" ("light_years", not "inchs", "foots", "meter_per_seconds",
    "degree_Celsiuss", "pound_forces")."""
    words = name.split("_")
    last = words[-1]
    return (re.fullmatch(r"[a-z]{3,}", last) is not None and "per" not in words
            and "of" not in words and last not in NO_PLURAL
            and not re.search(r"(s|x|z|ch|sh|[^aeiou]y|um|foot)$", last)
            and not name.startswith("degree"))


def pint_spellings():
    import pint
    ureg = pint.UnitRegistry()
    path = os.path.join(os.path.dirname(pint.__file__), "default_en.txt")
    seen = set()
    out = []  # (spelling, kind, canonical name)
    for d in list(ureg._units.values()):
        if d.name in seen or d.name.startswith("["):
            continue
        seen.add(d.name)
        texts = [(d.name, "name")]
        if d.symbol and d.symbol != "_" and d.symbol != d.name:
            texts.append((d.symbol, "symbol"))
        texts += [(a, "alias") for a in d.aliases if a != "_"]
        texts += [(n + "s", "made plural") for n in [d.name] + list(d.aliases)
                  if plural_of_words(n)]
        for t, kind in texts:
            out.append((t, kind, d.name))
    # Only what this file defines (not the constants file) and what pint reads itself.
    defined = set(re.findall(r"^\s*([A-Za-z_][^\s=]*)\s*=", open(path).read(), re.M))
    ok = []
    for t, kind, name in out:
        if name not in defined:
            continue
        try:
            ureg.Unit(t)
        except Exception:
            continue
        ok.append((t, kind, name))
    Q = ureg.Quantity

    def value(name, target, temperature=None):
        try:
            if temperature == "absolute":
                return Q(1, name).to("degC").magnitude
            if temperature == "interval":
                return Q(1, name).to("K").magnitude - Q(0, name).to("K").magnitude
            q = Q(1, name)
            t = Q(1, target) if target != "1" else Q(1, "dimensionless")
            if q.dimensionality != t.dimensionality:
                return None
            return q.to(t.units).magnitude / t.magnitude
        except Exception:
            return None

    def is_temperature(name):
        return Q(1, name).dimensionality == Q(1, "K").dimensionality

    def is_logarithmic(name):
        try:
            return not ureg._units[name].converter.is_multiplicative and not is_temperature(name)
        except Exception:
            return False

    return ok, value, is_temperature, is_logarithmic


# --- UDUNITS ------------------------------------------------------------------------------

def udunits_plural(singular):
    """The plural UDUNITS forms of a singular name without a <plural>."""
    if re.search(r"(s|x|z|ch|sh)$", singular):
        return singular + "es"
    if re.search(r"[^aeiou]y$", singular):
        return singular[:-1] + "ies"
    return singular + "s"


def udunits_spellings():
    lib = ctypes.CDLL("libudunits2.so.0")
    lib.ut_read_xml.restype = ctypes.c_void_p
    lib.ut_read_xml.argtypes = [ctypes.c_char_p]
    lib.ut_set_error_message_handler.argtypes = [ctypes.c_void_p]
    lib.ut_set_error_message_handler(ctypes.cast(lib.ut_ignore, ctypes.c_void_p))
    lib.ut_parse.restype = ctypes.c_void_p
    lib.ut_parse.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lib.ut_are_convertible.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    lib.ut_get_converter.restype = ctypes.c_void_p
    lib.ut_get_converter.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    lib.cv_convert_double.restype = ctypes.c_double
    lib.cv_convert_double.argtypes = [ctypes.c_void_p, ctypes.c_double]
    system = lib.ut_read_xml(os.path.join(UDUNITS_XML, "udunits2.xml").encode())
    if not system:
        sys.exit("UDUNITS could not read its database")
    UT_UTF8 = 2
    cache = {}

    def parse(text):
        if text not in cache:
            cache[text] = lib.ut_parse(system, text.encode("utf-8"), UT_UTF8) or None
        return cache[text]

    out = []
    for f in ("base", "derived", "accepted", "common"):
        root = ET.parse(os.path.join(UDUNITS_XML, f"udunits2-{f}.xml")).getroot()
        for unit in root.iter("unit"):
            texts = []
            for holder, alias in ((unit, False), (unit.find("aliases"), True)):
                if holder is None:
                    continue
                for n in holder.findall("name"):
                    s = n.findtext("singular").strip()
                    texts.append((s, "alias" if alias else "name"))
                    if n.find("noplural") is None:
                        p = n.findtext("plural")
                        if p:
                            texts.append((p.strip(), "plural"))
                        elif (not re.search(r"(s|x|z|ch|sh)$", s)
                              and s.split("_")[-1].lower() not in NO_PLURAL):
                            # The "es" UDUNITS adds after s, x, z ("luxes", "siemenses",
                            # "hertzes") and the "s" after NO_PLURAL's words ("torrs",
                            # "percents") are no plurals people write: left out.
                            texts.append((udunits_plural(s), "made plural"))
                for s in holder.findall("symbol"):
                    texts.append((s.text.strip(), "symbol"))
            if not texts:
                continue
            # The unit is named by its first spelling, which every other one equals.
            canonical = texts[0][0]
            for t, kind in texts:
                if parse(t):
                    out.append((t, kind, canonical))

    def convert(name, target, x):
        a, b = parse(name), parse(target)
        if not a or not b or not lib.ut_are_convertible(a, b):
            return None
        c = lib.ut_get_converter(a, b)
        return lib.cv_convert_double(c, x) if c else None

    def value(name, target, temperature=None):
        if temperature == "absolute":
            return convert(name, "degC", 1.0)
        if temperature == "interval":
            one, zero = convert(name, "K", 1.0), convert(name, "K", 0.0)
            return None if one is None else one - zero
        target = "1" if target == "1" else target
        return convert(name, target, 1.0)

    def is_temperature(name):
        return convert(name, "K", 1.0) is not None

    def is_logarithmic(name):
        # A converter to a unit of its quantity that is no proportion ("B", "BW", "dBm":
        # lg(re ...)).
        if not parse(name) or is_temperature(name):
            return False
        for _, si in CLASSES.values():
            one, two = convert(name, si, 1.0), convert(name, si, 2.0)
            if one is not None:
                return not math.isclose(two, 2 * one, rel_tol=1e-12)
        return False

    return out, value, is_temperature, is_logarithmic


# --- asking quantix -----------------------------------------------------------------------

def ask(quantix, questions):
    """questions: [(spelling, our unit)] -> [(value or None, stderr text)]"""
    lines = "".join(f"1\t{s}\t{u}\n" for s, u in questions)
    run = subprocess.run([quantix, "--convert", "-"], input=lines, capture_output=True,
                         text=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    results = run.stdout.split("\n")
    errors = defaultdict(str)
    for e in run.stderr.split("\n"):
        m = re.match(r"quantix: line (\d+): (.*)", e)
        if m:
            errors[int(m.group(1))] += m.group(2)
    answers = []
    for i in range(len(questions)):
        got = results[i].strip() if i < len(results) else ""
        try:
            answers.append((float(got) if got else None, errors[i + 1]))
        except ValueError:
            answers.append((None, errors[i + 1] + " " + got))
    return answers


RANK = {"right": 0, "rounded": 1, "convention": 2, "libfault": 3, "wrong": 4, "candidates": 5,
        "unknown": 6}


def gnu_forms(spelling):
    """The spelling as GNU units may know it: as it stands, without its "_" ("acre_foot" is
    GNU units' "acrefoot"), and "square_X"/"sq_X"/"cubic_X"/"cu_X" as a power of X."""
    forms = [spelling, spelling.replace("_", ""), spelling.replace("_", "").replace("feet", "foot")]
    m = re.fullmatch(r"(square|sq|cubic|cu)_(.+)", spelling)
    if m:
        forms.append(f"{m.group(2).replace('_', '')}^{2 if m.group(1).startswith('s') else 3}")
    return forms


def gnu_values(questions):
    """GNU units' values of each (spelling, SI unit) as plain numbers, [] where none."""
    flat = [(i, f, si) for i, (s, si) in enumerate(questions) for f in gnu_forms(s)]
    values = gnu_numbers([(f, si) for _, f, si in flat])
    out = [[] for _ in questions]
    for (i, _, _), v in zip(flat, values):
        if v is not None:
            out[i].append(v)
    return out


def gnu_numbers(questions):
    mark = "qxsyncmark"
    text = "".join(f"({s}) / ({si})\n\n{mark}\n\n" for s, si in questions)
    try:
        out = subprocess.run(["units", "-t", "-d", "15"], input=text, capture_output=True,
                             text=True, env=dict(os.environ, UNITS_ENGLISH="US")).stdout
    except FileNotFoundError:
        return [None] * len(questions)
    answers, pending = [], []
    for line in out.split("\n"):
        if line.strip() == f"Unknown unit '{mark}'":
            answers.append(pending)
            pending = []
        elif line.strip():
            pending.append(line.strip())
    values = []
    for lines in answers:
        try:
            values.append(float(lines[0]) if len(lines) == 1 else None)
        except ValueError:
            values.append(None)
    return values if len(values) == len(questions) else [None] * len(questions)


def measure(library, quantix):
    spellings, value, is_temperature, is_logarithmic = (pint_spellings if library == "pint"
                                                        else udunits_spellings)()
    # Each spelling once (the first unit that gives it: a library may repeat a text).
    unique = {}
    for t, kind, name in spellings:
        if "\t" not in t and t not in unique:
            unique[t] = (kind, name)
    questions, meta = [], []  # meta: (spelling, class, expected values, SI unit, unit)
    out_of_count = []
    for t, (kind, name) in unique.items():
        asked = False
        if is_logarithmic(name) or (library, name) in OTHER_DIMENSION:
            # levels (decibels, nepers, octaves): no class of ours; units of another dimension
            out_of_count.append(t)
            continue
        if is_temperature(name):
            for cls, ref, mode in (("Temperature", TEMPERATURE[1], "absolute"),
                                   ("Temperature Difference", CLASSES[
                                       "Temperature Difference"][0], "interval")):
                v = value(name, None, mode)
                if v is not None:
                    questions.append((t, ref))
                    meta.append((t, cls, [v], None, name))
                    asked = True
        else:
            for cls, (ref, si) in CLASSES.items():
                v = value(name, si)
                if v is None:
                    continue
                v /= REFERENCE_SCALE.get(cls, 1.0)
                expected = [v, v / TWO_PI] if cls == "Frequency/Rotation" else [v]
                questions.append((t, ref))
                meta.append((t, cls, expected, si, name))
                asked = True
        if not asked:
            out_of_count.append(t)
    answers = ask(quantix, questions)
    close = lambda a, b, tol: math.isclose(a, b, rel_tol=tol, abs_tol=1e-12)
    # GNU units' reading of the texts converted to a value the library does not give.
    differing = [i for i, ((t, cls, expected, si, name), (got, err)) in
                 enumerate(zip(meta, answers))
                 if got is not None and si and not any(close(got, e, 2e-6) for e in expected)]
    gnu = dict(zip(differing, gnu_values([(meta[i][0], meta[i][3]) for i in differing])))
    outcome = {}  # spelling -> (outcome, class, got, expected)
    for i, ((t, cls, expected, si, name), (got, err)) in enumerate(zip(meta, answers)):
        if got is not None:
            scale = REFERENCE_SCALE.get(cls, 1.0)
            if any(close(got, e, 1e-9) for e in expected):
                o = "right"
            elif any(close(got, e, 2e-6) for e in expected):
                o = "rounded"
            elif any(close(got, g / scale, 1e-7) for g in gnu.get(i, [])):
                o = "convention"
            elif "reading" in err or "read as" in err:
                o = "convention"
            elif (library, name) in LIBRARY_FAULTS:
                o = "libfault"
            else:
                o = "wrong"
        elif "ambiguous" in err:
            o = "candidates"
        else:
            o = "unknown"
        if t not in outcome or RANK[o] < RANK[outcome[t][0]]:
            outcome[t] = (o, cls, got, expected[0], err)
    return unique, outcome, out_of_count


def report(library, unique, outcome, out_of_count, listing):
    counts = Counter(o for o, *_ in outcome.values())
    total = len(outcome)
    print(f"{library}: {len(unique)} spellings, {total} of our classes' quantities "
          f"({len(out_of_count)} of quantities we have no class for)")
    for o in RANK:
        print(f"  {o:<10} {counts[o]:5d}  {100.0 * counts[o] / max(total, 1):5.1f} %")
    good = counts["right"] + counts["rounded"] + counts["libfault"]
    print(f"  understood and right (right, rounded, libfault): {good} of {total}, "
          f"{100.0 * good / max(total, 1):.1f} %; with the conventions: "
          f"{100.0 * (good + counts['convention']) / max(total, 1):.1f} %")
    by_kind = defaultdict(Counter)
    for t, (o, *_) in outcome.items():
        by_kind[unique[t][0]][o] += 1
    right_kinds = ("right", "rounded", "libfault")
    print("  by kind (understood and right / all): " + ", ".join(
        f"{k} {sum(c[o] for o in right_kinds)}/{sum(c.values())}"
        for k, c in sorted(by_kind.items())))
    own = Counter()
    for k, c in by_kind.items():
        if k != "made plural":
            own += c
    n = sum(own.values())
    print(f"  the data files' own texts (no made plural): "
          f"{sum(own[o] for o in right_kinds)} of {n} understood and right, "
          f"{100.0 * sum(own[o] for o in right_kinds) / max(n, 1):.1f} %; "
          f"{own['wrong']} wrong")
    by_class = defaultdict(Counter)
    for o, c, *_ in outcome.values():
        by_class[c][o] += 1
    for c in sorted(by_class):
        n = sum(by_class[c].values())
        k = by_class[c]
        print(f"    {c:<28} {k['right'] + k['rounded']:4d} of {n:4d} right, "
              f"{k['convention']} convention, {k['wrong']} wrong, "
              f"{k['candidates']} candidates, {k['unknown']} unknown")
    if listing:
        with open(listing, "w", encoding="utf-8") as f:
            for t in sorted(outcome):
                o, c, got, expected, err = outcome[t]
                f.write(f"{o}\t{t}\t{unique[t][0]}\t{c}\t{got}\t{expected!r}\t{err}\n")
            for t in sorted(out_of_count):
                f.write(f"out\t{t}\t{unique[t][0]}\n")


def main():
    args = sys.argv[1:]
    listing, libraries = None, ["pint", "udunits"]
    if "--list" in args:
        i = args.index("--list")
        listing = args[i + 1]
        del args[i:i + 2]
    if "--library" in args:
        i = args.index("--library")
        libraries = [args[i + 1]]
        del args[i:i + 2]
    quantix = args[0] if args else os.path.join(ROOT, "build-rel/bin/quantix")
    for library in libraries:
        unique, outcome, out_of_count = measure(library, quantix)
        report(library, unique, outcome, out_of_count,
               listing and (listing if len(libraries) == 1 else f"{listing}.{library}"))


if __name__ == "__main__":
    main()
