#pragma once
// The names a database holds, read once, for writers of many rows at a time (an import, the
// carry-over of the user's rows into a new version). They obey the rules the worksheets check
// one name at a time (database/userrows.h), compared by the one rule of engine/names.h:
//   - a name is new when no unit has it as its plural name (plurals) or as its singular name
//     (singulars); a plural is never compared with singulars;
//   - a class is new when neither table names it: primary conversions left behind after
//     their units went still answer to the class;
//   - a unit has its primary when a primary conversion of its class starts from that unit.
// Names the writer adds are taken as it goes, so that a second row of the same name is caught.

#include "database/connection.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace qx::db {

class TakenNames {
public:
    enum Kind { Plural, Singular, Class };

    explicit TakenNames(Connection& connection);

    bool taken(Kind kind, const QString& name) const;
    void take(Kind kind, const QString& name);
    // "name (mine)", or "name (mine 2)", ...: the first that is not taken, now taken.
    QString mine(Kind kind, const QString& name);

    // The primary unit `unit` of `cls` as the database spells it, or empty when it is none.
    QString primaryUnit(const QString& cls, const QString& unit) const;
    bool hasPrimary(const QString& cls, const QString& unit) const {
        return !primaryUnit(cls, unit).isEmpty();
    }
    void takePrimary(const QString& cls, const QString& unit);

private:
    QSet<QString> names_[3];               // folded names by kind
    QHash<QString, QString> primaryUnits_; // engine::unitKey -> the unit as spelled
};

} // namespace qx::db
