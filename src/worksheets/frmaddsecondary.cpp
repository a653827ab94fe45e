#include "worksheets/frmaddsecondary.h"

#include "converter/frmquantix.h"
#include "converter/windowopeners.h"
#include "database/exactvalues.h"
#include "database/nocase.h"
#include "database/programdatabase.h"
#include "database/settings.h"
#include "database/statements.h"
#include "database/userrows.h"
#include "engine/worksheetmath.h"
#include "platform/boundlist.h"
#include "platform/messagebox.h"
#include "platform/problemmark.h"
#include "platform/twips.h"
#include "worksheets/accessiblenames.h"
#include "worksheets/exactnumbers.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace qx::worksheets {

using platform::twipRect;

namespace {

const QString kAdvice =
    QStringLiteral("Names cannot be duplicated in the database without confusing the conversion\n"
                   "calculations, so please rename the highlighted items.  If you wish to build\n"
                   "a new Primary conversion, please do so on the 'Primary Conversion' worksheet.");

} // namespace

frmAddSecondary::frmAddSecondary(converter::frmQuantix& main)
    : Worksheet(main, QStringLiteral("frmAddSecondary"),
                QStringLiteral("Add Secondary Conversion Worksheet")) {
    buildSharedControls();
    dbcMeasureClass = new platform::BoundList(this);
    dbcMeasureClass->setObjectName(QStringLiteral("dbcMeasureClass"));
    dbcMeasureClass->setGeometry(twipRect(5790, 90, 3045, 315));
    dbcMeasureClass->setToolTip(QStringLiteral("List of existing measurement classes"));
    dbcOutputName = new platform::BoundList(this);
    dbcOutputName->setObjectName(QStringLiteral("dbcOutputName"));
    dbcOutputName->setGeometry(twipRect(6900, 1275, 1770, 315));
    dbcOutputName->setToolTip(
        QStringLiteral("List of existing primary units per measurement class"));
    lblEnterClass->setBuddy(dbcMeasureClass);
    lblOutputName->setBuddy(dbcOutputName);
    setCaptions();

    finishSetUp(dbcMeasureClass, dbcOutputName);
    onEnter(txtConversionAddition, [this] { dbcOutputName->setFocus(); });

    datClass.setStatement(db::sql::kDistinctPrimaryClasses);
    datPrimary.setStatement(db::sql::kDistinctPrimaryInputs);
    dbcMeasureClass->bind(&datClass, QStringLiteral("class"));
    dbcOutputName->bind(&datPrimary, QStringLiteral("input"));
    dbcMeasureClass->setChoiceHandler([this] { dbcMeasureClass_Click(); });
    dbcOutputName->setChoiceHandler([this] { dbcOutputName_Click(); });

    connect(cmdPrimary, &QPushButton::clicked, this,
            [this] { converter::openWindow(converter::Window::AddSimple, main_); });
    Form_Load();
    setUpAccessibility(*this, dbcMeasureClass, dbcOutputName, false);
}

