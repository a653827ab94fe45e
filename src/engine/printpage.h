#pragma once
// The printed page of a conversion: the class, the conversion, the two factor lines and the
// comments of both units between dashed lines.

#include <QString>
#include <QStringList>

namespace qx::engine {

struct ConversionPage {
    QString currentClass;
    QString inputNumber;
    QString inputUnitsShown; // as beside the input box after Convert; empty: the number
                             // carries its units ("5 ft 7 1/2 in")
    QString result;
    QString outputUnitsShown;
    QString factorsText; // the two lines of the summary panel
    QString inputComments;
    QString outputComments;
};

// The page's lines, one entry per printed line (the comments wrapped at 70 characters).
QStringList conversionPageLines(const ConversionPage& page);

} // namespace qx::engine
