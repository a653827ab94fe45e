// The review window's editing: choosing a unit, the edit boxes and their checks, Save
// Changes, Cancel, Exit and the grid's factor cells.

#include "converter/frmquantix.h"
#include "database/nocase.h"
#include "database/statements.h"
#include "database/unitrecords.h"
#include "database/userconversions.h"
#include "database/userrows.h"
#include "engine/numbertext.h"
#include "engine/unitedits.h"
#include "engine/worksheetmath.h"
#include "platform/boundlist.h"
#include "platform/messagebox.h"
#include "review/frmallconversions.h"
#include "review/primarygridmodel.h"
#include "review/unitnamelist.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qx::review {

using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;
using platform::messageBox;

namespace {
const QString kProblemWithData = QStringLiteral("Problem With Data");

QString zeroFactorText(const QString& text) {
    return QStringLiteral("'") + text.trimmed() +
           QStringLiteral("' reads as 0.  A unit with a factor of 0 would turn every value into "
                          "0,\nso please enter a factor other than 0.");
}
} // namespace

QString frmAllconversions::shownNumber(double value) const {
    return engine::generalForm(value);
}

// --- Choosing a unit ----------------------------------------------------------------------

void frmAllconversions::DBUnitName_Click() {
    booChanged = false;
    const QString text = DBUnitName->text();
    if (text.isEmpty())
        return;
    auto& units = datPrimaryRS.results();
    // Without a unit of that name the row current before stays current.
    units.findFirst(qx::db::sql::kFindPlural, text);
    if (!units.hasCurrent())
        return;
    loadCurrentRow();
    cmdDelete->setText(QLatin1Char('\'') + text + QLatin1Char('\''));
}

void frmAllconversions::loadCurrentRow() {
    const auto& units = datPrimaryRS.results();
    const engine::Unit unit = qx::db::UnitReader(units).at(units.currentRow());
    strUnitName = unit.plural;
    strUnitSingle = unit.singular;
    dblInConversion = unit.inConversion;
    dblOutConversion = unit.outConversion;
    // The boxes read value x input conversion + input addition = primary units, as the
    // worksheet that added the unit showed it; the row holds the addition the converter adds
    // before the factor.
    dblInAddition = engine::shownInputAddition(dblInConversion, unit.inAddition);
    dblOutAddition = unit.outAddition;
    strUnitClass = unit.cls;
    strPrimaryUnit = unit.primaryUnit;
    strDefinition = unit.comments;
    strUserMark = units.text(QStringLiteral("User"));
    booPrimaryUnit = unit.primary;

    txtUnitSingle->setText(strUnitSingle);
    txtInConversion->setText(shownNumber(dblInConversion));
    txtInAddition->setText(shownNumber(dblInAddition));
    txtOutConversion->setText(shownNumber(dblOutConversion));
    txtOutAddition->setText(shownNumber(dblOutAddition));
    txtMeasureClass->setText(strUnitClass);
    txtDefinition->setPlainText(strDefinition);

    runPrimaryUnits();
    dbcPrimary->setTextQuietly(strPrimaryUnit);

    frmPrimary->setTitle(QStringLiteral("Primary Conversions for ") + txtMeasureClass->text() +
                         QStringLiteral(" units:"));
    runClassPrimaryConversions();

    QPalette palette = lblUSMetric->palette();
    palette.setColor(QPalette::WindowText, booPrimaryUnit ? QColor(0, 255, 0) : QColor(Qt::black));
    lblUSMetric->setPalette(palette);

    const QString mark = strUserMark.toLower();
    if (mark == QLatin1String("yes"))
        cmdDelete->setEnabled(true);
    else if (mark == QLatin1String("no"))
        cmdDelete->setEnabled(false);

    Format_Primary_Grid();
    Check_For_Changes();
}

// --- The edit boxes -----------------------------------------------------------------------