void frmAddSecondary::setCaptions() {
    const QString secondaryTip = QStringLiteral("User-entered measurement unit");
    const QString multTip =
        QStringLiteral("Multiplicative Conversion from Secondary Unit to Primary Unit");
    const QString addTip = QStringLiteral(
        "Additive Conversion (in Primary Units) from Secondary Unit to Primary Unit");
    const QString listTip = QStringLiteral("List of existing primary units per measurement class");
    lblInputName->setText(QStringLiteral("Secondary Un&it Name (Plural)"));
    lblInputName->setToolTip(secondaryTip);
    lblMultiplication->setToolTip(multTip);
    lblAddition->setText(QStringLiteral("&Addition (in Primary Units)"));
    lblAddition->setToolTip(addTip);
    lblAddition->setGeometry(twipRect(4680, 990, 1800, 195));
    lblOutputName->setText(QStringLiteral("&Primary Unit Name"));
    lblOutputName->setToolTip(listTip);
    txtInputName->setToolTip(secondaryTip);
    txtInputName->setGeometry(twipRect(270, 1275, 1770, 315));
    txtConversionMult->setToolTip(multTip);
    txtConversionMult->setGeometry(twipRect(2310, 1275, 1995, 315));
    txtConversionAddition->setToolTip(addTip);
    txtConversionAddition->setGeometry(twipRect(4605, 1275, 1995, 315));
    lblConversionEquation->setToolTip(
        QStringLiteral("Conversion Equation from Secondary Unit to Primary Unit"));
    lblInverseEquation->setToolTip(
        QStringLiteral("Conversion Equation from Primary Unit to Secondary Unit"));
    txtOutputInverse->setToolTip(QStringLiteral("Primary Conversion Unit"));
    txtInverseMult->setToolTip(
        QStringLiteral("Multiplicative Conversion from Primary Unit to Secondary Unit"));
    txtInverseAdd->setToolTip(QStringLiteral(
        "Additive Conversion (in Secondary Units) from Primary Unit to Secondary Unit"));
    txtInputInverse->setToolTip(secondaryTip);
    cmdReverse->setToolTip(
        QStringLiteral("Switch Primary and Secondary units to test inverse equation"));
    lblInputSingular->setText(QStringLiteral("Secondary &Unit Name - Singular:"));
    lblInputSingular->setToolTip(QStringLiteral("Singular version of user-entered unit"));
    lblInputSingular->setGeometry(twipRect(105, 4860, 2310, 195));
    txtInputSingle->setToolTip(QStringLiteral("Singular version of user-entered unit"));
    lblInputDescription->setText(QStringLiteral("Secondary Unit De&finition"));
    lblInputDescription->setToolTip(QStringLiteral("Definition of user-entered unit"));
    lblInputDescription->setGeometry(twipRect(2580, 4860, 1800, 195));
    txtInDescription->setToolTip(QStringLiteral("Definition of user-entered unit"));
    lblOutputNameSingular->setText(QStringLiteral("Primary Unit Name - Singular:"));
    lblOutputNameSingular->setToolTip(QStringLiteral("Singular version of Primary Unit"));
    lblOutputNameSingular->setGeometry(twipRect(105, 5850, 2055, 195));
    lblOutputNameSingular->setBuddy(nullptr);
    txtOutputSingle->setToolTip(QStringLiteral("Singular version of Primary Unit"));
    txtOutputSingle->setGeometry(twipRect(105, 6105, 1965, 330));
    txtOutputSingle->setReadOnly(true);
    lblOutputDefinition->setText(QStringLiteral("Primary Unit Definition"));
    lblOutputDefinition->setToolTip(QStringLiteral("Definition of Primary Unit"));
    lblOutputDefinition->setGeometry(twipRect(2580, 5865, 1545, 195));
    lblOutputDefinition->setBuddy(nullptr);
    txtOutDescription->setToolTip(QStringLiteral("Definition of Primary Unit"));
    txtOutDescription->setReadOnly(true);
    cmdPrimary->setText(QStringLiteral("Primary &Conversion"));
    cmdPrimary->setToolTip(QStringLiteral("Open Primary Conversion worksheet"));
    cmdExit->setToolTip(QStringLiteral("Exit Secondary Conversion worksheet"));
}

void frmAddSecondary::Form_Load() {
    try {
        connection_ = db::openProgramDatabase(main_.programDir(), main_.dataDir());
        datClass.setConnection(&*connection_);
        datPrimary.setConnection(&*connection_);
        readLists();
    } catch (const db::DbError& e) {
        reportFailure(e, false);
    }
    txtConversionAddition->setText(QStringLiteral("0"));
    for (QLineEdit* b : {txtConversionMult, txtInputName, txtInputTest, txtOutputSingle})
        b->clear();
    txtInDescription->clear();
    txtOutDescription->clear();
    booReversed = false;
    RefreshWorksheet();
}

void frmAddSecondary::readLists() {
    if (!connection_)
        return;
    rsPrimaryClasses = connection_->query(db::sql::kPrimaryClassAndInput);
    rsPrimaryUnits = connection_->query(db::sql::kPrimaryUnitsWithDefinitions);
    const QString cls = dbcMeasureClass->text();
    const QString unit = dbcOutputName->text();
    datClass.refresh();
    datPrimary.refresh();
    dbcMeasureClass->refill();
    dbcOutputName->refill();
    dbcMeasureClass->setTextQuietly(cls);
    dbcOutputName->setTextQuietly(unit);
}

