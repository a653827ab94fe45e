#include "cli/valuetext.h"

#include "cli/quoting.h"
#include "engine/numbertext.h"
#include "exact/typed.h"

#include <cmath>

namespace qx::cli {

namespace {

// Reads the parts of a value from left to right; every read either takes its part and moves
// on or takes nothing.
class Reader {
public:
    explicit Reader(const QString& text) : t_(text) {}
    bool atEnd() const { return i_ == t_.size(); }
    qsizetype position() const { return i_; }
    void skipBlanks() {
        while (i_ < t_.size() && t_[i_] == u' ')
            ++i_;
    }
    bool take(QChar c) {
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool takeSign() { return take(u'+') || take(u'-'); }
    qsizetype takeDigits() {
        const qsizetype start = i_;
        while (i_ < t_.size() && t_[i_] >= u'0' && t_[i_] <= u'9')
            ++i_;
        return i_ - start;
    }
    // Digits with at most one "." among or after them, or "." and digits.
    bool takeDecimal() {
        const qsizetype whole = takeDigits();
        const qsizetype fraction = take(u'.') ? takeDigits() : 0;
        return whole + fraction > 0;
    }
    // An exponent, blanks around its "E" allowed; nothing taken when there is none.
    bool takeExponent() {
        const qsizetype start = i_;
        skipBlanks();
        if (take(u'e') || take(u'E')) {
            skipBlanks();
            takeSign();
            skipBlanks();
            if (takeDigits() > 0)
                return true;
        }
        i_ = start;
        return false;
    }
    QStringView from(qsizetype start) const { return QStringView(t_).mid(start, i_ - start); }

private:
    const QString& t_;
    qsizetype i_ = 0;
};

enum class Form { None, Decimal, Fraction, Mixed };

struct Parsed {
    Form form = Form::None;
    QString whole, numerator, denominator; // whole: a mixed number's whole part, with sign
};

Parsed parse(const QString& t) {
    Parsed p;
    // The denominator after "/" (blanks around it allowed), ending the text.
    const auto denominator = [&](Reader& r) {
        r.skipBlanks();
        if (!r.take(u'/'))
            return false;
        r.skipBlanks();
        const qsizetype start = r.position();
        if (!r.takeDecimal())
            return false;
        p.denominator = r.from(start).toString();
        r.skipBlanks();
        return r.atEnd();
    };
    // A mixed number: [sign] whole digits, blanks, then a fraction.
    Reader m(t);
    m.takeSign();
    if (m.takeDigits() > 0) {
        p.whole = m.from(0).toString();
        const qsizetype afterWhole = m.position();
        m.skipBlanks();
        const qsizetype start = m.position();
        if (start > afterWhole && m.takeDecimal()) {
            p.numerator = m.from(start).toString();
            if (denominator(m))
                p.form = Form::Mixed;
            return p; // digits, a blank and a number are a mixed number or nothing
        }
    }
    // A decimal, alone or as a fraction's numerator.
    Reader d(t);
    d.takeSign();
    if (!d.takeDecimal())
        return p;
    d.takeExponent();
    p.numerator = d.from(0).toString();
    d.skipBlanks();
    if (d.atEnd())
        p.form = Form::Decimal;
    else if (denominator(d))
        p.form = Form::Fraction;
    return p;
}

QString expressionOf(const Parsed& p) {
    const QString numerator = qx::exact::exactDecimal(p.numerator);
    switch (p.form) {
    case Form::Decimal:
        return numerator;
    case Form::Fraction:
        return QStringLiteral("(%1)/(%2)").arg(numerator, qx::exact::exactDecimal(p.denominator));
    case Form::Mixed: {
        const QString part =
            QStringLiteral("(%1)/(%2)").arg(numerator, qx::exact::exactDecimal(p.denominator));
        QString whole = qx::exact::exactDecimal(p.whole);
        const bool negative = whole.startsWith(u'-');
        if (negative || whole.startsWith(u'+'))
            whole.remove(0, 1);
        return QStringLiteral("%1(%2+%3)")
            .arg(negative ? QStringLiteral("-") : QString(), whole, part);
    }
    case Form::None:
        break;
    }
    return {};
}

} // namespace

ValueReading readValue(const QString& text) {
    ValueReading v;
    const QString t = text.trimmed();
    const auto refuse = [&](const QString& why) {
        v.problem = why.arg(quoted(text));
        return v;
    };
    if (t.isEmpty()) {
        v.problem = QStringLiteral("the value is empty");
        return v;
    }
    if (t.contains(u','))
        return refuse(QStringLiteral("%1 holds a comma, which is neither a decimal point nor "
                                     "digit grouping here: write 1.5 or 1500"));
    const Parsed p = parse(t);
    if (p.form == Form::None) {
        if (t.contains(u' '))
            return refuse(QStringLiteral("%1 is not a number (a blank may stand only in a "
                                         "mixed number such as 1 3/4 or an exponent such as "
                                         "1.5 E+3)"));
        return refuse(QStringLiteral("%1 is not a number"));
    }
    bool overflow[3] = {false, false, false};
    const double numerator = qx::engine::numericValue(p.numerator, &overflow[0]);
    const double denominator =
        p.form == Form::Decimal ? 1 : qx::engine::numericValue(p.denominator, &overflow[1]);
    const double whole =
        p.form == Form::Mixed ? qx::engine::numericValue(p.whole, &overflow[2]) : 0;
    if (overflow[0] || overflow[1] || overflow[2])
        return refuse(QStringLiteral("%1 is too large to calculate (beyond +-1.79E+308)"));
    if (denominator == 0)
        return refuse(QStringLiteral("%1 divides by zero"));
    const double part = numerator / denominator;
    // A mixed number's sign is that of its whole part: -2 1/2 is -2.5.
    v.value = p.form != Form::Mixed ? part : p.whole.startsWith(u'-') ? whole - part : whole + part;
    if (!std::isfinite(v.value))
        return refuse(QStringLiteral("%1 is too large to calculate (beyond +-1.79E+308)"));
    v.expression = expressionOf(p);
    return v;
}

} // namespace qx::cli
