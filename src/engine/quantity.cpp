#include "engine/quantity.h"

#include "engine/exactratio.h"
#include "engine/names.h"

#include <array>

namespace qx::engine {

namespace {

using Q = mpq_class;

// The next smaller unit of a quantity whose last unit is left off ("6 ft 2"): after the
// unit the first text names, the unit the second names.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 10> kNextUnits{{
    {u"ft", u"in"},
    {u"yd", u"ft"},
    {u"mi", u"yd"},
    {u"st", u"lb"},
    {u"lb", u"oz"},
    {u"d", u"h"},
    {u"h", u"min"},
    {u"min", u"s"},
    {u"°", u"′"},
    {u"′", u"″"},
}};

// No unit's name comes near this length: longer texts are not looked up whole.
constexpr qsizetype kLongestUnitText = 256;

bool sameClass(const QString& a, const QString& b) {
    return nameKey(a) == nameKey(b);
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The value of a vulgar fraction character (½, ¾, ⅜, ...); nothing for any other.
std::optional<Q> vulgarFraction(QChar c) {
    switch (c.unicode()) {
    case 0x00BC:
        return Q(1, 4);
    case 0x00BD:
        return Q(1, 2);
    case 0x00BE:
        return Q(3, 4);
    case 0x2150:
        return Q(1, 7);
    case 0x2151:
        return Q(1, 9);
    case 0x2152:
        return Q(1, 10);
    case 0x2153:
        return Q(1, 3);
    case 0x2154:
        return Q(2, 3);
    case 0x2155:
        return Q(1, 5);
    case 0x2156:
        return Q(2, 5);
    case 0x2157:
        return Q(3, 5);
    case 0x2158:
        return Q(4, 5);
    case 0x2159:
        return Q(1, 6);
    case 0x215A:
        return Q(5, 6);
    case 0x215B:
        return Q(1, 8);
    case 0x215C:
        return Q(3, 8);
    case 0x215D:
        return Q(5, 8);
    case 0x215E:
        return Q(7, 8);
    default:
        return std::nullopt;
    }
}

bool startsNumber(QChar c) {
    return isDigit(c) || c == u'.' || vulgarFraction(c).has_value();
}

enum class Mark { None, Prime, DoublePrime };

Mark markAt(const QString& t, qsizetype i, qsizetype* length) {
    if (i >= t.size())
        return Mark::None;
    *length = 1;
    const QChar c = t[i];
    if (c == u'\'' && i + 1 < t.size() && t[i + 1] == u'\'') {
        *length = 2;
        return Mark::DoublePrime;
    }
    if (c == u'\'' || c == u'′')
        return Mark::Prime;
    if (c == u'"' || c == u'″')
        return Mark::DoublePrime;
    return Mark::None;
}

// One number and what follows it.
struct Piece {
    Q number;
    QString numberText;
    QString unitText; // as typed, trimmed; empty with a mark or without a unit
    Mark mark = Mark::None;
    std::optional<Unit> unit; // found while reading (unit text only)
};

class Reader {
public:
    Reader(const QString& text, const QuantityUnits& units) : t_(text), units_(units) {}

    bool atEnd() const { return i_ >= t_.size(); }
    void skipBlanks() {
        while (i_ < t_.size() && t_[i_].isSpace())
            ++i_;
    }
    bool take(QChar c) {
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    QChar peek() const { return i_ < t_.size() ? t_[i_] : QChar(); }

    // Digits [. digits] or . digits, with an exponent directly after ("1.5e3").
    std::optional<Q> decimal(bool* whole = nullptr) {
        const qsizetype start = i_;
        while (i_ < t_.size() && isDigit(t_[i_]))
            ++i_;
        const qsizetype intEnd = i_;
        qsizetype fracEnd = i_;
        if (take(u'.')) {
            while (i_ < t_.size() && isDigit(t_[i_]))
                ++i_;
            fracEnd = i_;
        }
        const QString intDigits = t_.mid(start, intEnd - start);
        const QString fracDigits =
            fracEnd > intEnd ? t_.mid(intEnd + 1, fracEnd - intEnd - 1) : QString();
        if (intDigits.isEmpty() && fracDigits.isEmpty()) {
            i_ = start;
            return std::nullopt;
        }
        long exponent = 0;
        const qsizetype beforeExponent = i_;
        if (take(u'e') || take(u'E')) {
            const bool negative = take(u'-');
            if (!negative)
                take(u'+');
            const qsizetype digits = i_;
            while (i_ < t_.size() && isDigit(t_[i_]))
                ++i_;
            if (i_ == digits || i_ - digits > 4) {
                i_ = beforeExponent; // "5 em": no exponent, a unit
            } else {
                exponent = t_.mid(digits, i_ - digits).toLong();
                if (negative)
                    exponent = -exponent;
            }
        }
        if (whole)
            *whole = fracEnd == intEnd && exponent == 0;
        mpz_class n(
            ((intDigits.isEmpty() ? QStringLiteral("0") : intDigits) + fracDigits).toStdString(),
            10); // base 10: a leading 0 is no octal mark

        mpz_class ten = 10, scale;
        const long shift = exponent - long(fracDigits.size());
        mpz_pow_ui(scale.get_mpz_t(), ten.get_mpz_t(),
                   static_cast<unsigned long>(std::labs(shift)));
        Q q = shift >= 0 ? Q(n * scale) : Q(n, scale);
        q.canonicalize();
        return q;
    }

    // A number: a decimal, a fraction (1/2), a whole number and a fraction (7 1/2, 7½, 7 ½),
    // or a vulgar fraction alone. Sets *problem for a fraction that divides by zero.
    std::optional<Q> number(QString* problem) {
        const qsizetype start = i_;
        if (const auto v = vulgarFraction(peek())) {
            ++i_;
            return *v;
        }
        bool whole = false;
        auto head = decimal(&whole);
        if (!head)
            return std::nullopt;
        // A fraction: "/" and a decimal, blanks around the "/" allowed.
        const auto denominatorAfter = [&](Q& numerator) {
            const qsizetype at = i_;
            skipBlanks();
            if (take(u'/')) {
                skipBlanks();
                if (auto d = decimal()) {
                    if (*d == 0) {
                        *problem = QStringLiteral("%1 divides by zero")
                                       .arg(t_.mid(start, i_ - start).trimmed());
                        return false;
                    }
                    numerator /= *d;
                    return true;
                }
            }
            i_ = at;
            return false;
        };
        if (denominatorAfter(*head) || !problem->isEmpty())
            return problem->isEmpty() ? head : std::nullopt;
        if (!whole)
            return head;
        // A whole number followed by a fraction: 7½, 7 ½, 7 1/2.
        const qsizetype afterWhole = i_;
        skipBlanks();
        if (const auto v = vulgarFraction(peek())) {
            ++i_;
            return *head + *v;
        }
        if (i_ > afterWhole) {
            if (auto numerator = decimal(); numerator && denominatorAfter(*numerator))
                return *head + *numerator;
            if (!problem->isEmpty())
                return std::nullopt;
        }
        i_ = afterWhole;
        return head;
    }

    // The unit text after a number: up to where the next number starts. Where a digit stands
    // right after a letter ("m2", "5ft7in") the longer text is taken when it names a unit.
    QString unitText(const QString& cls, std::optional<Unit>* found) {
        const qsizetype start = i_;
        QList<qsizetype> ends;
        qsizetype j = i_;
        while (j < t_.size()) {
            qsizetype markLength = 0;
            if (startsNumber(t_[j]) && (j == start || !startsNumber(t_[j - 1]))) {
                if (j > start && t_[j - 1].isSpace()) {
                    ends << j;
                    break; // a blank and a number: the next part
                }
                ends << j;
            } else if (j > start && t_[j - 1].isSpace() &&
                       markAt(t_, j, &markLength) != Mark::None) {
                ends << j;
                break;
            }
            ++j;
        }
        if (j >= t_.size())
            ends << t_.size();
        QString chosen;
        qsizetype chosenEnd = -1;
        for (qsizetype end : ends) {
            // A hyphen before the next number is no part of the unit ("5 ft-7 in"); it is
            // left for the reader of the parts to judge.
            qsizetype e = end;
            while (e > start && t_[e - 1].isSpace())
                --e;
            if (end < t_.size() && e > start && t_[e - 1] == u'-')
                end = e - 1;
            if (end - start > kLongestUnitText)
                break;
            const QString text = t_.mid(start, end - start).trimmed();
            if (text.isEmpty())
                continue;
            if (chosenEnd < 0) {
                chosen = text; // the shortest text, named in a problem
                chosenEnd = end;
            }
            const UnitFound f = units_.find(text, cls);
            if (f.unit) {
                chosen = text;
                chosenEnd = end;
                *found = f.unit;
            }
        }
        if (chosenEnd < 0)
            return {};
        if (!found->has_value()) {
            // The first piece of text is the unit that was not found.
            chosenEnd = std::min(chosenEnd, ends.first());
        }
        i_ = chosenEnd;
        return chosen;
    }

    Mark mark() {
        qsizetype length = 0;
        const Mark m = markAt(t_, i_, &length);
        if (m != Mark::None)
            i_ += length;
        return m;
    }

    qsizetype position() const { return i_; }

private:
    const QString& t_;
    const QuantityUnits& units_;
    qsizetype i_ = 0;
};

// A text repeated in a message, in quotes, by its beginning when it is long: a message stays
// readable whatever was typed (the command line also escapes its control characters).
QString quoted(const QString& text) {
    constexpr qsizetype kLongest = 60;
    if (text.size() <= kLongest)
        return QStringLiteral("\"%1\"").arg(text);
    qsizetype cut = kLongest;
    if (text.at(cut - 1).isHighSurrogate())
        --cut; // never half a character
    return QStringLiteral("\"%1\u2026\"").arg(text.left(cut));
}

QString whyNot(const UnitFound& f, const QString& text, const QuantityUnits& units) {
    return f.problem.isEmpty() ? units.unknownUnit(text) : f.problem;
}

// The unit a mark stands for: minutes and seconds of arc after degrees and minutes of arc
// (or, for a lone mark, when the quantity is of the class of angles), feet and inches
// otherwise.
UnitFound markUnit(Mark mark, const QuantityUnits& units, const QString& context) {
    const QString lengthText = mark == Mark::Prime ? QStringLiteral("ft") : QStringLiteral("in");
    const QString angleText = mark == Mark::Prime ? QStringLiteral("′") : QStringLiteral("″");
    if (!context.isEmpty()) {
        const UnitFound angle = units.find(angleText, {});
        if (angle.unit && sameClass(angle.unit->cls, context))
            return angle;
    }
    return units.find(lengthText, {});
}

// The usual next part after `unit`, or nothing.
std::optional<Unit> nextUnit(const Unit& unit, const QuantityUnits& units) {
    for (const auto& [first, next] : kNextUnits) {
        const UnitFound f = units.find(QString::fromUtf16(first), unit.cls);
        if (f.unit && f.unit->plural == unit.plural) {
            const UnitFound n = units.find(QString::fromUtf16(next), unit.cls);
            if (n.unit && sameClass(n.unit->cls, unit.cls))
                return n.unit;
        }
    }
    return std::nullopt;
}

Quantity refused(const QString& why) {
    Quantity q;
    q.problem = why;
    return q;
}

// h:min:s or h:min.
Quantity readClock(const QString& t, const QuantityUnits& units, std::vector<Piece>& pieces,
                   bool* negative) {
    QString body = t;
    if (body.startsWith(u'-') || body.startsWith(u'−') || body.startsWith(u'+')) {
        *negative = body[0] != u'+';
        body = body.mid(1).trimmed();
    }
    const QStringList fields = body.split(u':');
    if (fields.size() > 3)
        return refused(
            QStringLiteral("%1 has more than three parts (write h:min:s or h:min)").arg(quoted(t)));
    static const std::array<const char*, 3> kNames{"hours", "minutes", "seconds"};
    static const std::array<QString, 3> kUnits{QStringLiteral("h"), QStringLiteral("min"),
                                               QStringLiteral("s")};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString f = fields[i].trimmed();
        Reader r(f, units);
        bool whole = false;
        const auto v = r.decimal(&whole);
        if (!v || !r.atEnd() || f.contains(u'e', Qt::CaseInsensitive))
            return refused(QStringLiteral("%1 is no time: each part of h:min:s is a number "
                                          "(%2 is not)")
                               .arg(quoted(t), quoted(f)));
        if (i + 1 < fields.size() && !whole)
            return refused(QStringLiteral("%1 is no time: only the last part of h:min:s may "
                                          "have decimals")
                               .arg(quoted(t)));
        if (i > 0 && *v >= 60)
            return refused(QStringLiteral("%1 is no time: the %2 (%3) must be below 60")
                               .arg(quoted(t), QLatin1String(kNames[i]), f));
        const UnitFound u = units.find(kUnits[i], {});
        if (!u.unit)
            return refused(whyNot(u, kUnits[i], units));
        pieces.push_back(Piece{*v, f, kUnits[i], Mark::None, u.unit});
    }
    return {};
}

} // namespace

