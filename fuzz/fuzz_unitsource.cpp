// The unit-source reader of the database generator: any file content, read as one class
// file and built into the rows of the two tables; and any text as a factor expression.
//
// Invariants: nothing crashes or overflows the stack; every refusal names a line of the file;
// an accepted file gives rows with finite factors and names in composed form, every unit's
// primary unit among the class's primary units, and the key of every primary conversion made
// of its class and its two units.

#include "engine/names.h"
#include "fuzzinput.h"
#include "unitsource/unitsource.h"

#include <QSet>

using namespace qx::units;
using qx::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 16384)
        return 0;
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));

    // The whole content as one expression.
    QString error;
    const auto exact = Exact::parse(QString::fromUtf8(content), &error);
    check(exact.has_value() == error.isEmpty(), "a refused expression says why", error);
    if (exact)
        (void)exact->toDouble();

    Diagnostics diagnostics;
    const ClassSource cls = parseUnitFile(QStringLiteral("fuzz.units"), content, diagnostics);
    const int lines = int(content.count('\n')) + 1;
    Catalogue catalogue;
    if (diagnostics.isEmpty())
        catalogue = buildCatalogue({cls}, diagnostics);
    for (const Diagnostic& d : diagnostics)
        check(d.line >= 0 && d.line <= lines && !d.message.isEmpty(),
              "a refusal names a line of the file", d.text());
    if (!diagnostics.isEmpty())
        return 0;

    QSet<QString> primaries;
    for (const CatalogueUnit& u : catalogue.units) {
        check(std::isfinite(u.inConversion) && std::isfinite(u.inAddition) &&
                  std::isfinite(u.outConversion) && std::isfinite(u.outAddition),
              "factors are finite", u.plural);
        for (const QString& name : {u.plural, u.singular, u.cls, u.primaryUnit})
            check(qx::engine::storedName(name) == name, "names are stored composed", name);
        if (u.primary)
            primaries.insert(qx::engine::nameKey(u.plural));
    }
    for (const CatalogueUnit& u : catalogue.units)
        check(primaries.contains(qx::engine::nameKey(u.primaryUnit)),
              "a unit's primary unit is a primary unit", u.plural);
    for (const auto& p : catalogue.primaries) {
        check(std::isfinite(p.conversion.factor) && std::isfinite(p.conversion.addition),
              "primary factors are finite", p.name());
        check(p.name() == p.cls + p.input + p.output, "the key is class + input + output",
              p.name());
    }
    return 0;
}
