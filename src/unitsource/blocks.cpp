#include "unitsource/blocks.h"

#include "engine/names.h"
#include "unitsource/unitsource.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace qx::units {

const QSet<QString>& unitKeys() {
    static const QSet<QString> keys{QStringLiteral("singular"),
                                    QStringLiteral("primary"),
                                    QStringLiteral("of"),
                                    QStringLiteral("factor"),
                                    QStringLiteral("addition"),
                                    QStringLiteral("reverse-factor"),
                                    QStringLiteral("reverse-addition"),
                                    QStringLiteral("gnu"),
                                    QStringLiteral("gnu-exception"),
                                    QStringLiteral("symbol"),
                                    QStringLiteral("alias"),
                                    QStringLiteral("ambiguous-symbol"),
                                    QStringLiteral("ambiguous-alias"),
                                    QStringLiteral("default-for"),
                                    QStringLiteral("default-reason"),
                                    QStringLiteral("source"),
                                    QStringLiteral("definition")};
    return keys;
}

const QSet<QString>& convertKeys() {
    static const QSet<QString> keys{QStringLiteral("to"),
                                    QStringLiteral("factor"),
                                    QStringLiteral("addition"),
                                    QStringLiteral("reverse-factor"),
                                    QStringLiteral("reverse-addition"),
                                    QStringLiteral("kind"),
                                    QStringLiteral("scale"),
                                    QStringLiteral("reverse-scale"),
                                    QStringLiteral("source")};
    return keys;
}

const QSet<QString>& mixedKeys() {
    static const QSet<QString> keys{QStringLiteral("class"), QStringLiteral("singular"),
                                    QStringLiteral("parts"), QStringLiteral("source"),
                                    QStringLiteral("definition")};
    return keys;
}

QString singleLine(const QString& value) {
    if (!value.contains(QLatin1Char('\r')))
        return value;
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return v.simplified();
}

SplitSource splitIntoBlocks(const QByteArray& content, int firstLine, const Reporter& report) {
    SplitSource out;
    static const QRegularExpression keyLine(QStringLiteral("^([a-z][a-z-]*):(.*)$"));
    QList<QByteArray> lines = content.split('\n');
    Field* open = nullptr; // the value that a continuation line extends
    bool swallow = false;  // continuation of a refused line: already reported
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + firstLine;
        QByteArray bytes = lines[i];
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (i == 0 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString decoded = decoder(bytes);
        if (decoder.hasError()) {
            report(lineNo, QStringLiteral("the line is not valid UTF-8"));
            open = nullptr;
            swallow = true;
            continue;
        }
        // Names (and all other text) are stored composed, as the program stores them.
        const QString line = qx::engine::storedName(decoded);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.front().isSpace()) {
            if (open)
                open->value += QLatin1Char(' ') + line.trimmed();
            else if (!swallow)
                report(lineNo, QStringLiteral("a continuation line (it starts with a blank) "
                                              "with no key line before it"));
            continue;
        }
        open = nullptr;
        swallow = true;
        const auto m = keyLine.match(line);
        if (!m.hasMatch()) {
            report(lineNo, QStringLiteral("expected a line \"key: value\" with a lower-case "
                                          "key, found %1")
                               .arg(quoted(line)));
            continue;
        }
        const QString key = m.captured(1);
        const Field field{m.captured(2).trimmed(), lineNo};
        const bool inMixed = !out.blocks.isEmpty() && out.blocks.last().kind == Block::Mixed;
        if (key == QLatin1String("class") && !inMixed) {
            if (out.hasClass)
                report(lineNo, QStringLiteral("a second 'class:' line (the first is on line %1)")
                                   .arg(out.classField.line));
            else if (!out.blocks.isEmpty())
                report(lineNo, QStringLiteral("'class:' must come before the first block"));
            else {
                out.hasClass = true;
                out.classField = field;
                open = &out.classField;
                swallow = false;
            }
            continue;
        }
        if (key == QLatin1String("unit") || key == QLatin1String("convert") ||
            key == QLatin1String("mixed")) {
            Block b;
            b.kind = key == QLatin1String("unit")      ? Block::Unit
                     : key == QLatin1String("convert") ? Block::Convert
                                                       : Block::Mixed;
            b.line = lineNo;
            b.fields.insert(key, field);
            out.blocks.append(b);
            open = &out.blocks.last().fields[key];
            swallow = false;
            continue;
        }
        if (out.blocks.isEmpty()) {
            report(lineNo, QStringLiteral("'%1:' outside a block: a block starts with 'unit:', "
                                          "'convert:' or 'mixed:'")
                               .arg(key));
            continue;
        }
        Block& b = out.blocks.last();
        const QSet<QString>& allowed = b.kind == Block::Unit      ? unitKeys()
                                       : b.kind == Block::Convert ? convertKeys()
                                                                  : mixedKeys();
        if (!allowed.contains(key)) {
            if (unitKeys().contains(key) || convertKeys().contains(key) ||
                mixedKeys().contains(key))
                report(lineNo, QStringLiteral("'%1:' does not belong in a '%2:' block")
                                   .arg(key, b.kind == Block::Unit      ? QStringLiteral("unit")
                                             : b.kind == Block::Convert ? QStringLiteral("convert")
                                                                        : QStringLiteral("mixed")));
            else
                report(lineNo, QStringLiteral("unknown key '%1:'").arg(key));
            continue;
        }
        if (b.fields.contains(key)) {
            report(lineNo, QStringLiteral("'%1:' is given twice in this block (first on line %2)")
                               .arg(key)
                               .arg(b.fields.value(key).line));
            continue;
        }
        b.fields.insert(key, field);
        open = &b.fields[key];
        swallow = false;
    }
    return out;
}

} // namespace qx::units
