#pragma once
// Converting on the command line with quantities of several units and results in several
// units or fractions: "--convert QUANTITY TO" ("5 ft 7 1/2 in" cm), a TO of several units
// joined by "+" or ";" ("ft+in"), and --fraction N. The quantities are read and split by the
// engine (engine/quantity.h, engine/quantitysplit.h); units are found in the catalogue by the
// same rules as any unit, and the value converts by the catalogue's one conversion.

#include "cli/unitcatalog.h"
#include "engine/quantity.h"

#include <QHash>
#include <QString>

namespace qx::cli {

// The catalogue as the engine's look-up: a text that means units of several classes is
// settled by the class asked for; one that still means several units of one class is read
// by its default reading where the data gives one and not `strict` (a note says so), else
// is a problem naming them.
class CatalogQuantityUnits : public qx::engine::QuantityUnits {
public:
    explicit CatalogQuantityUnits(const UnitCatalog& catalog, bool strict = false)
        : catalog_(catalog), strict_(strict) {}
    qx::engine::UnitFound find(const QString& text, const QString& cls) const override;
    QString unknownUnit(const QString& text) const override;
    std::optional<qx::engine::PrimaryConversion>
    primaryBetween(const qx::engine::Unit& from, const qx::engine::Unit& to) const override;
    // The catalogue's unit a found unit came from.
    const CatalogUnit* catalogUnit(const qx::engine::Unit& unit) const;
    // The notes of the default readings that gave these units, each once (a reading tried
    // and left by the quantity reader says nothing).
    QStringList notesFor(const QList<qx::engine::Unit>& units) const;

private:
    const UnitCatalog& catalog_;
    const bool strict_;
    mutable QHash<QString, const CatalogUnit*> found_; // class and plural -> unit
    mutable QMultiHash<QString, QString> notes_;       // class and plural -> note
};

// Whether a TO text is a list of units ("ft+in", "h;min;s").
bool isUnitList(const QString& to);

// The fraction's denominator given after --fraction: a whole number from 2 to 1000;
// 0 for any other text.
int fractionDenominator(const QString& text);

struct QuantityAnswer {
    QString text;      // the result line
    QString problem;   // else why there is none
    QStringList notes; // the default readings taken, one line each
};

// QUANTITY converted to TO (one unit or a list). `fraction`: 0, or the denominator of the
// last part's fraction. `strict`: no ambiguous text is read by its default reading.
QuantityAnswer convertQuantity(const UnitCatalog& catalog, const QString& quantity,
                               const QString& to, int fraction, bool strict = false);
// VALUE in unit FROM converted to TO (one unit or a list).
QuantityAnswer convertValue(const UnitCatalog& catalog, double value, const QString& from,
                            const QString& to, int fraction, bool strict = false);

} // namespace qx::cli