QString QuantityUnits::unknownUnit(const QString& text) const {
    return QStringLiteral("unknown unit %1").arg(quoted(text));
}

Quantity readQuantity(const QString& text, const QuantityUnits& units, const QString& cls) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return refused(QStringLiteral("the quantity is empty"));
    if (t.contains(u','))
        return refused(QStringLiteral("%1 holds a comma, which is neither a decimal point nor "
                                      "digit grouping here: write 1.5 or 1500")
                           .arg(quoted(t)));
    std::vector<Piece> pieces;
    bool negative = false;
    if (t.contains(u':')) {
        if (Quantity q = readClock(t, units, pieces, &negative); !q.ok())
            return q;
    } else {
        Reader r(t, units);
        if (r.take(u'-') || r.take(u'−'))
            negative = true;
        else
            r.take(u'+');
        r.skipBlanks();
        QString context = cls;
        while (!r.atEnd()) {
            // "4'-8 3/8"", "4 ft - 8 in": a hyphen between the parts, not a sign ("5 ft -3").
            if (!pieces.empty() && r.peek() == u'-') {
                const bool blankBefore = r.position() > 0 && t[r.position() - 1].isSpace();
                r.take(u'-');
                const bool blankAfter = r.peek().isSpace();
                r.skipBlanks();
                if (!startsNumber(r.peek()) || (blankBefore && !blankAfter))
                    return refused(QStringLiteral("%1: a sign may stand only before the first "
                                                  "part")
                                       .arg(quoted(t)));
            }
            QString problem;
            const qsizetype numberAt = r.position();
            const auto n = r.number(&problem);
            if (!problem.isEmpty())
                return refused(problem);
            if (!n) {
                std::optional<Unit> dummy;
                const QString word = r.unitText(context, &dummy);
                if (r.peek() == u'+' || r.peek() == u'-' || r.peek() == u'−')
                    return refused(QStringLiteral("%1: a sign may stand only before the first "
                                                  "part")
                                       .arg(quoted(t)));
                return refused(
                    pieces.empty() && numberAt == 0
                        ? QStringLiteral("%1 does not start with a number (write the "
                                         "number before its unit: 5 ft)")
                              .arg(quoted(t))
                        : QStringLiteral("%1: %2 follows no number (write the number "
                                         "before its unit)")
                              .arg(quoted(t), quoted(word.isEmpty() ? t.mid(numberAt) : word)));
            }
            Piece p;
            p.number = *n;
            r.skipBlanks();
            p.mark = r.mark();
            if (p.mark != Mark::None) {
                const UnitFound u = markUnit(p.mark, units, context);
                if (!u.unit)
                    return refused(whyNot(
                        u, p.mark == Mark::Prime ? QStringLiteral("ft") : QStringLiteral("in"),
                        units));
                p.unit = u.unit;
            } else if (!r.atEnd() && !startsNumber(r.peek())) {
                p.unitText = r.unitText(context, &p.unit);
                if (!p.unit) {
                    const UnitFound u = units.find(p.unitText, context);
                    return refused(whyNot(u, p.unitText, units));
                }
            }
            if (p.unit && context.isEmpty())
                context = p.unit->cls;
            if (p.unit && !pieces.empty() && pieces.front().unit)
                context = pieces.front().unit->cls;
            pieces.push_back(std::move(p));
            r.skipBlanks();
        }
        if (pieces.empty())
            return refused(QStringLiteral("%1 holds no number").arg(quoted(t)));
        // Only the last number may go without its unit, where the unit follows.
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].unit)
                continue;
            if (i == 0 && pieces.size() == 1)
                return refused(QStringLiteral("%1 has no unit").arg(quoted(t)));
            if (i + 1 < pieces.size() || i == 0)
                return refused(QStringLiteral("%1: a number without its unit (each part is a "
                                              "number and a unit: 5 ft 7 in)")
                                   .arg(quoted(t)));
            pieces[i].unit = nextUnit(*pieces[i - 1].unit, units);
            if (!pieces[i].unit)
                return refused(QStringLiteral("%1: the unit of the last number is missing "
                                              "(after %2 no unit follows of itself)")
                                   .arg(quoted(t), pieces[i - 1].unit->plural));
        }
    }
    Quantity q;
    for (const Piece& p : pieces)
        q.units << *p.unit;
    if (q.units.size() == 1) {
        // One part: any unit, its value as written.
        const auto v = exact::nearest(negative ? Q(-pieces[0].number) : pieces[0].number);
        if (!v)
            return refused(
                QStringLiteral("%1 is too large to calculate (beyond +-1.79E+308)").arg(quoted(t)));
        q.value = *v;
        return q;
    }
    const exact::PartRatios ratios = exact::partRatios(q.units, units);
    if (!ratios.problem.isEmpty())
        return refused(QStringLiteral("%1: %2").arg(quoted(t), ratios.problem));
    // Sum into the last unit: each part times the ratios of the parts after it.
    Q sum = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Q part = pieces[i].number;
        for (qsizetype j = qsizetype(i); j < ratios.ratios.size(); ++j)
            part *= ratios.ratios[j];
        sum += part;
    }
    if (negative)
        sum = -sum;
    const auto v = exact::nearest(sum);
    if (!v)
        return refused(
            QStringLiteral("%1 is too large to calculate (beyond +-1.79E+308)").arg(quoted(t)));
    q.value = *v;
    return q;
}

