#include "database/nocase.h"

#include "engine/names.h"

#include <algorithm>
#include <sqlite3.h>

namespace qx::db {

namespace {

int asciiFold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

bool isAscii(const unsigned char* p, int len) {
    return std::all_of(p, p + len, [](unsigned char c) { return c < 0x80; });
}

int collate(void*, int lenA, const void* a, int lenB, const void* b) {
    auto* pa = static_cast<const unsigned char*>(a);
    auto* pb = static_cast<const unsigned char*>(b);
    // Most names are ASCII: fold them byte by byte. Only whole ASCII texts take this way, so
    // a letter followed by a combining mark is always composed before it is compared.
    if (isAscii(pa, lenA) && isAscii(pb, lenB)) {
        const int n = std::min(lenA, lenB);
        for (int i = 0; i < n; ++i) {
            const int d = asciiFold(pa[i]) - asciiFold(pb[i]);
            if (d != 0)
                return d;
        }
        return lenA - lenB;
    }
    return compareNoCase(QString::fromUtf8(reinterpret_cast<const char*>(pa), lenA),
                         QString::fromUtf8(reinterpret_cast<const char*>(pb), lenB));
}

} // namespace

int compareNoCase(const QString& a, const QString& b) {
    return qx::engine::compareNames(a, b);
}

void installNoCase(sqlite3* db) {
    sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, collate, nullptr);
}

} // namespace qx::db
