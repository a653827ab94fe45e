#pragma once
// The unit sources under data/units: one text file per measurement class (the format is
// described in data/units/FORMAT.md). Reading them checks every rule of the format and
// turns them into the rows of the two tables of conversions.mdb.
//
//   parseUnitFile     one file -> ClassSource (its own rules: keys, blocks, values, pairs)
//   buildCatalogue    all files -> Catalogue (rules across files: unique names and keys)
//   readUnitSources   a folder's *.units files, sorted by name, through both steps
//
// Every refusal is a Diagnostic "file:line: what is wrong"; reading goes on after one so
// that a single run reports everything.

#include "engine/aliases.h"
#include "engine/conversion.h"
#include "engine/unit.h"
#include "unitsource/exact.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

namespace qx::units {

struct Diagnostic {
    QString file;
    int line = 0;
    QString message;
    QString text() const { return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message); }
};
using Diagnostics = QList<Diagnostic>;

// A name as the diagnostics quote it.
inline QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// A text as a message shows it: control and format characters written as \u{...}, and cut
// to a readable length.
QString printable(const QString& text);

// The first character a name may not hold: one of the categories Cc (controls: NUL, tab,
// line ends) or Cf (format: direction marks, zero-width spaces), or a combining mark at its
// start.
struct BadCharacter {
    char32_t codePoint;
    bool leadingMark;
};
std::optional<BadCharacter> badCharacter(const QString& name);

// Reports stay readable whatever the input: a message names at most kNamedAtMost units and
// counts the rest, and at most kReportedAtMost messages are printed, then "… and N more".
inline constexpr int kNamedAtMost = 5;
inline constexpr int kReportedAtMost = 100;
// "a, b, c" or "a, b, c and 7 more", of `total` items of which `named` are listed.
QString andMore(const QStringList& named, qsizetype total);
// The diagnostics' texts, at most kReportedAtMost of them, then a line "… and N more".
QStringList reportLines(const Diagnostics& diagnostics);

class SourceError : public std::runtime_error {
public:
    explicit SourceError(Diagnostics diagnostics);
    const Diagnostics& diagnostics() const { return diagnostics_; }
    QStringList lines() const;

private:
    Diagnostics diagnostics_;
};

// An exact value with the double stored for it.
struct Value {
    Exact exact;
    double nearest = 0;
};

// A symbol or alias of a unit and the line that gives it.
struct AliasSource {
    qx::engine::UnitAlias alias;
    int line = 0;
};

struct UnitSource {
    int line = 0; // of "unit:"
    QString plural;
    QString singular;
    bool primary = false;
    QString of; // the primary unit's plural name as spelled in its own block
    Value factor, addition, reverseFactor, reverseAddition;
    QString gnu;
    QString gnuException;
    QString source;
    QString definition;         // "\n" escapes already turned into line breaks
    QList<AliasSource> aliases; // symbols first, in the order written
    QString defaultReason;      // why its texts marked defaultReading read as this unit
};

struct ConvertSource {
    int line = 0;     // of "convert:"
    QString from, to; // spelled as in the primary units' blocks
    Value factor, addition, reverseFactor, reverseAddition;
    qx::engine::ConversionKind kind = qx::engine::ConversionKind::Linear;
    Value scale{Exact(1), 1.0}, reverseScale{Exact(1), 1.0}; // the circle kinds' constants
    QString source;
};

// A mixed unit ("feet and inches"): a unit of its class whose value is written in several
// of the class's units, largest first. It converts as its first part does; its parts are
// the rows of Mixedunits (database/mixedunits.h).
struct MixedSource {
    int line = 0; // of "mixed:"
    QString plural, singular;
    QString className; // as given; the class of another file
    QStringList parts; // plural names as given, largest first
    QList<int> partLines;
    QString source;
    QString definition;
};

struct ClassSource {
    QString file;
    QString className; // empty in a file of mixed units only
    int classLine = 0;
    QList<UnitSource> units;
    QList<ConvertSource> converts;
    QList<int> primaries; // indexes into units, in file order
    QList<MixedSource> mixed;
};

// A row of Allconversions (its Index is its place in the catalogue), with what is not stored:
// where the row comes from, and its GNU units expression for the checks.
struct CatalogueUnit : qx::engine::Unit {
    QString file;
    int line = 0;
    QString gnu;
    QString gnuException;
    // The exact values of the four numbers (rows of Exactvalues where the double differs).
    Exact inputConversionExact = 1, inputAdditionExact = 0;
    Exact outputConversionExact = 1, outputAdditionExact = 0;
};

// The exact values of a primary conversion's numbers (rows of Exactvalues where the double
// differs).
struct PrimaryExact {
    Exact conversion = 1, addition = 0, scale = 1, reverseScale = 1;
};

// The unit record a block gives, in class `cls`, without comments (which the caller composes
// from the definition and source) and without its place.
qx::engine::Unit unitRecord(const UnitSource& unit, const QString& cls);

// A mixed unit's parts as stored: the unit (its row is one of units) and the plural names of
// its parts as their own rows spell them, largest first.
struct MixedUnitRow {
    QString plural;
    QString cls;
    QStringList parts;
};

struct Catalogue {
    QList<CatalogueUnit> units; // the mixed units' rows last
    QList<MixedUnitRow> mixed;
    QList<qx::engine::PrimaryConversionRow> primaries;
    QList<PrimaryExact> primaryExacts; // beside primaries, in their order
};

// How a file is read. The shipped sources use the defaults. A file of the user's own units
// (an import) may leave out sources and definitions, and its units may be defined against a
// primary unit of their class that the database already holds.
struct ParseOptions {
    bool sourceAndDefinitionOptional = false;
    // The primary unit of `cls` named `name` outside the file, as spelled there, or empty.
    std::function<QString(const QString& cls, const QString& name)> outsidePrimary;
    // The number of the content's first line, when the content is a part of a larger file.
    int firstLine = 1;
    // Whether a unit may be the default reading of an ambiguous text ('default-for:').
    bool defaultReadings = true;
    // Whether the file may define mixed units ('mixed:' blocks); the shipped files only.
    bool mixedUnits = true;
};

ClassSource parseUnitFile(const QString& file, const QByteArray& content, Diagnostics& diagnostics,
                          const ParseOptions& options = {});
Catalogue buildCatalogue(const QList<ClassSource>& classes, Diagnostics& diagnostics);

// The rules of symbols and aliases across units: none equals another unit's plural or
// singular name, and a text that two units claim is marked ambiguous by both. The units of
// `outside` (those of the database, for an import) are checked against; refusals are
// reported at the units of `classes` only.
void checkAliases(const QList<ClassSource>& classes, Diagnostics& diagnostics,
                  const QList<ClassSource>& outside = {});

// Reads every *.units file of the folder (sorted by file name). Throws SourceError with
// every refusal found, or when the folder holds no such file.
Catalogue readUnitSources(const QString& folder);

} // namespace qx::units
