#include "engine/defaultsfile.h"

namespace qx::engine {

QStringList defaultFields(const QString& content) {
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
            while (fields.size() < 6) {
                qsizetype comma = content.indexOf(QLatin1Char(','), start);
                if (comma < 0 || comma > end)
                    comma = end;
                qsizetype first = start;
                while (first < comma && content[first] == QLatin1Char(' '))
                    ++first;
                fields << content.mid(first, comma - first);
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

QString defaultsLine(const QStringList& fields) {
    return fields.join(QStringLiteral(", ")) + QStringLiteral("\r\n");
}

} // namespace qx::engine
