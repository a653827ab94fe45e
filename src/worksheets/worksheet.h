#pragma once
// The conversion worksheets. `Worksheet` holds what the two have in common: the equations
// frame with its factor boxes and the inverse row, the test strip, the additional-information
// boxes and the bottom buttons; the key filters, select-on-focus, the change handling, the
// inverse relationship, RefreshWorksheet, Test Conversion, Reverse Units, the overflow
// recovery and Exit. frmAddSimple (a new class with two primary units) adds a class box and an
// output-name box; frmAddSecondary (a unit against an existing primary unit) adds the class
// and primary-unit lists. The arithmetic and texts are in engine/worksheetmath.h, the rows
// written in database/userrows.h.

#include "database/connection.h"
#include "database/error.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qx::converter {
class frmQuantix;
}

namespace qx::worksheets {

class Worksheet : public QWidget {
    Q_OBJECT
public:
    ~Worksheet() override;

    // The key filter of the factor and test boxes: sets the key code to 0 when the key is to
    // be dropped.
    void Only_Numbers(int& KeyAscii);
    // A text pasted or dropped into a factor or test box: a number replaces the box's text,
    // anything else is refused with a message.
    void pasteNumber(QLineEdit* box, const QString& text);
    // Both equation lines, the inverse-row names, the test line and the enabling rules.
    // False when a value left the double range (the lines keep their last text).
    bool RefreshWorksheet();
    void cmdTestConversion_Click();
    void cmdReverse_Click();
    void cmdExit_Click();
    virtual void cmdClear_Click() = 0;
    // Checks the factors and names, asks, stores the unit or class and clears the sheet.
    void cmdSave_Click();

    // --- Controls (objectName = member name) --------------------------------------------
    QLabel* lblEnterClass;
    QGroupBox* frmEquations;
    QLabel* lblInputName;
    QLabel* lblConversionFactors;
    QLabel* lblMultiplication;
    QLabel* lblAddition;
    QLabel* lblOutputName;
    QLineEdit* txtInputName;
    QLabel* lblTimesOne;
    QLineEdit* txtConversionMult;
    QLabel* lblPlusOne;
    QLineEdit* txtConversionAddition;
    QLabel* lblEqualsOne;
    QLabel* lblConversionEquation;
    QFrame* linEquations;
    QLabel* lblInverseQuery;
    QRadioButton* optYes;
    QRadioButton* optNo;
    QLabel* lblInverseEquation;
    QLineEdit* txtOutputInverse;
    QLabel* lblTimesTwo;
    QLineEdit* txtInverseMult;
    QLabel* lblPlusTwo;
    QLineEdit* txtInverseAdd;
    QLabel* lblEqualsTwo;
    QLineEdit* txtInputInverse;
    QFrame* shpTest;
    QPushButton* cmdTestConversion;
    QLineEdit* txtInputTest;
    QLabel* lblTestConversion;
    QPushButton* cmdReverse;
    QFrame* linAdditional;
    QLabel* lblAdditionalInformation;
    QLabel* lblInputSingular;
    QLineEdit* txtInputSingle;
    QLabel* lblInputDescription;
    QPlainTextEdit* txtInDescription;
    QLabel* lblOutputNameSingular;
    QLineEdit* txtOutputSingle;
    QLabel* lblOutputDefinition;
    QPlainTextEdit* txtOutDescription;
    QGroupBox* frmWorksheet;
    QPushButton* cmdPrimary;
    QPushButton* cmdReview;
    QPushButton* cmdHelp;
    QPushButton* cmdClear;
    QPushButton* cmdSave;
    QPushButton* cmdExit;

    // --- Worksheet state ------------------------------------------------------------------
    QString strMeasureClass;
    QString strInputUnits, strOutputUnits; // plural names (the input's lower-cased)
    QString strInputUnit, strOutputUnit;   // singular names, fixed at save time
    QString strInputComments, strOutputComments;
    double dblConversion = 0, dblAddition = 0;
    double dblInverseConversion = 0, dblInverseAddition = 0;
    double dblTestResult = 0;
    bool booReversed = false;

protected:
    Worksheet(converter::frmQuantix& main, const QString& objectName, const QString& caption);

    // Builds the shared controls; the subclass then adds its own and calls finishSetUp()
    // with the controls that differ: the class and the output unit's name (box or list),
    // which take their places in the tab order.
    void buildSharedControls();
    void finishSetUp(QWidget* classControl, QWidget* outputControl);
    // Steps down the font of captions that do not fit their places.
    void fitCaptions();
    // What differs between the worksheets.
    virtual QString classText() const = 0;      // the class box or list
    virtual QString outputNameText() const = 0; // the output-name box or primary-unit list
    virtual QString testOutputName() const = 0; // the output name in the test line
    virtual void refreshOutputSide() {}         // step 6 for the output unit's boxes
    virtual bool saveEnabled() const = 0;
    // Saving: the names and comments as they are stored; the boxes whose names are taken or
    // hold a comma painted, and the lines of the names message (empty when all is well); the
    // advice after them; the question; the rows written, false when they were not (the
    // worksheet has said why).
    virtual void fixNames() = 0;
    virtual QString nameProblems(db::Connection& connection) = 0;
    virtual QString nameAdvice() const = 0;
    virtual QString saveQuestion() const = 0;
    virtual bool store(db::Connection& connection) = 0;
    // The exact values of the four numbers as typed, where they agree with the doubles kept
    // (worksheets/exactnumbers.h).
    struct ExactNumbers exactNumbers() const;

    // Enter in `box` runs `action` (the key is consumed).
    void onEnter(QWidget* box, std::function<void()> action);
    // The 17-character limit and select-on-focus for a box.
    void limitName(QLineEdit* box);
    void selectOnFocus(QWidget* box);

    // Handlers shared by both worksheets.
    void txtInputName_Change();
    void factorChanged(QLineEdit* box);
    void chooseYes(); // select Yes and derive the inverse pair, as Clear does
    void setText(QLineEdit* box, const QString& text);
    // A name as it is checked and stored: without blanks before or after it (a name of
    // blanks only is no name).
    static QString nameText(const QLineEdit* box);
    // The multiplication (and, under No, the inverse multiplication) are factors a unit can
    // be defined by; otherwise the problem is shown, the box marked, and false returned.
    bool factorsUsable();

    // The database beside the program, opened for this handler; a failure is reported.
    std::optional<db::Connection> openDatabase();
    void reportFailure(const db::DbError& e, bool saving);
    // The names message: the problem lines followed by the worksheet's advice.
    void showNameProblems(const QString& lines, const QString& advice);
    // "Add ... to database?" Yes or No.
    bool confirm(const QString& question);
    void requestRefill();

    converter::frmQuantix& main_;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual void Form_Activate();

private:
    bool deriveInverse();
    void optYes_Toggled(bool checked);
    void tabToChosenAnswer();
    void overflowRecovery(QLineEdit* box);
    void setInverseRowEnabled(bool enabled);
    bool filterKey(QWidget* box, int code);

    void save();

    QWidget* classControl_ = nullptr;
    bool saving_ = false;
    QHash<QWidget*, std::function<void()>> enter_;
    QList<QLineEdit*> numberBoxes_;
    QList<QLineEdit*> nameBoxes_;
    QList<QWidget*> selectOnFocus_;
    bool deriving_ = false;
    bool derivedOverflow_ = false;
    bool recovering_ = false;
    bool stillOverflowing_ = false;
};

// Character count of a name as a reader counts it (letters outside the BMP count once).
int characterCount(const QString& text);

} // namespace qx::worksheets
