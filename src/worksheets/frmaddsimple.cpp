#include "worksheets/frmaddsimple.h"

#include "converter/frmquantix.h"
#include "converter/windowopeners.h"
#include "database/exactvalues.h"
#include "database/nocase.h"
#include "database/userrows.h"
#include "engine/names.h"
#include "platform/problemmark.h"
#include "platform/twips.h"
#include "worksheets/accessiblenames.h"
#include "worksheets/exactnumbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qx::worksheets {

using platform::twipRect;

namespace {

const QString kAdvice = QStringLiteral(
    "Names cannot be duplicated in the database without confusing the conversion\n"
    "calculations, so please rename the highlighted items.  If you wish to build\n"
    "a secondary conversion off an existing primary conversion, please do so on the\n"
    "'Secondary Conversion' worksheet.");

QString takenLine(const QString& lead, const QString& name) {
    return lead + name + QStringLiteral("' already exists in the database.\n");
}

QString commaLine(const QString& lead, const QString& name) {
    return lead + name + QStringLiteral("' cannot hold a comma.\n");
}

} // namespace

frmAddSimple::frmAddSimple(converter::frmQuantix& main)
    : Worksheet(main, QStringLiteral("frmAddSimple"),
                QStringLiteral("Add Primary Conversion Worksheet")) {
    buildSharedControls();
    txtMeasureClass = new QLineEdit(this);
    txtMeasureClass->setObjectName(QStringLiteral("txtMeasureClass"));
    txtMeasureClass->setGeometry(twipRect(5775, 105, 3045, 315));
    txtMeasureClass->setToolTip(QStringLiteral("Create a Measurement Class"));
    txtOutputName = new QLineEdit(this);
    txtOutputName->setObjectName(QStringLiteral("txtOutputName"));
    txtOutputName->setGeometry(twipRect(6885, 1260, 1770, 315));
    txtOutputName->setToolTip(QStringLiteral("Enter a new measurement unit"));
    lblEnterClass->setBuddy(txtMeasureClass);
    lblOutputName->setBuddy(txtOutputName);

    finishSetUp(txtMeasureClass, txtOutputName);
    for (QWidget* w : std::initializer_list<QWidget*>{txtMeasureClass, txtOutputName,
                                                      txtOutputSingle, txtOutDescription})
        selectOnFocus(w);
    limitName(txtOutputName);
    limitName(txtOutputSingle);
    onEnter(txtConversionAddition, [this] { txtOutputName->setFocus(); });
    onEnter(txtOutputName, [this] { optYes->setFocus(); });
    onEnter(txtOutputSingle, [this] { txtOutDescription->setFocus(); });

    connect(txtMeasureClass, &QLineEdit::textChanged, this, [this] { txtMeasureClass_Change(); });
    connect(txtOutputName, &QLineEdit::textChanged, this, [this] { txtOutputName_Change(); });
    connect(cmdPrimary, &QPushButton::clicked, this,
            [this] { converter::openWindow(converter::Window::AddSecondary, main_); });
    Form_Load();
    setUpAccessibility(*this, txtMeasureClass, txtOutputName, true);
}

void frmAddSimple::Form_Load() {
    txtConversionAddition->setText(QStringLiteral("0"));
    for (QLineEdit* b :
         {txtConversionMult, txtInputName, txtOutputName, txtMeasureClass, txtInputTest})
        b->clear();
    txtInDescription->clear();
    txtOutDescription->clear();
    booReversed = false;
    RefreshWorksheet();
}

QString frmAddSimple::classText() const {
    return txtMeasureClass->text();
}

QString frmAddSimple::outputNameText() const {
    return txtOutputName->text();
}

QString frmAddSimple::testOutputName() const {
    return strOutputUnits;
}

void frmAddSimple::refreshOutputSide() {
    const bool named = !txtOutputName->text().isEmpty();
    txtOutputSingle->setEnabled(named);
    txtOutDescription->setEnabled(named);
}