void frmAddSecondary::Form_Activate() {
    Worksheet::Form_Activate();
    // Classes and primary units added meanwhile (on the primary worksheet, or by another copy
    // of the program) appear; those removed meanwhile disappear.
    try {
        readLists();
    } catch (const db::DbError& e) {
        reportFailure(e, false);
    }
    RefreshWorksheet();
}

QString frmAddSecondary::classText() const {
    return dbcMeasureClass->text();
}

QString frmAddSecondary::outputNameText() const {
    return dbcOutputName->text();
}

QString frmAddSecondary::testOutputName() const {
    return strPrimaryLowered;
}

bool frmAddSecondary::saveEnabled() const {
    return !dbcOutputName->text().isEmpty() && !dbcMeasureClass->text().isEmpty() &&
           !nameText(txtInputName).isEmpty() && !txtConversionMult->text().isEmpty() &&
           !txtInverseMult->text().isEmpty() && !txtOutputInverse->text().isEmpty();
}

void frmAddSecondary::dbcMeasureClass_Click() {
    const QString cls = dbcMeasureClass->text();
    if (!cls.isEmpty() && connection_) {
        try {
            strMeasureClass = cls;
            datPrimary.setStatement(db::sql::kPrimaryUnitsOfClass, {cls});
            datPrimary.refresh();
            dbcOutputName->refill();
            // While a picked primary unit fills in its class, that pick shows the unit again.
            if (!pickingUnit_) {
                const bool keep =
                    !strOutputUnits.isEmpty() && db::compareNoCase(chosenClass_, cls) == 0;
                if (keep) {
                    dbcOutputName->setTextAndChoose(strOutputUnits);
                } else if (rsPrimaryUnits.findFirst(QStringLiteral("class"), cls)) {
                    dbcOutputName->setTextAndChoose(
                        rsPrimaryUnits.text(QStringLiteral("primary unit")));
                }
            }
        } catch (const db::DbError& e) {
            reportFailure(e, false);
        }
    }
    RefreshWorksheet();
}

void frmAddSecondary::dbcOutputName_Click() {
    const QString name = dbcOutputName->text();
    if (!name.isEmpty()) {
        try {
            strOutputUnits = name;
            strPrimaryLowered = name.toLower();
            txtOutputInverse->setText(name);
            QString cls;
            if (rsPrimaryClasses.findFirst(QStringLiteral("input"), name))
                cls = rsPrimaryClasses.text(QStringLiteral("class"));
            chosenClass_ = cls;
            if (dbcMeasureClass->text().isEmpty() && !cls.isEmpty()) {
                pickingUnit_ = true;
                const auto done = qScopeGuard([this] { pickingUnit_ = false; });
                dbcMeasureClass->setTextAndChoose(cls);
                dbcOutputName->setTextQuietly(name);
            }
            strMeasureClass = cls;
            if (rsPrimaryUnits.findFirst(QStringLiteral("primary unit"), name)) {
                txtOutputSingle->setText(rsPrimaryUnits.text(QStringLiteral("input unit")));
                txtOutDescription->setPlainText(rsPrimaryUnits.text(QStringLiteral("comments")));
            } else {
                txtOutputSingle->setText(name);
                txtOutDescription->setPlainText(
                    QStringLiteral("Record for '") + name +
                    QStringLiteral("' is missing from the Measurement Unit database.  Conversion "
                                   "Factors still exist, however, so secondary units can still "
                                   "be converted to it."));
            }
        } catch (const db::DbError& e) {
            reportFailure(e, false);
        }
    }
    RefreshWorksheet();
}

QString frmAddSecondary::nameProblems(db::Connection& c) {
    QString lines;
    const auto mark = [&lines](QWidget* box, const QString& line) {
        platform::markYellow(box);
        lines += line;
    };
    const QString inPlural = QStringLiteral("INPUT UNIT NAME:  '");
    const QString inSingular = QStringLiteral("INPUT UNIT NAME - SINGULAR:  '");
    const QString exists = QStringLiteral("' already exists in the database.\n");
    const QString comma = QStringLiteral("' cannot hold a comma.\n");
    const db::NewUnitCheck check = db::checkNewUnit(c, newUnit());
    if (check.pluralTaken)
        mark(txtInputName, inPlural + strInputUnits + exists);
    if (check.singularTaken)
        mark(txtInputSingle, inSingular + strInputUnit + exists);
    if (db::compareNoCase(strOutputUnits, strInputUnits) == 0)
        mark(txtInputName, QStringLiteral("INPUT UNIT NAME = OUTPUT UNIT NAME:  They need to be "
                                          "different.\n"));
    if (db::holdsComma(strInputUnits))
        mark(txtInputName, inPlural + strInputUnits + comma);
    if (db::holdsComma(strInputUnit))
        mark(txtInputSingle, inSingular + strInputUnit + comma);
    return lines;
}