UnitList readUnitList(const QString& text, const QuantityUnits& units, const QString& cls) {
    UnitList out;
    const QString t = text.trimmed();
    const bool joined = t.contains(u'+') || t.contains(u';');
    if (!joined) {
        const UnitFound f = units.find(t, cls);
        if (!f.unit)
            out.problem = whyNot(f, t, units);
        else
            out.units << *f.unit;
        return out;
    }
    if (t.contains(u'+') && t.contains(u';')) {
        out.problem =
            QStringLiteral("%1: join the units by \"+\" or by \";\", not both").arg(quoted(t));
        return out;
    }
    const QStringList names = t.split(t.contains(u'+') ? u'+' : u';');
    QString context = cls;
    for (const QString& raw : names) {
        const QString name = raw.trimmed();
        if (name.isEmpty()) {
            out.problem = QStringLiteral("%1: a unit is missing between the joins").arg(quoted(t));
            out.units.clear();
            return out;
        }
        const UnitFound f = units.find(name, context);
        if (!f.unit) {
            out.problem = whyNot(f, name, units);
            out.units.clear();
            return out;
        }
        if (context.isEmpty())
            context = f.unit->cls;
        out.units << *f.unit;
    }
    if (const exact::PartRatios r = exact::partRatios(out.units, units); !r.problem.isEmpty()) {
        out.problem = QStringLiteral("%1: %2").arg(quoted(t), r.problem);
        out.units.clear();
    }
    return out;
}

} // namespace qx::engine