bool frmAddSimple::saveEnabled() const {
    return !nameText(txtMeasureClass).isEmpty() && !nameText(txtInputName).isEmpty() &&
           !nameText(txtOutputName).isEmpty() && !txtConversionMult->text().isEmpty() &&
           !txtInverseMult->text().isEmpty() && !txtOutputInverse->text().isEmpty();
}

void frmAddSimple::txtMeasureClass_Change() {
    platform::clearMark(txtMeasureClass);
    strMeasureClass = nameText(txtMeasureClass);
    RefreshWorksheet();
}

void frmAddSimple::txtOutputName_Change() {
    platform::clearMark(txtOutputName);
    strOutputUnits = nameText(txtOutputName).toLower();
    txtOutputSingle->setText(strOutputUnits);
    RefreshWorksheet();
}

void frmAddSimple::fixNames() {
    const QString inputSingle = nameText(txtInputSingle);
    const QString outputSingle = nameText(txtOutputSingle);
    strInputUnit = inputSingle.isEmpty() ? strInputUnits : inputSingle;
    strOutputUnit = outputSingle.isEmpty() ? strOutputUnits : outputSingle;
    const auto definition = [](const QPlainTextEdit* box, const QString& plural) {
        const QString text = box->toPlainText();
        return text.isEmpty() ? QStringLiteral("No definition for '") + plural +
                                    QStringLiteral("' has been entered.")
                              : text;
    };
    strInputComments = definition(txtInDescription, strInputUnits);
    strOutputComments = definition(txtOutDescription, strOutputUnits);
}

QString frmAddSimple::nameProblems(db::Connection& c) {
    QString lines;
    const auto mark = [&lines](QWidget* box, const QString& line) {
        platform::markYellow(box);
        lines += line;
    };
    const QString inPlural = QStringLiteral("INPUT UNIT NAME:  '");
    const QString outPlural = QStringLiteral("OUTPUT UNIT NAME:  '");
    const QString inSingular = QStringLiteral("INPUT UNIT NAME - SINGULAR:  '");
    const QString outSingular = QStringLiteral("OUTPUT UNIT NAME - SINGULAR:  '");
    const QString cls = QStringLiteral("MEASUREMENT CLASS:  '");
    const db::NewClassCheck check = db::checkNewClass(c, newClass());
    if (check.firstPluralTaken)
        mark(txtInputName, takenLine(inPlural, strInputUnits));
    if (check.secondPluralTaken)
        mark(txtOutputName, takenLine(outPlural, strOutputUnits));
    if (check.firstSingularTaken)
        mark(txtInputSingle, takenLine(inSingular, strInputUnit));
    if (check.secondSingularTaken)
        mark(txtOutputSingle, takenLine(outSingular, strOutputUnit));
    if (check.classTaken)
        mark(txtMeasureClass, takenLine(cls, strMeasureClass));
    if (check.samePlurals) {
        platform::markYellow(txtOutputName);
        mark(txtInputName, QStringLiteral("INPUT UNIT NAME = OUTPUT UNIT NAME:  They need to be "
                                          "different.\n"));
    } else if (check.sameSingulars) {
        // The two new units would share one singular name.
        platform::markYellow(txtOutputSingle);
        mark(txtInputSingle, QStringLiteral("INPUT UNIT NAME - SINGULAR = OUTPUT UNIT NAME - "
                                            "SINGULAR:  They need to be different.\n"));
    }
    // The converter finds a primary conversion by class + input + output run together: a key
    // that a row already holds ("Lengthfee" + "tmeter" + "s" is "Length" + "feet" +
    // "meters"), or one key for both directions, would convert with the wrong factor.
    const auto& collision = check.collision;
    if (!collision.key.isEmpty()) {
        platform::markYellow(txtMeasureClass);
        platform::markYellow(txtOutputName);
        mark(txtInputName,
             QStringLiteral("CONVERSION NAME:  '") + collision.key +
                 (collision.bothDirections
                      ? QStringLiteral("' (class and unit names run together) would name "
                                       "both directions.\n")
                      : QStringLiteral("' (class and unit names run together) already "
                                       "exists in the database.\n")));
    }
    // Names are fields of the saved-defaults file, which splits its line at commas.
    const std::pair<QWidget*, std::pair<QString, QString>> named[] = {
        {txtInputName, {inPlural, strInputUnits}},
        {txtOutputName, {outPlural, strOutputUnits}},
        {txtInputSingle, {inSingular, strInputUnit}},
        {txtOutputSingle, {outSingular, strOutputUnit}},
        {txtMeasureClass, {cls, strMeasureClass}},
    };
    for (const auto& [box, lead] : named)
        if (db::holdsComma(lead.second))
            mark(box, commaLine(lead.first, lead.second));
    return lines;
}

