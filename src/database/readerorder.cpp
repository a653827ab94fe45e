#include "database/readerorder.h"

#include <QByteArray>
#include <QCollator>
#include <QHash>
#include <cstring>
#include <sqlite3.h>

namespace qx::db {

namespace {

QCollator readerCollator(const QLocale& locale) {
    // The C locale has no alphabet of its own (Qt compares its code points): English stands in.
    QCollator c(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                : locale);
    // Secondary strength: base letters first, then accents; case is no difference at all.
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(false);
    c.setIgnorePunctuation(false);
    return c;
}

// Names the collator holds equal (they differ in case only) in the order of their UTF-8
// bytes, as the collation of the database breaks such ties.
int byBytes(const char* a, qsizetype lenA, const char* b, qsizetype lenB) {
    const int n = std::memcmp(a, b, size_t(std::min(lenA, lenB)));
    return n != 0 ? n : (lenA < lenB ? -1 : lenA > lenB ? 1 : 0);
}

// The collation of one connection with the keys of the names it has sorted.
class ReaderOrder {
public:
    explicit ReaderOrder(const QLocale& locale) : collator_(readerCollator(locale)) {}

    int compare(int lenA, const void* a, int lenB, const void* b) {
        const QByteArray ua = QByteArray::fromRawData(static_cast<const char*>(a), lenA);
        const QByteArray ub = QByteArray::fromRawData(static_cast<const char*>(b), lenB);
        // Each key is a copy (its data is shared, not duplicated): looking up the second
        // name may insert into the store, which can move every node or clear them all.
        const QCollatorSortKey ka = key(ua);
        const QCollatorSortKey kb = key(ub);
        const int c = ka.compare(kb);
        if (c != 0)
            return c;
        return byBytes(ua.constData(), lenA, ub.constData(), lenB);
    }

private:
    QCollatorSortKey key(const QByteArray& utf8) {
        auto it = keys_.constFind(utf8);
        if (it == keys_.cend()) {
            // The names of a database are a few thousand; a run that somehow meets many
            // more starts its store afresh rather than growing without end.
            if (keys_.size() >= kReaderOrderKeys)
                keys_.clear();
            // fromRawData does not own its bytes: the stored key gets its own copy.
            QCollatorSortKey k = collator_.sortKey(QString::fromUtf8(utf8));
            keys_.insert(QByteArray(utf8.constData(), utf8.size()), k);
            return k;
        }
        return it.value();
    }

    QCollator collator_;
    QHash<QByteArray, QCollatorSortKey> keys_;
};

int collate(void* self, int lenA, const void* a, int lenB, const void* b) {
    return static_cast<ReaderOrder*>(self)->compare(lenA, a, lenB, b);
}

void destroy(void* self) {
    delete static_cast<ReaderOrder*>(self);
}

} // namespace

int compareForReaders(const QString& a, const QString& b, const QLocale& locale) {
    const int c = readerCollator(locale).compare(a, b);
    if (c != 0)
        return c;
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return byBytes(ua.constData(), ua.size(), ub.constData(), ub.size());
}

void installReaderOrder(sqlite3* db) {
    auto* order = new ReaderOrder(QLocale());
    // SQLite destroys the order with the connection, but not when the registration fails.
    if (sqlite3_create_collation_v2(db, kReaderCollation, SQLITE_UTF8, order, collate, destroy) !=
        SQLITE_OK)
        delete order;
}

} // namespace qx::db
