#include "cli/query.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace qx::cli {

namespace {

struct Separator {
    QStringView text;
    bool word; // a word needs a blank on each side, found ignoring case
};

constexpr std::array kSeparators{
    Separator{u" in ", true}, Separator{u" to ", true},    Separator{u" as ", true},
    Separator{u"->", false},  Separator{u"\u2192", false}, Separator{u"=", false},
};

// The leading number of a quantity, in the forms the value reader takes (decimal, exponent,
// fraction, mixed number), on a text whose blanks are single. The minus sign U+2212 counts
// as "-".
const QRegularExpression& valueHead() {
    static const QRegularExpression re(QStringLiteral(
        "^[+\\-\u2212]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?: ?[eE] ?[+\\-\u2212]? ?[0-9]+)?"
        "(?: [0-9]+(?:\\.[0-9]*)? ?/ ?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)"
        "| ?/ ?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))?"));
    return re;
}

bool hasControl(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.isNonCharacter();
    });
}

// A quantity split into its value and its unit; false when it has no leading number or no
// unit after it.
bool splitQuantity(const QString& quantity, QueryReading& r) {
    const auto m = valueHead().match(quantity);
    if (!m.hasMatch())
        return false;
    qsizetype end = m.capturedEnd(0);
    // "1,5 m", "1.2.3 m": the number goes on where no reading of it does. The whole first
    // word is handed on as the value, for the value reader to refuse with its reason.
    if (end < quantity.size() && QStringView(u"0123456789.,").contains(quantity[end])) {
        end = quantity.indexOf(QLatin1Char(' '), end);
        if (end < 0)
            return false;
    }
    r.quantity = quantity;
    r.value = quantity.left(end).trimmed();
    r.value.replace(QChar(0x2212), QLatin1Char('-'));
    r.unit = quantity.mid(end).trimmed();
    return !r.unit.isEmpty();
}

} // namespace

QString normalizedQuery(QStringView text) {
    return text.toString().simplified();
}

std::vector<QueryReading> readQuery(QStringView text) {
    std::vector<QueryReading> readings;
    if (text.size() > kLongestQuery)
        return readings;
    const QString query = normalizedQuery(text);
    if (query.isEmpty() || hasControl(query))
        return readings;
    const auto add = [&](const QString& quantity, const QString& target) {
        QueryReading r;
        if (!splitQuantity(quantity, r))
            return;
        r.target = target;
        for (const QueryReading& known : readings)
            if (known.quantity == r.quantity && known.target == r.target)
                return;
        readings.push_back(r);
    };
    for (qsizetype i = 0; i < query.size(); ++i) {
        for (const Separator& s : kSeparators) {
            if (QStringView(query)
                    .mid(i, s.text.size())
                    .compare(s.text, s.word ? Qt::CaseInsensitive : Qt::CaseSensitive) != 0)
                continue;
            const QString left = query.left(i).trimmed();
            const QString right = query.mid(i + s.text.size()).trimmed();
            if (!left.isEmpty() && !right.isEmpty())
                add(left, right);
        }
    }
    add(query, {});
    return readings;
}

} // namespace qx::cli
