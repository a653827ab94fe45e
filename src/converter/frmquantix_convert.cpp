// The Convert command: check the units, resolve a fraction, look up the primary conversion,
// run the chain, refresh the summary and show the formatted result. Failures of the
// calculation or the database end in a message box; problems the user can fix show in the
// error label with yellow marks.

#include "converter/frmquantix.h"
#include "database/error.h"
#include "engine/conversion.h"
#include "engine/names.h"
#include "engine/numbertext.h"
#include "engine/summary.h"
#include "platform/boundlist.h"
#include "platform/fittext.h"
#include "platform/messagebox.h"
#include "platform/points.h"
#include "platform/problemmark.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <optional>

namespace qx::converter {

using platform::markYellow;
namespace engine = qx::engine;

void frmQuantix::Calc_Primary_Conversion() {
    // The row of the key, with its kind, from the unit store (current with the file); a
    // missing row fails with "no current record".
    const QString key = conversion_.primaryKey();
    strConversionName = key;
    const engine::Failure failure = conversion_.applyPrimary(key, unitStore_.primary(key));
    if (failure != engine::Failure::None)
        throw CalculationFailure{failure};
}

void frmQuantix::cmdConvert_Click() {
    guarded([this] {
        // The command's reads (the primary conversion, the exact values and their tables) in
        // one read transaction: the file is locked and checked once, not once a statement.
        // It ends before any message is shown. Where it cannot begin, each statement reads on
        // its own.
        std::optional<qx::db::ReadTransaction> reading;
        if (dbConversions) {
            try {
                reading.emplace(*dbConversions);
            } catch (const qx::db::DbError&) {
            }
        }
        convert();
    });
    booConverting = false;
    primaryFresh_ = false;
}

void frmQuantix::guarded(const std::function<void()>& handler) {
    // A failure inside one handler ends that handler with a message; it never reaches the
    // event loop (a unit removed by another window, a database that went away).
    try {
        handler();
    } catch (const CalculationFailure& f) {
        reportFailure(f.failure);
    } catch (const qx::db::DbError& e) {
        platform::messageBox(this, {QStringLiteral("Problem:"),
                                    QStringLiteral("some kind of error:  ") +
                                        QString::number(e.number()) + e.description(),
                                    platform::BoxIcon::Exclamation, platform::BoxButtons::Ok});
    }
}

void frmQuantix::reportFailure(engine::Failure failure) {
    if (failure == engine::Failure::Overflow) {
        platform::messageBox(this,
                             {QStringLiteral("Can't Calculate!"),
                              QStringLiteral("Number is too large to calculate!\r\n"
                                             "Result must be between -1.79 E+308 and 179 E+308"),
                              platform::BoxIcon::Exclamation, platform::BoxButtons::Ok});
        txtInputNumber->clear();
        txtInputNumber->setFocus();
        return;
    }
    platform::messageBox(this, {QStringLiteral("Problem:"),
                                QStringLiteral("some kind of error:  ") +
                                    QString::number(engine::failureNumber(failure)) +
                                    engine::failureText(failure),
                                platform::BoxIcon::Exclamation, platform::BoxButtons::Ok});
}

void frmQuantix::convert() {
    // Start clean. The number as typed, before a fraction is replaced by its decimal: the
    // exact result is computed from it.
    const QString typed = txtInputNumber->text();
    clearExactResult();
    booConvertError = false;
    lblError->clear();
    // A mixed quantity's problem may have stepped the label's font down (frmquantix_mixed.cpp).
    platform::setPoints(lblError, 8.25, true);
    lblConversionFactors->hide();

    // Both units, of one class.
    if (!engine::sameName(strUserInputMeasure, strUserOutputMeasure)) {
        if (!strUserInputUnits.isEmpty() && !strUserOutputUnits.isEmpty()) {
            lblError->setText(QStringLiteral("Problem!  Differing measurement classes!"));
            markYellow(dbcInputUnits);
            markYellow(dbcOutputUnits);
            markYellow(dbcUnitClass);
        } else {
            lblError->setText(QStringLiteral("Problem!  Need input AND output units!"));
            markYellow(strUserInputUnits.isEmpty() ? static_cast<QWidget*>(dbcInputUnits)
                                                   : dbcOutputUnits);
        }
        lblError->show();
        booConvertError = true;
    } else if (strUserInputUnits.isEmpty() && strUserOutputUnits.isEmpty()) {
        lblError->setText(QStringLiteral("Problem!  Need some measurement units!"));
        lblError->show();
        booConvertError = true;
        markYellow(dbcInputUnits);
        markYellow(dbcOutputUnits);
    }

    // A mixed input unit reads its parts ("5 7 1/2") into its first part; the box keeps them.
    // Parts typed for one, left in the box when another unit was chosen, are no number.
    QString exactTyped = typed.trimmed().isEmpty() ? QStringLiteral("1") : typed;
    const bool mixedInput = mixedRules(true).mixed();
    if (mixedInput) {
        readMixedInput(&exactTyped);
    } else if (engine::looksLikeParts(conversion_.inputText) ||
               (inputTypedInParts_ && conversion_.inputText.contains(u' '))) {
        const QString problem =
            QStringLiteral("Problem!  Input Number is in parts: choose a unit of parts!");
        lblError->setText(
            lblError->text().isEmpty() ? problem : lblError->text() + QLatin1Char('\n') + problem);
        lblError->show();
        booConvertError = true;
        markYellow(txtInputNumber);
    }
    // A fraction or mixed number is replaced by its decimal value.
    const auto fraction = mixedInput ? engine::FractionValue{}
                                     : engine::resolveFraction(conversion_.inputText, QLocale());
    if (fraction.isFraction) {
        if (fraction.failure == engine::Failure::DivisionByZero) {
            const QString problem = QStringLiteral("Problem!  Input Number has division by 0!");
            lblError->setText(lblError->text().isEmpty()
                                  ? problem
                                  : lblError->text() + QLatin1Char('\n') + problem);
            lblError->show();
            booConvertError = true;
            markYellow(txtInputNumber);
        } else if (fraction.failure != engine::Failure::None) {
            throw CalculationFailure{fraction.failure};
        } else {
            txtInputNumber->setText(fraction.text);
            dblInputNumber = fraction.value;
        }
    }

    // A failed check ends the command here.
    if (booConvertError) {
        txtOutput->clear();
        dblResult = 0;
        setDecimalControlsEnabled(false, false);
        Show_Summary();
        return;
    }

    // An empty box converts one unit.
    booConverting = true;
    if (conversion_.inputText.isEmpty()) {
        txtInputNumber->setText(QStringLiteral("1"));
        dblInputNumber = 1;
    }
    platform::setFittedText(lblInputUnits,
                            mixedInput ? unitCaption(true, strUserInputUnits, QString())
                                       : engine::inputUnitsCaption(conversion_.textValue,
                                                                   strUserInputUnits,
                                                                   strUserInputUnitsSingle),
                            kUnitCaptionPoints);
    lblError->hide();

    // Decimals from the input text, then the look-up and the chain.
    if (!booUserDecimals)
        Calc_Decimals();
    Calc_Primary_Conversion();
    primaryFresh_ = true; // until the command ends (cmdConvert_Click)
    if (const engine::Failure failure = conversion_.run(); failure != engine::Failure::None) {
        if (failure == engine::Failure::NoReciprocal) {
            // The units are reciprocal (mpg and L/100 km): 0 of one is no amount of the other.
            // A problem with the number typed, shown as the other ones are.
            lblError->setText(QStringLiteral("Problem!  Input Number 0 has no reciprocal!"));
            lblError->show();
            booConvertError = true;
            markYellow(txtInputNumber);
            txtOutput->clear();
            dblResult = 0;
            setDecimalControlsEnabled(false, false);
            Show_Summary();
            booConverting = false;
            primaryFresh_ = false;
            return;
        }
        throw CalculationFailure{failure};
    }

    // Factors, summary and the formatted result.
    Calc_Factors();
    lblConversionFactors->show();
    Show_Summary();
    Format_Output();
    calcExactResult(exactTyped);
    booKeepDecimals = false;
    mnuFilePrint->setEnabled(true);
    booConverting = false;
}

} // namespace qx::converter