void frmAllconversions::Check_For_Changes() {
    engine::Unit loaded;
    loaded.plural = strUnitName;
    loaded.singular = strUnitSingle;
    loaded.cls = strUnitClass;
    loaded.primaryUnit = strPrimaryUnit;
    loaded.comments = strDefinition;
    loaded.inConversion = dblInConversion;
    loaded.inAddition = dblInAddition;
    loaded.outConversion = dblOutConversion;
    loaded.outAddition = dblOutAddition;
    engine::EditTexts shown;
    shown.unitList = DBUnitName->text();
    shown.measureClass = txtMeasureClass->text();
    shown.single = txtUnitSingle->text();
    shown.definition = txtDefinition->toPlainText();
    shown.primaryUnit = dbcPrimary->text();
    shown.inConversion = txtInConversion->text();
    shown.inAddition = txtInAddition->text();
    shown.outConversion = txtOutConversion->text();
    shown.outAddition = txtOutAddition->text();
    booChanged = engine::hasChanges(loaded, shown);
    cmdSaveChanges->setEnabled(booChanged);
}

bool frmAllconversions::Check_Factor(const QString& text) {
    booBadNumber = !engine::usableFactor(engine::numericValue(text));
    if (booBadNumber)
        messageBox(this,
                   {kProblemWithData, zeroFactorText(text), BoxIcon::Exclamation, BoxButtons::Ok});
    return !booBadNumber;
}

bool frmAllconversions::Check_Numeric(const QString& text) {
    booBadNumber = !engine::isNumericText(text);
    if (booBadNumber)
        messageBox(this,
                   {kProblemWithData,
                    QStringLiteral("This is a numeric field.  Non-numeric values won't work."),
                    BoxIcon::Exclamation, BoxButtons::Ok});
    return !booBadNumber;
}

QLineEdit* frmAllconversions::numberBox(QObject* watched) const {
    for (QLineEdit* box : {txtInConversion, txtInAddition, txtOutConversion, txtOutAddition})
        if (watched == box)
            return box;
    return nullptr;
}

double frmAllconversions::loadedValue(const QLineEdit* box) const {
    if (box == txtInConversion)
        return dblInConversion;
    if (box == txtInAddition)
        return dblInAddition;
    if (box == txtOutConversion)
        return dblOutConversion;
    return dblOutAddition;
}

bool frmAllconversions::eventFilter(QObject* watched, QEvent* event) {
    const bool unitLoaded = !strUnitName.isEmpty() && strUnitName != engine::kUndefined;
    if (event->type() == QEvent::KeyRelease && watched != dbcPrimary) {
        Check_For_Changes();
    } else if (event->type() == QEvent::FocusOut && unitLoaded &&
               static_cast<QWidget*>(watched)->isEnabled()) {
        if (QLineEdit* box = numberBox(watched))
            numberBoxLeft(box);
        else
            nameBoxLeft(watched);
    }
    return QWidget::eventFilter(watched, event);
}

void frmAllconversions::nameBoxLeft(QObject* box) {
    if (box == txtUnitSingle && txtUnitSingle->text().isEmpty())
        txtUnitSingle->setText(strUnitSingle);
    else if (box == txtDefinition && txtDefinition->toPlainText().isEmpty())
        txtDefinition->setPlainText(strDefinition);
    Check_For_Changes();
}

void frmAllconversions::numberBoxLeft(QLineEdit* box) {
    // The message box of a check takes the focus: that is no second leaving of the box.
    if (checkingNumber_)
        return;
    checkingNumber_ = true;
    if (box->text().isEmpty())
        box->setText(shownNumber(loadedValue(box)));
    if (Check_Numeric(box->text()) && (box == txtInConversion || box == txtOutConversion))
        Check_Factor(box->text());
    Check_For_Changes();
    if (booBadNumber) {
        box->setText(shownNumber(loadedValue(box)));
        box->setFocus();
        Check_For_Changes();
    }
    checkingNumber_ = false;
}

// --- Save Changes, Cancel, Exit -----------------------------------------------------------

