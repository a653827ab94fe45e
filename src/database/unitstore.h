#pragma once
// The units and primary conversions of the open conversion database, read once and kept in
// memory: look-ups by plural name, by any name (plural, singular or other name) and by symbol,
// and the primary conversion of a key. The store stays current with the file: a look-up first
// asks the connection whether any connection wrote since the rows were read, and reads them
// anew when one did. A window that wrote rows says so (rowsWritten); either way the store's
// users are told by rowsChanged (the converter window then asks for a refill of its lists and,
// when a unit it has chosen is gone, a clear).

#include "database/connection.h"
#include "database/error.h"
#include "engine/unit.h"
#include "engine/unitsearch.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <optional>
#include <vector>

namespace qx::db {

// A unit as stored, with what a look-up of either side's factors meets: a factor that is NULL
// or not a number fails the look-up as reading the field of its row fails (results.h).
struct StoredUnit {
    qx::engine::Unit unit;
    std::optional<DbError> inFailure, outFailure;
};

class UnitStore : public QObject {
    Q_OBJECT
public:
    explicit UnitStore(QObject* parent = nullptr);

    // The connection the rows are read through (none: every look-up finds nothing). The rows
    // are read at the first look-up, or by load().
    void setConnection(Connection* connection);
    void load();

    // The unit of this plural name (ignoring case, names.h); the first row of that name.
    const StoredUnit* unit(const QString& plural);
    // The units that carry this symbol (compared as written, aliases.h).
    QList<const StoredUnit*> withSymbol(const QString& symbol);
    // The units whose plural or singular name or other name is this text (ignoring case).
    QList<const StoredUnit*> withName(const QString& name);
    // The primary conversion of this key (class + input primary + output primary, ignoring
    // case), with its kind; a factor or addition that cannot be read fails as its field does,
    // a missing row with "no current record".
    qx::engine::PrimaryConversion primary(const QString& key);

    // Every unit with its symbols and other names, in the readers' order of the lists, for
    // the finder (engine/unitsearch.h).
    QList<qx::engine::SearchUnit> searchUnits();

    // Another window wrote rows: they are read anew at the next look-up, and the users told.
    void rowsWritten();

    // How many times the rows were read (for tests and benchmarks).
    int reads() const { return reads_; }

signals:
    void rowsChanged();

private:
    struct StoredPrimary {
        qx::engine::PrimaryConversion conversion;
        std::optional<DbError> failure;
    };
    // Reads the rows when none are read, or when the file changed since; true when it read.
    bool ensureCurrent();
    void read();

    Connection* connection_ = nullptr;
    bool loaded_ = false;
    std::optional<DataState> state_;
    std::vector<StoredUnit> units_;
    QHash<QString, int> byPlural_;            // nameKey -> first unit of that plural
    QHash<QString, QList<int>> byName_;       // nameKey / aliasKey of every name -> units
    QHash<QString, QList<int>> bySymbol_;     // symbolKey -> units
    QHash<QString, StoredPrimary> primaries_; // nameKey of the conversion name
    QHash<QString, int> byClassAndPlural_;    // nameKey of class, U+0001, nameKey of plural
    std::optional<QList<qx::engine::SearchUnit>> searchUnits_; // made at the first search
    // A kind row this program does not know: kinds are then read per key, so that only the
    // conversions of that name fail.
    bool kindsPerKey_ = false;
    int reads_ = 0;
};

} // namespace qx::db
