#include "database/nocase.h"

#include <cstring>
#include <sqlite3.h>

namespace qx::db {

namespace {

int asciiFold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

int collate(void*, int lenA, const void* a, int lenB, const void* b) {
    auto* pa = static_cast<const unsigned char*>(a);
    auto* pb = static_cast<const unsigned char*>(b);
    // Most names are ASCII: fold them byte by byte and leave the rest to Qt's case folding.
    int n = std::min(lenA, lenB);
    bool ascii = true;
    for (int i = 0; i < n; ++i) {
        if (pa[i] >= 0x80 || pb[i] >= 0x80) {
            ascii = false;
            break;
        }
        int d = asciiFold(pa[i]) - asciiFold(pb[i]);
        if (d != 0)
            return d;
    }
    if (ascii) {
        bool restAscii = true;
        for (int i = n; i < lenA; ++i)
            restAscii = restAscii && pa[i] < 0x80;
        for (int i = n; i < lenB; ++i)
            restAscii = restAscii && pb[i] < 0x80;
        if (restAscii)
            return lenA - lenB;
    }
    return compareNoCase(QString::fromUtf8(reinterpret_cast<const char*>(pa), lenA),
                         QString::fromUtf8(reinterpret_cast<const char*>(pb), lenB));
}

} // namespace

int compareNoCase(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive);
}

void installNoCase(sqlite3* db) {
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, collate, nullptr);
}

} // namespace qx::db
