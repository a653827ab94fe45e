#include "engine/clipboardtext.h"

#include <QRegularExpression>

namespace qx::engine {

namespace {

// The group separators the program writes in the locale: the locale's own, and the comma
// unless the comma is the decimal separator.
QStringList groupSeparators(const QLocale& locale) {
    QStringList separators;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if (!group.isEmpty() && group != decimal)
        separators << group;
    if (decimal != QLatin1String(",") && !separators.contains(QStringLiteral(",")))
        separators << QStringLiteral(",");
    return separators;
}

bool readsAsNumber(const QString& text, const QLocale& locale) {
    QString t = text.trimmed();
    for (const QString& separator : groupSeparators(locale))
        t.remove(separator);
    const QString decimal = locale.decimalPoint();
    if (decimal != QLatin1String("."))
        t.replace(decimal, QStringLiteral("."));
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)( *[eE] *[+-]?\\d+)?$"));
    return number.match(t).hasMatch();
}

bool shortTail(const QString& text, QChar letter) {
    const qsizetype position = text.indexOf(letter) + 1; // 0 when absent
    const qsizetype rest = text.size() - position;
    return rest >= 1 && rest <= 4;
}

} // namespace

QString pasteText(const QString& clipboard, const QLocale& locale) {
    QString t = clipboard;
    for (const QString& separator : groupSeparators(locale))
        t.remove(separator);
    return t;
}

bool pasteEnabled(const QString& clipboard, const QLocale& locale) {
    return shortTail(clipboard, QLatin1Char('E')) || shortTail(clipboard, QLatin1Char('e')) ||
           readsAsNumber(clipboard, locale);
}

} // namespace qx::engine