bool frmAllconversions::checkNamesBeforeSaving() {
    // A factor that is no number is refused here too: the check on leaving its box may not
    // have run (Enter on the button), and nothing but numbers is ever stored.
    for (QLineEdit* box : {txtInConversion, txtInAddition, txtOutConversion, txtOutAddition}) {
        if (!engine::isNumericText(box->text())) {
            messageBox(this, {kProblemWithData,
                              QStringLiteral("This is a numeric field.  Non-numeric values "
                                             "won't work."),
                              BoxIcon::Exclamation, BoxButtons::Ok});
            box->setFocus();
            return false;
        }
    }
    for (QLineEdit* box : {txtInConversion, txtOutConversion}) {
        if (!Check_Factor(box->text())) {
            box->setFocus();
            return false;
        }
    }
    const QString single = txtUnitSingle->text().trimmed();
    QString problem;
    if (single.trimmed().isEmpty())
        problem = QStringLiteral("UNIT NAME - SINGULAR:  A unit needs a name.");
    else if (qx::db::holdsComma(single))
        problem = QStringLiteral("UNIT NAME - SINGULAR:  '") + single +
                  QStringLiteral("' holds a comma.  Names cannot hold commas.");
    else if (qx::db::singularTaken(*dbReview, single, strUnitName))
        problem = QStringLiteral("UNIT NAME - SINGULAR:  '") + single +
                  QStringLiteral("' already exists in the database.");
    if (problem.isEmpty())
        return true;
    messageBox(this, {QStringLiteral("Problem With Names:"),
                      problem + QStringLiteral("\r\nNames cannot be duplicated in the database "
                                               "without confusing the conversion\r\ncalculations, "
                                               "so please rename the unit."),
                      BoxIcon::Exclamation, BoxButtons::Ok});
    txtUnitSingle->setFocus();
    return false;
}

void frmAllconversions::cmdSaveChanges_Click() {
    if (!dbReview || !checkNamesBeforeSaving())
        return;
    const BoxAnswer answer =
        messageBox(this, {QStringLiteral("Confirmation"),
                          QStringLiteral("Are you sure you want to save these changes to '") +
                              strUnitName + QStringLiteral("'?"),
                          BoxIcon::Exclamation, BoxButtons::YesNo});
    if (answer != BoxAnswer::Yes) {
        txtUnitSingle->setFocus();
        return;
    }
    engine::Unit changes;
    changes.plural = strUnitName;
    changes.singular = txtUnitSingle->text().trimmed();
    changes.inConversion = engine::numericValue(txtInConversion->text());
    changes.inAddition = engine::storedInputAddition(changes.inConversion,
                                                     engine::numericValue(txtInAddition->text()));
    changes.outConversion = engine::numericValue(txtOutConversion->text());
    changes.outAddition = engine::numericValue(txtOutAddition->text());
    changes.primaryUnit = dbcPrimary->text();
    changes.comments = txtDefinition->toPlainText();
    auto db = openDatabase();
    const auto outcome = qx::db::saveUserUnit(db, changes);
    if (outcome.status == qx::db::SaveOutcome::SingularTaken) {
        messageBox(this, {QStringLiteral("Problem With Names:"),
                          QStringLiteral("UNIT NAME - SINGULAR:  '") + changes.singular +
                              QStringLiteral("' already exists in the database."),
                          BoxIcon::Exclamation, BoxButtons::Ok});
        return;
    }
    if (outcome.status == qx::db::SaveOutcome::NotFound) {
        messageBox(this, {kProblemWithData,
                          QStringLiteral("'") + strUnitName +
                              QStringLiteral("' is no longer among the user-entered units.  "
                                             "Nothing was saved."),
                          BoxIcon::Exclamation, BoxButtons::Ok});
        return;
    }
    booChanged = false;
    cmdSaveChanges->setEnabled(false);
    main_.unitStore().rowsWritten();
    // The rows now hold the edit: Cancel reloads it from them.
    runUserUnits();
    datPrimaryRS.results().findFirst(qx::db::sql::kFindPlural, strUnitName);
}