void frmAddSecondary::fixNames() {
    const QString single = nameText(txtInputSingle);
    strInputUnit = single.isEmpty() ? strInputUnits : single;
    const QString definition = txtInDescription->toPlainText();
    strInputComments = definition.isEmpty()
                           ? QStringLiteral("No definition for '") + strInputUnits +
                                 QStringLiteral("' has been entered.")
                           : definition;
}

QString frmAddSecondary::nameAdvice() const {
    return kAdvice;
}

QString frmAddSecondary::saveQuestion() const {
    return QStringLiteral("Add '") + strInputUnits + QStringLiteral("' to database?");
}

engine::Unit frmAddSecondary::newUnit() const {
    engine::Unit row;
    row.plural = strInputUnits;
    row.singular = strInputUnit;
    // The worksheet reads value x multiplication + addition = primary units; the row holds the
    // addition the converter adds before the factor.
    row.inConversion = dblConversion;
    row.inAddition = engine::storedInputAddition(dblConversion, dblAddition);
    row.outConversion = dblInverseConversion;
    row.outAddition = dblInverseAddition;
    row.primaryUnit = strOutputUnits;
    row.cls = strMeasureClass;
    row.comments = strInputComments;
    return row;
}

bool frmAddSecondary::store(db::Connection& connection) {
    const engine::Unit row = newUnit();
    switch (db::addUnit(connection, row)) {
    case db::AddOutcome::Added: {
        namespace f = db::field;
        const ExactNumbers n = exactNumbers();
        keepExact(connection, row.plural, f::kInputConversion, n.conversion, row.inConversion);
        if (n.conversion && n.addition && !n.conversion->isZero())
            keepExact(connection, row.plural, f::kInputAddition, *n.addition / *n.conversion,
                      row.inAddition);
        keepExact(connection, row.plural, f::kOutputConversion, n.inverseConversion,
                  row.outConversion);
        keepExact(connection, row.plural, f::kOutputAddition, n.inverseAddition, row.outAddition);
        return true;
    }
    case db::AddOutcome::NamesTaken:
        showNameProblems(nameProblems(connection), kAdvice);
        return false;
    case db::AddOutcome::PrimaryMissing:
        platform::messageBox(
            this,
            {QStringLiteral("Problem With Data"),
             QStringLiteral("'") + strOutputUnits +
                 QStringLiteral("' is no longer a primary unit of the class '") + strMeasureClass +
                 QStringLiteral("'.  Nothing was added; please pick a primary unit "
                                "again."),
             platform::BoxIcon::Exclamation, platform::BoxButtons::Ok});
        Form_Activate();
        return false;
    }
    return false;
}

void frmAddSecondary::cmdClear_Click() {
    if (connection_) {
        try {
            datPrimary.setStatement(db::sql::kDistinctPrimaryInputs);
            datPrimary.refresh();
            dbcOutputName->refill();
        } catch (const db::DbError& e) {
            reportFailure(e, false);
        }
    }
    chooseYes();
    txtConversionAddition->setText(QStringLiteral("0"));
    txtInverseAdd->setText(QStringLiteral("0"));
    for (QLineEdit* b : {txtConversionMult, txtInverseMult, txtInputName, txtInputTest,
                         txtOutputInverse, txtInputSingle, txtOutputSingle})
        b->clear();
    txtInDescription->clear();
    txtOutDescription->clear();
    dbcMeasureClass->setFocus();
    dbcMeasureClass->setTextQuietly(QString());
    dbcOutputName->setTextQuietly(QString());
    strMeasureClass.clear();
    strInputUnits.clear();
    strOutputUnits.clear();
    strInputUnit.clear();
    strInputComments.clear();
    RefreshWorksheet();
}

} // namespace qx::worksheets
