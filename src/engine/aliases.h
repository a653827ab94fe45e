#pragma once
// Symbols and other names of a unit ("ft", "psi", "metre"), besides its plural and singular
// names. A symbol keeps its case ("mm" is not "Mm"); an alias (another name) is compared as
// names are, ignoring case. A text that means more than one unit ("pt": pint and point) is
// marked ambiguous by every unit that claims it.

#include <QString>

namespace qx::engine {

struct UnitAlias {
    QString text;
    bool symbol = false;
    bool ambiguous = false;
    // An ambiguous text with a settled everyday meaning: this unit is the reading taken when
    // nothing else settles the text ("gallon" is the US gallon). At most one claimant has it.
    bool defaultReading = false;
};

// The Unitaliases table's [Ambiguous] value of an alias: 0 plain, 1 ambiguous, 2 ambiguous
// and the text's default reading; and the flags back from a stored value.
int ambiguityValue(const UnitAlias& alias);
void setAmbiguity(UnitAlias& alias, int stored);

// The form in which a symbol is compared: the composed text with the micro sign read as the
// Greek mu (both are typed for "µm") and runs of blanks as one.
QString symbolKey(const QString& text);

// The form in which an alias, or any text typed to find a unit, is compared ignoring case.
QString aliasKey(const QString& text);

// Whether two claims on a text are the same text: two symbols must match as written, anything
// compared with an alias matches ignoring case.
bool sameAliasText(const UnitAlias& a, const UnitAlias& b);

} // namespace qx::engine