void frmAllconversions::cmdCancel_Click() {
    DBUnitName_Click();
}

void frmAllconversions::cmdExit_Click() {
    if (booChanged) {
        const BoxAnswer answer = messageBox(this, {QStringLiteral("Confirm Exit"),
                                                   QStringLiteral("Exit without saving changes?"),
                                                   BoxIcon::Exclamation, BoxButtons::YesNo});
        if (answer != BoxAnswer::Yes) {
            cmdSaveChanges->setFocus();
            return;
        }
    }
    close();
}

// --- The grid -------------------------------------------------------------------------

bool frmAllconversions::gridCellEditable(int row, int column) const {
    const QVariant user = gridModel_->value(row, engine::ColUser);
    const bool rowIsUser = !user.isNull() && user.toLongLong() != 0;
    const bool inClass = qx::db::compareNoCase(gridModel_->value(row, engine::ColClass).toString(),
                                               strUnitClass) == 0;
    const bool selfPair =
        qx::db::compareNoCase(gridModel_->value(row, engine::ColInput).toString(),
                              gridModel_->value(row, engine::ColOutput).toString()) == 0;
    return engine::gridCellEditable(column, booPrimaryUnit, rowIsUser, inClass, selfPair);
}

bool frmAllconversions::storeGridCell(int row, int column, const QString& text) {
    const double old = gridModel_->value(row, column).toDouble();
    switch (engine::judgeCellEdit(column, old, text)) {
    case engine::CellEdit::Unchanged:
    case engine::CellEdit::PutBack:
        return false;
    case engine::CellEdit::NotNumeric:
        messageBox(this, {kProblemWithData,
                          QStringLiteral("This is a numeric field.  Non-numeric values can't be "
                                         "entered."),
                          BoxIcon::Exclamation, BoxButtons::Ok});
        return false;
    case engine::CellEdit::ZeroFactor:
        messageBox(this,
                   {kProblemWithData, zeroFactorText(text), BoxIcon::Exclamation, BoxButtons::Ok});
        return false;
    case engine::CellEdit::Ask:
        break;
    }
    const BoxAnswer answer =
        messageBox(this, {QStringLiteral("Saving Changes to Database"),
                          QStringLiteral("Do you want to save this change to the database?"),
                          BoxIcon::Exclamation, BoxButtons::OkCancel});
    if (answer != BoxAnswer::Ok)
        return false;
    const double value = engine::numericValue(text);
    auto db = openDatabase();
    // The row and its reverse change together: the reverse stays the exact inverse.
    const auto store = qx::db::storeUserPrimaryFactor(db, gridModel_->rowid(row),
                                                      column == engine::ColAddition, value);
    if (!store.stored) {
        messageBox(this, {kProblemWithData,
                          QStringLiteral("Only User-entered data can be edited.  Nothing was "
                                         "saved."),
                          BoxIcon::Exclamation, BoxButtons::Ok});
        return false;
    }
    const QString input = gridModel_->value(row, engine::ColInput).toString();
    const QString output = gridModel_->value(row, engine::ColOutput).toString();
    gridModel_->setValue(row, column, value);
    for (int other = 0; other < gridModel_->rowCount(); ++other) {
        const QVariant user = gridModel_->value(other, engine::ColUser);
        const auto named = [&](int column, const QString& name) {
            return qx::db::compareNoCase(gridModel_->value(other, column).toString(), name) == 0;
        };
        if (!user.isNull() && user.toLongLong() != 0 && named(engine::ColInput, output) &&
            named(engine::ColOutput, input)) {
            gridModel_->setValue(other, engine::ColConversion, store.reverseConversion);
            gridModel_->setValue(other, engine::ColAddition, store.reverseAddition);
        }
    }
    // The converter reads the changed factors from its store, which reads them anew.
    main_.unitStore().rowsWritten();
    return true;
}

} // namespace qx::review