QString frmAddSimple::nameAdvice() const {
    return kAdvice;
}

QString frmAddSimple::saveQuestion() const {
    return QStringLiteral("Add Primary Conversion to database?");
}

engine::NewClass frmAddSimple::newClass() const {
    engine::NewClass added;
    added.cls = strMeasureClass;
    added.first.plural = strInputUnits;
    added.first.singular = strInputUnit;
    added.first.comments = strInputComments;
    added.second.plural = strOutputUnits;
    added.second.singular = strOutputUnit;
    added.second.comments = strOutputComments;
    added.forward = {dblConversion, dblAddition};
    added.reverse = {dblInverseConversion, dblInverseAddition};
    return added;
}

bool frmAddSimple::store(db::Connection& connection) {
    if (db::addClass(connection, newClass()) == db::AddOutcome::Added) {
        namespace f = db::field;
        const ExactNumbers n = exactNumbers();
        const std::optional<exact::Real> one = exact::Real(1), zero = exact::Real(0);
        const QString c = engine::storedName(strMeasureClass),
                      in = engine::storedName(strInputUnits),
                      out = engine::storedName(strOutputUnits);
        for (const QString& unit : {in, out}) {
            keepExact(connection, unit, f::kInputConversion, one, 1);
            keepExact(connection, unit, f::kInputAddition, zero, 0);
            keepExact(connection, unit, f::kOutputConversion, one, 1);
            keepExact(connection, unit, f::kOutputAddition, zero, 0);
        }
        struct Pair {
            QString key;
            std::optional<exact::Real> factor, addition;
            double storedFactor, storedAddition;
        };
        for (const Pair& p :
             {Pair{c + in + out, n.conversion, n.addition, dblConversion, dblAddition},
              Pair{c + out + in, n.inverseConversion, n.inverseAddition, dblInverseConversion,
                   dblInverseAddition},
              Pair{c + in + in, one, zero, 1, 0}, Pair{c + out + out, one, zero, 1, 0}}) {
            if (!p.factor || !p.addition)
                continue; // a conversion is exact with all its numbers or not at all
            keepExact(connection, p.key, f::kConversion, p.factor, p.storedFactor);
            keepExact(connection, p.key, f::kAddition, p.addition, p.storedAddition);
            keepExact(connection, p.key, f::kScale, one, 1);
            keepExact(connection, p.key, f::kReverseScale, one, 1);
        }
        return true;
    }
    // Taken since the check (another window or copy of the program): say which.
    showNameProblems(nameProblems(connection), kAdvice);
    return false;
}

void frmAddSimple::cmdClear_Click() {
    txtConversionAddition->setText(QStringLiteral("0"));
    txtInverseAdd->setText(QStringLiteral("0"));
    for (QLineEdit* b :
         {txtConversionMult, txtInputName, txtOutputName, txtMeasureClass, txtInputTest,
          txtInverseMult, txtOutputInverse, txtInputSingle, txtOutputSingle})
        b->clear();
    txtInDescription->clear();
    txtOutDescription->clear();
    strMeasureClass.clear();
    strInputUnits.clear();
    strOutputUnits.clear();
    strInputUnit.clear();
    strOutputUnit.clear();
    strInputComments.clear();
    strOutputComments.clear();
    txtMeasureClass->setFocus();
    chooseYes();
    RefreshWorksheet();
}

} // namespace qx::worksheets
