/*
 * Builds the captions, window texts and printed lines of the definition windows from plain
 * strings, keeping no state. The side word feeds the input and output texts, while the general
 * window's text and the printed page take the unit's own strings. The window texts are single
 * strings with line breaks inside; the printed page is a list with one entry for each line.
 */
#include "definitions/definitiontext.h"

#include <QRegularExpression>

namespace qx::definitions {

namespace {

QString sideWord(Side side) {
    return side == Side::Input ? QStringLiteral("Input") : QStringLiteral("Output");
}

} // namespace

QString noUnitText(Side side) {
    return QStringLiteral("No %1 Units selected...").arg(sideWord(side));
}

QString firstCaption(Side side) {
    return QStringLiteral("Definition of %1 Units").arg(sideWord(side));
}

QString definitionCaption(Side side, const QString& plural) {
    // Only the first character stays a capital: "square FEET" becomes "Square feet".
    const QString name = plural.isEmpty() ? QStringLiteral("Units Undefined")
                                          : plural.left(1).toUpper() + plural.mid(1).toLower();
    return firstCaption(side) + QStringLiteral(":  ") + name;
}

QString unitDefinitionText(Side side, const QString& singular, const QString& measure,
                           const QString& comments) {
    // arg() fills in the side word before the names are joined on, so a "%1" inside a name or
    // comment stays as it is.
    return QStringLiteral("%1 Unit:  ").arg(sideWord(side)) + singular.toUpper() + u'\n' +
           QStringLiteral("Unit Class:  ") + measure.toUpper() + u'\n' + QString(50, u'-') + u'\n' +
           QStringLiteral("     ") + comments;
}

QString generalDefinitionText(const QString& singular, const QString& cls,
                              const QString& comments) {
    // Each optional part brings its own leading line break, so a part left out leaves no blank
    // line behind.
    QString text = singular.toUpper();
    if (!cls.isEmpty())
        text += QStringLiteral("\nUnit Class:  ") + cls.toUpper();
    if (!comments.isEmpty())
        text += u'\n' + QString(46, u'-') + QStringLiteral("\n    ") + comments;
    return text;
}

QStringList printedDefinition(const QString& heading, const QString& cls,
                              const QString& wrappedComments, bool leaveOutEmpty) {
    QStringList lines{QStringLiteral(" "), heading};
    if (!leaveOutEmpty || !cls.isEmpty())
        lines << QStringLiteral("Unit Class:  ") + cls.toUpper();
    if (!leaveOutEmpty || !wrappedComments.isEmpty()) {
        lines << QString() << QString(59, u'-') << QString();
        // Each break of the wrapped text starts a printed line; breaks the comments carry
        // themselves do the same.
        static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
        // CR LF stands first in the pattern, so the pair counts as one break, not two. Splitting
        // an empty text still gives one empty part, so parts.first() exists even without comments.
        // Only that first part is indented: "a", CR LF, "b" prints as five blanks with "a", then
        // "b" at the margin.
        const QStringList parts = wrappedComments.split(breaks);
        lines << QStringLiteral("     ") + parts.first();
        lines << parts.mid(1);
    }
    lines << QString();
    return lines;
}

} // namespace qx::definitions
