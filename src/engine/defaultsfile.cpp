#include "engine/defaultsfile.h"

namespace qx::engine {

namespace {

// The first six fields and, in *after, those that follow the sixth on its line (at most two).
QStringList readFields(const QString& content, QStringList* after) {
    QStringList fields;
    qsizetype at = 0;
    const qsizetype size = content.size();
    // Line by line, stopping as soon as six fields are read, so a long file costs no more
    // than its first lines.
    while (at < size && fields.size() < 6) {
        qsizetype end = at;
        while (end < size && content[end] != QLatin1Char('\r') && content[end] != QLatin1Char('\n'))
            ++end;
        if (end > at) {
            qsizetype start = at;
            while (fields.size() < 6 || (after && fields.size() == 6 && after->size() < 2)) {
                qsizetype comma = content.indexOf(QLatin1Char(','), start);
                if (comma < 0 || comma > end)
                    comma = end;
                qsizetype first = start;
                while (first < comma && content[first] == QLatin1Char(' '))
                    ++first;
                (fields.size() < 6 ? fields : *after) << content.mid(first, comma - first);
                if (comma == end)
                    break;
                start = comma + 1;
            }
        }
        at = end;
        if (at < size && content[at] == QLatin1Char('\r'))
            ++at;
        if (at < size && content[at] == QLatin1Char('\n'))
            ++at;
    }
    return fields;
}

} // namespace

QStringList defaultFields(const QString& content) {
    return readFields(content, nullptr);
}

QStringList defaultStyles(const QString& content) {
    QStringList after;
    readFields(content, &after);
    return after;
}

QString defaultsLine(const QStringList& fields) {
    return fields.join(QStringLiteral(", ")) + QStringLiteral("\r\n");
}

QString savedStyleText(const SavedStyle& s) {
    switch (s.style) {
    case OutputStyle::Decimal:
        return QStringLiteral("decimal");
    case OutputStyle::Scientific:
        return QStringLiteral("scientific");
    case OutputStyle::Fraction:
        return QStringLiteral("fraction %1").arg(s.denominator);
    case OutputStyle::Undefined:
        break;
    }
    return QStringLiteral("Undefined");
}

SavedStyle savedStyle(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("decimal"))
        return {OutputStyle::Decimal, kDefaultDenominator};
    if (t == QLatin1String("scientific"))
        return {OutputStyle::Scientific, kDefaultDenominator};
    if (t.startsWith(QLatin1String("fraction "))) {
        bool ok = false;
        const int d = t.mid(9).trimmed().toInt(&ok);
        for (const int known : kDenominators)
            if (ok && d == known)
                return {OutputStyle::Fraction, d};
    }
    return {};
}

} // namespace qx::engine
