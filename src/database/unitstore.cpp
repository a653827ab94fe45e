#include "database/unitstore.h"

#include "database/conversionkinds.h"
#include "database/statements.h"
#include "database/unitaliases.h"
#include "engine/aliases.h"
#include "engine/names.h"

namespace qx::db {

namespace engine = qx::engine;

namespace {

// A number field as Results::number reads it: NULL and text that is no number fail.
double numberField(const Results& rows, int row, int column) {
    const QVariant v = column < 0 ? QVariant() : rows.valueAt(row, column);
    if (column < 0)
        throw DbError(3265, QStringLiteral("Item not found in this collection."));
    if (v.isNull())
        throw DbError(94, QStringLiteral("Invalid use of Null"));
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw DbError(13, QStringLiteral("Type mismatch"));
    return d;
}

// Reads two factors of a row into a and b; what fails is kept for the look-up.
std::optional<DbError> readPair(const Results& rows, int row, int ca, int cb, double& a,
                                double& b) {
    try {
        a = numberField(rows, row, ca);
        b = numberField(rows, row, cb);
        return std::nullopt;
    } catch (const DbError& e) {
        return e;
    }
}

} // namespace

UnitStore::UnitStore(QObject* parent) : QObject(parent) {}

void UnitStore::setConnection(Connection* connection) {
    if (connection == connection_)
        return;
    connection_ = connection;
    loaded_ = false;
    state_.reset();
}

void UnitStore::load() {
    ensureCurrent();
}

bool UnitStore::ensureCurrent() {
    if (!connection_)
        return false;
    if (loaded_) {
        // A failed probe (a file gone meanwhile) keeps the rows read last.
        try {
            if (state_ && connection_->dataState() == *state_)
                return false;
        } catch (const DbError&) {
            return false;
        }
    }
    const bool wasLoaded = loaded_;
    read();
    if (wasLoaded)
        emit rowsChanged();
    return true;
}

void UnitStore::read() {
    // The state is taken before the rows: a write that lands while they are read shows as a
    // change at the next look-up.
    state_ = connection_->dataState();
    const Results rows = connection_->query(sql::kAllconversionsTable);
    const Results primaries = connection_->query(sql::kAllPrimaryConversions);
    QList<AliasRow> aliases = readAliases(*connection_);
    QHash<QString, engine::PrimaryConversion> kinds;
    kindsPerKey_ = false;
    try {
        kinds = readConversionKinds(*connection_);
    } catch (const DbError&) {
        kindsPerKey_ = true;
    }

    units_.clear();
    byPlural_.clear();
    byName_.clear();
    bySymbol_.clear();
    primaries_.clear();
    byClassAndPlural_.clear();
    searchUnits_.reset();
    units_.reserve(rows.rowCount());

    auto col = [&rows](const char* name) { return rows.columnIndex(QString::fromLatin1(name)); };
    const int cPlural = col("input units"), cSingular = col("input unit"), cClass = col("Class"),
              cKey = col("USmetric"), cPrimary = col("Primary"), cComments = col("Comments"),
              cUser = col("User"), cInConv = col("input conversion"),
              cInAdd = col("input addition"), cOutConv = col("output conversion"),
              cOutAdd = col("output addition");
    auto text = [&rows](int row, int column) {
        return column < 0 ? QString() : rows.valueAt(row, column).toString();
    };
    for (int i = 0; i < rows.rowCount(); ++i) {
        StoredUnit s;
        engine::Unit& u = s.unit;
        u.plural = text(i, cPlural);
        u.singular = text(i, cSingular);
        u.cls = text(i, cClass);
        u.primaryUnit = text(i, cKey);
        u.primary = cPrimary >= 0 && rows.valueAt(i, cPrimary).toInt() != 0;
        u.comments = text(i, cComments);
        u.user = !text(i, cUser).isEmpty(); // the user mark, as the review window reads it
        s.inFailure = readPair(rows, i, cInConv, cInAdd, u.inConversion, u.inAddition);
        s.outFailure = readPair(rows, i, cOutConv, cOutAdd, u.outConversion, u.outAddition);
        const int index = int(units_.size());
        const QString plural = engine::nameKey(u.plural);
        byPlural_.insert(plural, byPlural_.value(plural, index));
        byClassAndPlural_.insert(engine::nameKey(u.cls) + QChar(1) + plural, index);
        for (const QString& name : {engine::aliasKey(u.plural), engine::aliasKey(u.singular)})
            if (!name.isEmpty() && !byName_.value(name).contains(index))
                byName_[name].append(index);
        units_.push_back(std::move(s));
    }
    for (const AliasRow& row : aliases) {
        const auto at = byClassAndPlural_.constFind(engine::nameKey(row.cls) + QChar(1) +
                                                    engine::nameKey(row.unit));
        if (at == byClassAndPlural_.cend())
            continue; // the row of a unit that is gone
        units_[*at].unit.aliases.append(row.alias);
        auto& index = row.alias.symbol ? bySymbol_[engine::symbolKey(row.alias.text)]
                                       : byName_[engine::aliasKey(row.alias.text)];
        if (!index.contains(*at))
            index.append(*at);
    }

    const int pName = primaries.columnIndex(QStringLiteral("conversion name")),
              pConv = primaries.columnIndex(QStringLiteral("Conversion")),
              pAdd = primaries.columnIndex(QStringLiteral("Addition"));
    for (int i = 0; i < primaries.rowCount(); ++i) {
        const QString name = pName < 0 ? QString() : primaries.valueAt(i, pName).toString();
        const QString key = engine::nameKey(name);
        if (primaries_.contains(key))
            continue; // the first row of a name is the one found
        StoredPrimary p;
        p.conversion = kinds.value(key);
        p.failure = readPair(primaries, i, pConv, pAdd, p.conversion.factor, p.conversion.addition);
        primaries_.insert(key, p);
    }
    loaded_ = true;
    ++reads_;
}

const StoredUnit* UnitStore::unit(const QString& plural) {
    ensureCurrent();
    const auto found = byPlural_.constFind(engine::nameKey(plural));
    return found == byPlural_.cend() ? nullptr : &units_[*found];
}

QList<const StoredUnit*> UnitStore::withSymbol(const QString& symbol) {
    ensureCurrent();
    QList<const StoredUnit*> out;
    for (int i : bySymbol_.value(engine::symbolKey(symbol)))
        out.append(&units_[i]);
    return out;
}

QList<const StoredUnit*> UnitStore::withName(const QString& name) {
    ensureCurrent();
    QList<const StoredUnit*> out;
    for (int i : byName_.value(engine::aliasKey(name)))
        out.append(&units_[i]);
    return out;
}

engine::PrimaryConversion UnitStore::primary(const QString& key) {
    ensureCurrent();
    const auto found = primaries_.constFind(engine::nameKey(key));
    if (found == primaries_.cend())
        throwNoCurrentRecord();
    if (found->failure)
        throw *found->failure;
    engine::PrimaryConversion p = found->conversion;
    if (kindsPerKey_)
        readConversionKind(*connection_, key, p); // fails for the one unknown kind
    return p;
}

QList<engine::SearchUnit> UnitStore::searchUnits() {
    ensureCurrent();
    if (!connection_)
        return {};
    if (!searchUnits_) {
        // The readers' order is the connection's collation of the names.
        const Results rows = connection_->query(sql::kSearchUnits);
        QList<engine::SearchUnit> units;
        units.reserve(rows.rowCount());
        for (int i = 0; i < rows.rowCount(); ++i) {
            engine::SearchUnit u;
            u.plural = rows.valueAt(i, 0).toString();
            u.singular = rows.valueAt(i, 1).toString();
            u.cls = rows.valueAt(i, 2).toString();
            const auto at = byClassAndPlural_.constFind(engine::nameKey(u.cls) + QChar(1) +
                                                        engine::nameKey(u.plural));
            if (at != byClassAndPlural_.cend())
                u.aliases = units_[*at].unit.aliases;
            units.append(u);
        }
        searchUnits_ = units;
    }
    return *searchUnits_;
}

void UnitStore::rowsWritten() {
    loaded_ = false;
    emit rowsChanged();
}

} // namespace qx::db
