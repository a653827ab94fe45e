#include "engine/summary.h"

#include "engine/names.h"

namespace qx::engine {

namespace {

const QChar kDegree(0x00B0);

bool startsWith(const QString& s, const char* prefix) {
    return s.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

QString upperFirst(QString s) {
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

QString trimLeft(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i].isSpace())
        ++i;
    return s.mid(i);
}

// "° " + name without its first seven characters and leading blanks.
QString degreeForm(const QString& name) {
    return kDegree + QStringLiteral(" ") + trimLeft(name.mid(7));
}

} // namespace

QString summaryClassText(const QString& currentClass) {
    if (currentClass.isEmpty())
        return QStringLiteral("Undefined");
    if (currentClass == QLatin1String("dbh (Forestry)"))
        return currentClass;
    return upperFirst(currentClass);
}

QString summaryUnitText(const QString& pluralName) {
    if (pluralName.isEmpty())
        return QStringLiteral("Undefined");
    QString text = pluralName;
    if (startsWith(text, "hundredweight"))
        text = QStringLiteral("cwt") + text.mid(13);
    text = upperFirst(text);
    if (startsWith(text, "degrees"))
        text = kDegree + text.mid(7);
    return text;
}

QString summaryCaption(const QString& currentClass, const QString& inputUnits,
                       const QString& outputUnits) {
    return QStringLiteral(" Measurement Class:  ") + summaryClassText(currentClass) +
           QStringLiteral("\n  Input:  ") + summaryUnitText(inputUnits) +
           QStringLiteral(" -- Output:  ") + summaryUnitText(outputUnits);
}

SummaryLayout summaryLayout(const UnitPair& u, bool convertError, bool factorsVisible,
                            bool errorVisible) {
    SummaryLayout l;
    l.factorsVisible = factorsVisible;
    l.errorVisible = errorVisible;
    const bool sameMeasure = sameName(u.inputMeasure, u.outputMeasure);
    if (sameMeasure && !u.outputMeasure.isEmpty() && !u.outputUnits.isEmpty() && !convertError) {
        l.errorVisible = false;
        l.factorsVisible = true;
    }
    if (!sameMeasure)
        l.factorsVisible = false;
    if (u.currentClass.isEmpty() || u.inputUnits.isEmpty() || u.outputUnits.isEmpty())
        l.factorsVisible = false;
    if (!u.outputMeasure.isEmpty() && sameMeasure && !sameName(u.currentClass, u.outputMeasure))
        l.factorsVisible = false;
    l.caption = summaryCaption(u.currentClass, u.inputUnits, u.outputUnits);
    l.computeFactors = u.outputConversion * u.inputConversion != 0 && l.factorsVisible;
    if (!l.computeFactors)
        l.factorsVisible = false;
    return l;
}

QString degreeCaption(const QString& name, const QString& emptyText) {
    if (name.isEmpty())
        return emptyText;
    if (startsWith(name, "degree"))
        return degreeForm(name);
    return name;
}

QString inputUnitsCaption(double value, const QString& plural, const QString& singular) {
    if (value != 1)
        return startsWith(plural, "degrees") ? degreeForm(plural) : plural;
    return startsWith(singular, "degree") ? degreeForm(plural) : singular;
}

} // namespace qx::engine
