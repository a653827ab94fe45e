// The two saved default conversions: Save #1/#2 write both slots to conv_def.txt, Use
// default #1/#2 restore a slot's class and units, Clear Defaults forgets both. The file is
// replaced whole or not at all; when it cannot be written the user is told and the slots
// stay in memory for this run.

#include "converter/frmquantix.h"
#include "engine/defaultsfile.h"
#include "platform/boundlist.h"
#include "platform/messagebox.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>

namespace qx::converter {

namespace {
const QString kDefaultsFile = QStringLiteral("conv_def.txt");
}

bool frmQuantix::Write_Defaults() {
    // The styles follow only where one was saved: otherwise the line is the six fields.
    QStringList fields{strDefOneClass, strDefOneInput, strDefOneOutput,
                       strDefTwoClass, strDefTwoInput, strDefTwoOutput};
    if (strDefOneStyle != QLatin1String("Undefined") ||
        strDefTwoStyle != QLatin1String("Undefined"))
        fields << strDefOneStyle << strDefTwoStyle;
    return writeDefaultsFile(fields, QStringLiteral("saved"),
                             QStringLiteral("They stay in use until Quantix ends"));
}

bool frmQuantix::writeDefaultsFile(const QStringList& fields, const QString& done,
                                   const QString& consequence) {
    const QString path = QDir(dataDir_).filePath(kDefaultsFile);
    const QString line = qx::engine::defaultsLine(fields);
    // A temporary file beside the old one, renamed over it once complete: a crash or a full
    // disk never leaves a broken file.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = line.toLocal8Bit();
        if (file.write(bytes) == bytes.size() && file.commit())
            return true;
    }
    platform::messageBox(
        this, {QStringLiteral("Please Note:"),
               QStringLiteral("The default conversions could not be %1 in \"%2\" (%3).\r\n\r\n"
                              "%4. Make sure the file and its folder can be written, then try "
                              "again.")
                   .arg(done, QDir::toNativeSeparators(path), file.errorString(), consequence),
               platform::BoxIcon::Exclamation, platform::BoxButtons::Ok});
    return false;
}

void frmQuantix::saveDefault(int slot) {
    if (slot == 1) {
        strDefOneClass = strCurrentClass;
        strDefOneInput = strUserInputUnits;
        strDefOneOutput = strUserOutputUnits;
        strDefOneStyle = currentStyleText();
    } else {
        strDefTwoClass = strCurrentClass;
        strDefTwoInput = strUserInputUnits;
        strDefTwoOutput = strUserOutputUnits;
        strDefTwoStyle = currentStyleText();
    }
    Write_Defaults();
    Show_Summary();
    txtInputNumber->setFocus();
    txtInputNumber->setCursorPosition(int(txtInputNumber->text().size()));
}

void frmQuantix::cmdSaveOne_Click() {
    guarded([this] { saveDefault(1); });
}

void frmQuantix::cmdSaveTwo_Click() {
    guarded([this] { saveDefault(2); });
}

void frmQuantix::useDefault(int slot) {
    listEverything(false);

    bool& applying = slot == 1 ? booApplyingDefOne : booApplyingDefTwo;
    applying = true;
    // The flag is cleared whatever happens on the way.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{applying};
    strUserInputUnits = slot == 1 ? strDefOneInput : strDefTwoInput;
    strUserOutputUnits = slot == 1 ? strDefOneOutput : strDefTwoOutput;
    Calc_In_Variables();
    Calc_Out_Variables();
    dbcInputUnits->setTextAndChoose(strUserInputUnits);
    dbcOutputUnits->setTextAndChoose(strUserOutputUnits);
    strCurrentClass = slot == 1 ? strDefOneClass : strDefTwoClass;
    dbcUnitClass->setTextAndChoose(strCurrentClass);
    useStyle(slot == 1 ? strDefOneStyle : strDefTwoStyle);
    txtInputNumber->setFocus();
    txtInputNumber->setCursorPosition(int(txtInputNumber->text().size()));
}

QString frmQuantix::currentStyleText() const {
    const auto s = outputState();
    return qx::engine::savedStyleText({s.style, s.denominator});
}

void frmQuantix::useStyle(const QString& text) {
    // A slot saved in the automatic style leaves the style as it is.
    const qx::engine::SavedStyle saved = qx::engine::savedStyle(text);
    if (saved.style == qx::engine::OutputStyle::Undefined)
        return;
    {
        const QSignalBlocker block(cboDenominator);
        cboDenominator->setCurrentText(QString::number(saved.denominator));
    }
    optionChosen(saved.style);
}

void frmQuantix::cmdUseDefOne_Click() {
    guarded([this] { useDefault(1); });
}

void frmQuantix::cmdUseDefTwo_Click() {
    guarded([this] { useDefault(2); });
}

void frmQuantix::mnuFileClearDefaults_Click() {
    guarded([this] {
        // The file first: when it cannot be written, the defaults it holds come back at the
        // next start, so they stay in use now as well.
        if (!writeDefaultsFile(QStringList(6, QStringLiteral("Undefined")),
                               QStringLiteral("cleared"),
                               QStringLiteral("They stay in use, as the file still holds them")))
            return;
        for (QString* s : {&strDefOneClass, &strDefOneInput, &strDefOneOutput, &strDefTwoClass,
                           &strDefTwoInput, &strDefTwoOutput, &strDefOneStyle, &strDefTwoStyle})
            *s = QStringLiteral("Undefined");
        Show_Summary();
    });
}

} // namespace qx::converter
