#include "engine/otherquantities.h"

#include "engine/aliases.h"

#include <QHash>

namespace qx::engine {

namespace {

struct Quantity {
    const char* name;
    const char* symbols; // compared as written, separated by '|'
    const char* names;   // compared ignoring case
};

// The quantities, and the texts of their units that people type most.
constexpr Quantity kOther[] = {
    {"currencies", "USD|EUR|GBP|JPY|CNY|CHF|CAD|AUD|INR|RUB|BRL|$|€|£|¥",
     "dollar|dollars|euro|euros|yen|yuan|renminbi|rupee|rupees|pound sterling|"
     "pounds sterling|swiss franc|swiss francs|ruble|rubles|rouble|roubles"},
    {"sound and signal levels (logarithmic ratios)", "dB|dBA|dB(A)|dBm|dBW|dBV|dBu|dBi|Np",
     "decibel|decibels|bel|bels|neper|nepers"},
    {"acidity", "pH", "ph value"},
    {"print and screen resolution", "dpi|ppi|lpi|DPI|PPI",
     "dots per inch|pixels per inch|lines per inch"},
    {"gold purity", "", "karat|karats|carat gold"},
    {"sugar content", "°Bx|Bx", "brix|degrees brix|degree brix"},
    {"hardness", "HRC|HV|HB", "mohs|rockwell|vickers|brinell"},
    {"earthquake magnitude", "", "richter|richter scale|moment magnitude"},
    {"biological activity", "IU", "international unit|international units"},
};

struct Table {
    QHash<QString, QString> symbols, names;
};

const Table& table() {
    static const Table t = [] {
        Table out;
        for (const Quantity& q : kOther) {
            const QString name = QString::fromUtf8(q.name);
            for (const QString& s : QString::fromUtf8(q.symbols).split(u'|', Qt::SkipEmptyParts))
                out.symbols.insert(symbolKey(s), name);
            for (const QString& n : QString::fromUtf8(q.names).split(u'|', Qt::SkipEmptyParts))
                out.names.insert(aliasKey(n), name);
        }
        return out;
    }();
    return t;
}

} // namespace

std::optional<QString> otherQuantity(const QString& text) {
    const Table& t = table();
    if (const auto s = t.symbols.constFind(symbolKey(text)); s != t.symbols.cend())
        return *s;
    if (const auto n = t.names.constFind(aliasKey(text)); n != t.names.cend())
        return *n;
    return std::nullopt;
}

} // namespace qx::engine
