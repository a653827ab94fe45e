// The summary panel: the class and the two units, and under the rule the two factor lines.

#include "converter/frmquantix.h"

#include <QLabel>
#include <QPushButton>

namespace qx::converter {

namespace {
QString unitText(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("Undefined");
    QString t = name;
    if (t.left(13).compare(QLatin1String("hundredweight"), Qt::CaseInsensitive) == 0)
        t = QStringLiteral("cwt") + t.mid(13);
    t[0] = t[0].toUpper();
    if (t.left(7).compare(QLatin1String("degrees"), Qt::CaseInsensitive) == 0)
        t = QStringLiteral("\u00b0") + t.mid(7);
    return t;
}
} // namespace

void frmQuantix::Show_Summary() {
    Edit_Menu_State();
    QString classText;
    if (strCurrentClass.isEmpty()) {
        classText = QStringLiteral("Undefined");
        lblConversionFactors->hide();
    } else if (strCurrentClass == QLatin1String("dbh (Forestry)")) {
        classText = strCurrentClass;
    } else {
        classText = strCurrentClass;
        classText[0] = classText[0].toUpper();
    }
    if (strUserInputUnits.isEmpty() || strUserOutputUnits.isEmpty())
        lblConversionFactors->hide();
    lblResultBox->setText(QStringLiteral(" Measurement Class:  ") + classText +
                          QStringLiteral("\r\n  Input:  ") + unitText(strUserInputUnits) +
                          QStringLiteral(" -- Output:  ") + unitText(strUserOutputUnits));
    // The saved default conversions are checked and shown with every refresh.
    Check_Defaults();
    Show_Defaults();
}

void frmQuantix::Show_Defaults() {
    auto show = [](const QString& cls, const QString& in, const QString& out, QLabel* label,
                   QPushButton* button) {
        auto strip = [](const QString& name) { return name.mid(7).trimmed(); };
        auto capital = [](QString name) {
            if (!name.isEmpty())
                name[0] = name[0].toUpper();
            return name;
        };
        const bool undefined = cls.compare(QLatin1String("undefined"), Qt::CaseInsensitive) == 0;
        QString text;
        if (in.left(6).compare(QLatin1String("degree"), Qt::CaseInsensitive) == 0) {
            text = QStringLiteral("\u00b0 ") + strip(in) + QStringLiteral(" ---> ") +
                   QStringLiteral("\u00b0 ") + strip(out);
            label->setEnabled(true);
        } else if (undefined) {
            text = QStringLiteral("Undefined");
            label->setEnabled(false);
        } else {
            text = capital(in) + QStringLiteral(" ---> ") + capital(out);
            label->setEnabled(true);
        }
        label->setText(text);
        label->adjustSize();
        button->setText(undefined ? QStringLiteral("Undefined") : QStringLiteral("Use ") + text);
        button->setEnabled(!undefined);
    };
    show(strDefOneClass, strDefOneInput, strDefOneOutput, lblDefaultOne, cmdUseDefOne);
    show(strDefTwoClass, strDefTwoInput, strDefTwoOutput, lblDefaultTwo, cmdUseDefTwo);
}

} // namespace qx::converter
