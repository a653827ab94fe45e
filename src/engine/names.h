#pragma once
// The one rule for names of units and classes: a name is stored in its composed Unicode
// form (NFC), and two names are the same when their case-folded composed forms are equal.
// Keys, look-ups, the database's NOCASE comparison and every test of a class or unit name
// go through these functions, so "Ångström" typed with a combining ring and "İzmir" (whose
// lower case is two characters) are found like any other name.

#include <QString>

namespace qx::engine {

// The form in which a name is stored and shown: NFC.
QString storedName(const QString& name);

// The form in which names are compared: the case folding of the NFC form.
QString nameKey(const QString& name);

// Orders names by their keys (negative, 0, positive); 0 exactly when sameName.
int compareNames(const QString& a, const QString& b);

inline bool sameName(const QString& a, const QString& b) {
    return compareNames(a, b) == 0;
}

// The name with its first character in upper case, as captions and printed headings begin.
QString capitalised(QString name);

} // namespace qx::engine
