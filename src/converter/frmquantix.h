#pragma once
// The converter window. It owns the open conversion database, the six data sources that
// feed its lists, the unit store its unit records and primary conversions come from
// (database/unitstore.h) and the current conversion (engine/currentconversion.h), whose
// public fields below are the window's view of it. The pure arithmetic and number text live
// in src/engine; this class wires them to the controls. Other windows talk to it through its
// public members (unit record, definition-window flags) and tell its store when they wrote
// rows; the refill and clear requests follow from what the store says.

#include "database/connection.h"
#include "database/datasource.h"
#include "database/mixedunits.h"
#include "database/unitstore.h"
#include "engine/conversion.h"
#include "engine/currentconversion.h"
#include "engine/factors.h"
#include "engine/keyfilter.h"
#include "engine/mixedentry.h"
#include "engine/resultformat.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QRadioButton;
class QComboBox;
class QFrame;
class QKeyEvent;
class QCloseEvent;
class QWindow;

namespace qx::platform {
class BoundList;
}
namespace qx::exact {
class ExactCache;
}

namespace qx::converter {

class UnitFinder;

class frmQuantix : public QMainWindow {
    Q_OBJECT
    // The current conversion (engine/currentconversion.h); the window's public fields named
    // below (the unit record, the number, the primary conversion, the result, the style and
    // decimals, the factors) are its view of it.
    qx::engine::CurrentConversion conversion_;

public:
    // programDir: the folder holding the documents and settings, and conversions.mdb and
    // conv_def.txt where the user can write it (else they are in dataDir(), datafolder.h).
    // connection: an open connection to hand over (the start-up check's), or none.
    explicit frmQuantix(const QString& programDir,
                        std::optional<qx::db::Connection> connection = std::nullopt,
                        QWidget* parent = nullptr);
    ~frmQuantix() override;

    // Runs the load once (the first time the window is made visible, or directly).
    void Form_Load();
    // Reads what the load will show (the rows of the lists, the unit names, the primary
    // conversions) while the splash window waits for its tick; the load then takes these
    // rows instead of reading them again. Nothing is shown or changed.
    void Preload();
    void InitialSQLFill();

    // --- Public state read and set by the other windows ---------------------------------
    QString& strUserInputUnits = conversion_.input.unit.plural;
    QString& strUserOutputUnits = conversion_.output.unit.plural;
    QString& strUserInputUnitsSingle = conversion_.input.unit.singular;
    QString& strUserOutputUnitsSingle = conversion_.output.unit.singular;
    double& dblUserInputConversion = conversion_.input.unit.inConversion;
    double& dblUserInputAddition = conversion_.input.unit.inAddition;
    double& dblUserOutputConversion = conversion_.output.unit.outConversion;
    double& dblUserOutputAddition = conversion_.output.unit.outAddition;
    // Primary keys (USmetric).
    QString& strUserInputClass = conversion_.input.unit.primaryUnit;
    QString& strUserOutputClass = conversion_.output.unit.primaryUnit;
    // Classes, case-folded (names.h).
    QString& strUserInputMeasure = conversion_.input.measure;
    QString& strUserOutputMeasure = conversion_.output.measure;
    // Definitions.
    QString& strUserInputMemo = conversion_.input.unit.comments;
    QString& strUserOutputMemo = conversion_.output.unit.comments;
    bool bNeedsRefill = false;
    bool bNeedsClear = false;
    bool booInDefBox = false, booOutDefBox = false;
    QString strInDefinitionBox, strOutDefinitionBox;

    // --- Controls (objectName = member name) --------------------------------------------
    QGroupBox* frmClass;
    QLabel* lblClass;
    qx::platform::BoundList* dbcUnitClass;
    QGroupBox* frmUnitSelections;
    QLabel* lblFrom;
    QLabel* lblTo;
    QLabel* lblArrow;
    QPushButton* cmdReverse;
    qx::platform::BoundList* dbcInputUnits;
    qx::platform::BoundList* dbcOutputUnits;
    // Ctrl+F on a unit list: find a unit by symbol or words of its name (unitfinder.h).
    UnitFinder* findInputUnits;
    UnitFinder* findOutputUnits;
    // The small buttons above the unit lists that open their finders (frmquantix_find.cpp).
    QToolButton* cmdFindInputUnit;
    QToolButton* cmdFindOutputUnit;
    QLineEdit* txtInputNumber;
    QLabel* lblInputUnits;
    QLineEdit* txtOutput;
    // Beside the output box: "exactly" when the result shown is the exact value, "≈" when it
    // is rounded; the exact value is its tooltip (frmquantix_exact.cpp).
    QLabel* lblExactness;
    QLabel* lblOutputNumber;
    QPushButton* cmdConvert;
    QPushButton* cmdClear;
    QPushButton* cmdExit;
    QGroupBox* frmOutputStyle;
    QRadioButton* optDecimal;
    QRadioButton* optScientific;
    // The Fraction style and its denominators (frmquantix_fraction.cpp).
    QRadioButton* optFraction;
    QComboBox* cboDenominator;
    QLabel* lblResultBox;
    QFrame* Line1;
    QLabel* lblConversionFactors;
    QLabel* lblError;
    QPushButton* cmdSaveOne;
    QPushButton* cmdSaveTwo;
    QPushButton* cmdUseDefOne;
    QPushButton* cmdUseDefTwo;
    QGroupBox* Frame3;
    QLabel* lblDefaultOne;
    QGroupBox* Frame2;
    QLabel* lblDefaultTwo;
    QGroupBox* Frame1;
    QPushButton* cmdSigDigMinus;
    QPushButton* cmdSigDigPlus;
    QLabel* lblSigDigMinus;
    QLabel* lblSigDigPlus;
    // keypad
    QPushButton* cmdZero;
    QPushButton* cmdOne;
    QPushButton* cmdTwo;
    QPushButton* cmdThree;
    QPushButton* cmdFour;
    QPushButton* cmdFive;
    QPushButton* cmdSix;
    QPushButton* cmdSeven;
    QPushButton* cmdEight;
    QPushButton* cmdNine;
    QPushButton* cmdDecimal;
    QPushButton* cmdSlash;
    QPushButton* cmdEPlus;
    QPushButton* cmdEMinus;
    QPushButton* cmdChangeSign;
    QPushButton* cmdCorrect;
    // menus
    QMenu* mnuFile;
    QAction* mnuFileClear;
    QAction* mnuFileClearDefaults;
    QAction* mnuFilePrint;
    QAction* mnuFileLine1;
    QAction* mnuFileExit;
    QMenu* mneEdit;
    QAction* mnuEditCut;
    QAction* mnuEditCopy;
    QAction* mnuEditCopyOutput;
    QAction* mnuEditCopyExact;
    QAction* mnuEditPaste;
    QAction* mnuEditLine1;
    QAction* mnuEditFindUnit; // opens the finder of the unit list in use (Ctrl+F)
    QMenu* mnuAdd;
    QAction* mnuAddPrimary;
    QAction* mnuAddSecondary;
    QAction* mnuAddReview;
    QAction* mnuAddDash;
    QAction* mnuAddHelp;
    QMenu* mnuHelp;
    QAction* mnuHelpReadMe;
    QAction* mnuHelpSources;
    QAction* mnuHelpAdd;
    QAction* mnuHelpDash;
    QMenu* mnuHelpDefinitions;
    QAction* mnuHelpDefInput;
    QAction* mnuHelpDefOutput;
    QAction* mnuHelpDefGen;
    QAction* mnudash;
    QAction* mnuHelpAbout;

    // --- Data sources --------------------------------------------------------------------
    qx::db::DataSource dataClass, dataInput, dataOutput, DataInVars, DataOutVars, dataConversions;
    // The units and primary conversions of the open database (database/unitstore.h): the unit
    // records and the primary conversion are looked up there. A window that writes rows tells
    // the store, and the window's refill and clear requests follow from what the store says.
    qx::db::UnitStore& unitStore() { return unitStore_; }

    // Read-only views for tests and the other windows.
    const QString& programDir() const { return programDir_; }
    // The folder of conversions.mdb and conv_def.txt, and the database's path in it.
    const QString& dataDir() const { return dataDir_; }
    const QString& strAllUnitsSQL() const { return strAllUnitsSQL_; }
    bool isLoaded() const { return loaded_; }
    QString& strOutputStyle = conversion_.style;
    int& bytDecimals = conversion_.decimals;
    bool& booKeepDecimals = conversion_.keepDecimals;
    bool& booUserDecimals = conversion_.userDecimals;
    bool booReversing = false;
    QString& strCurrentClass = conversion_.currentClass;
    QString strDefOneClass, strDefOneInput, strDefOneOutput;
    QString strDefTwoClass, strDefTwoInput, strDefTwoOutput;
    // The output style saved with each slot ("fraction 16", "Undefined": automatic).
    QString strDefOneStyle = QStringLiteral("Undefined"), strDefTwoStyle = strDefOneStyle;

    // --- Unit records and the conversion (the chain's arithmetic is in src/engine) ------
    void Calc_In_Variables();
    void Calc_Out_Variables();
    void Calc_Primary_Conversion();
    void Calc_Factors();

    // --- Convert and result formatting -------------------------------------------------
    void cmdConvert_Click();
    void Calc_Decimals();
    void Check_Decimals();
    void Format_Output();

    // --- Unit selection ---------------------------------------------------------------
    void dbcUnitClass_Click();
    void dbcInputUnits_Click();
    void dbcOutputUnits_Click();
    void dbcInputUnits_MouseUp(int button);
    void dbcOutputUnits_MouseUp(int button);
    void cmdReverse_Click();
    // Empty one side's list text, caption and unit record (its definition stays).
    void clearInputSide();
    void clearOutputSide();
    // One side's chosen unit as the definition windows read it.
    struct ChosenUnit {
        const qx::platform::BoundList* list;
        const QString &units, &single, &measure, &memo;
    };
    ChosenUnit chosenUnit(bool input) const {
        if (input)
            return {dbcInputUnits, strUserInputUnits, strUserInputUnitsSingle, strUserInputMeasure,
                    strUserInputMemo};
        return {dbcOutputUnits, strUserOutputUnits, strUserOutputUnitsSingle, strUserOutputMeasure,
                strUserOutputMemo};
    }
    // Save #1, Save #2 and Reverse are enabled while both units of one class are chosen.
    void enablePairButtons();

    // The input-unit and output-unit definition windows. The hooks show a window and fill
    // it; they start as the real windows' (src/definitions) and tests may replace them.
    std::function<void()> openInDefinitionWindow, openOutDefinitionWindow;
    std::function<void(QString&)> showInDefinition, showOutDefinition;
    // Marks the window as following the choice and fills it, creating it hidden when it
    // does not exist. With no unit chosen the caller's comments become the window's
    // "No ... Units selected..." text; a temporary may be handed in where that is not
    // wanted back.
    void In_Definition(QString& comments);
    void In_Definition(QString&& comments) { In_Definition(comments); }
    void Out_Definition(QString& comments);
    void Out_Definition(QString&& comments) { Out_Definition(comments); }

    // State of the current conversion.
    bool booApplyingDefOne = false, booApplyingDefTwo = false;
    bool booKeepInOutput = false, booKeepOutOutput = false;
    QString strClassUnitsSQL;
    QString& strConversionName = conversion_.conversionName;
    double& dblPrimaryConversion = conversion_.primaryFactor;
    double& varPrimaryAddition = conversion_.primaryAddition;
    double& dblInputNumber = conversion_.inputNumber;
    double& dblResult = conversion_.result;
    bool booConvertError = false;
    bool booConverting = false;
    double& dblForwardFactor = conversion_.factors.forward;
    double& dblReverseFactor = conversion_.factors.reverse;
    QString& strForwardFactor = conversion_.factors.forwardText;
    QString& strReverseFactor = conversion_.factors.reverseText;
    QString& strInSingleLabel = conversion_.factors.inSingleLabel;
    QString& strOutSingleLabel = conversion_.factors.outSingleLabel;
    QString& strInPluralLabel = conversion_.factors.inPluralLabel;
    QString& strOutPluralLabel = conversion_.factors.outPluralLabel;
    QString strFactorsText;
    // The current conversion, for tests and the other windows.
    const qx::engine::CurrentConversion& conversion() const { return conversion_; }

    // The parts the input box takes while a mixed unit is the input unit ("ft, in",
    // "h:min:s"); empty for any other unit.
    QString inputPartsCaption();

    // The exact value of the result shown, as --exact prints it ("exactly 1.609344",
    // "≈ 6.28318530717958647692528676656"), empty when it is not known.
    QString exactResultText() const;

    // Menu state of the Edit items from the clipboard and the selections.
    void Edit_Menu_State();
    // The Edit menu's commands and File > Print.
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditCopyOutput_Click();
    void mnuEditCopyExact_Click();
    void mnuEditPaste_Click();
    // Paste to INPUT of a text from any road (the Edit menu and the paste keys with the
    // clipboard, the box's context menu, the middle button's selection, a drop): a number
    // replaces the input, anything else is refused with a message and the input stays.
    void pasteToInput(const QString& text);
    void mnuFilePrint_Click();
    // Saved defaults: Save #1/#2, Use default #1/#2, File > Clear Defaults.
    void cmdSaveOne_Click();
    void cmdSaveTwo_Click();
    void cmdUseDefOne_Click();
    void cmdUseDefTwo_Click();
    void mnuFileClearDefaults_Click();
    // Clear: back to the state the load left, keeping the output style, decimals and
    // defaults. Also run by the activation when another window set bNeedsClear.
    void cmdClear_Click();
    // Each time the window becomes active coming from another window of the program, or
    // with a clear or a refill pending, whatever had the focus in between. The result on
    // screen, and Print, stay while the units it was computed with are unchanged.
    void Form_Activate();
    // Exit: ends the program at once, without closing any window.
    void cmdExit_Click();
    // Closing the window: unloads every other window of the program, then closes the
    // record sets. Runs again when the window object is destroyed.
    void Form_Unload();
    // How Exit ends the program (the event loop's exit); tests replace it.
    std::function<void()> endProgram;
    // The summary panel; filled in by the conversion code.
    void Show_Summary();
    // Saved defaults: read conv_def.txt (creating it when missing) and check the slots.
    void Read_Defaults();
    void Check_Defaults();
    // Shows the two slots on their labels and Use buttons.
    void Show_Defaults();

signals:
    // The load has begun: the splash window closes.
    void loadStarted();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // One side of the conversion: its unit list and caption, the data source of its record,
    // and the members that hold that side's part of the unit record and its flags. The
    // procedures of both sides run through one implementation with the side they are for.
    struct Side {
        qx::platform::BoundList* list;
        QLabel* caption;
        QString captionText;  // "Input", "Output"
        QString noneSelected; // the definition window's text with no unit chosen
        bool input;           // which factor pair of the record belongs to this side
        qx::engine::ConversionSide& record;
        QString &units, &memo;
        const QString &defOne, &defTwo; // the unit of each saved default on this side
        bool& keepOutput;
        bool& defBox;
        QString& definitionBox;
        std::function<void()>& openDefinitionWindow;
        void (frmQuantix::*definition)(QString&);
        qx::platform::BoundList* otherList;
    };
    Side inputSide();
    Side outputSide();
    void calcVariables(const Side& side);
    void clearSide(const Side& side);
    void unitClick(const Side& side);
    void unitMouseUp(const Side& side, int button);

    // Point sizes of the labels that show unit names; long names step down from these.
    static constexpr double kUnitCaptionPoints = 9.75;
    static constexpr double kPanelPoints = 9;
    // A failure of the calculation, reported by the Convert command's message boxes.
    struct CalculationFailure {
        qx::engine::Failure failure;
    };
    void convert();
    void guarded(const std::function<void()>& handler);
    void reportFailure(qx::engine::Failure failure);
    qx::engine::OutputState outputState() const;
    void applyOutputState(const qx::engine::OutputState& state);
    void applyDecimalControls(const qx::engine::DecimalControls& controls);
    void setDecimalControlsEnabled(bool plus, bool minus);
    void changeDecimals(int delta);
    void optionChosen(qx::engine::OutputStyle style);
    // Builds optFraction and cboDenominator in the style frame (frmquantix_fraction.cpp).
    void buildFractionStyle();
    // Shows cboDenominator beside the output box while the Fraction style is chosen.
    void showDenominators(bool shown);
    // How far a fraction shown is from the result: the output box's tip and description.
    void showResidual(const qx::engine::OutputState& s);
    // The output style as a saved default writes it, and a saved style put in force.
    QString currentStyleText() const;
    void useStyle(const QString& text);
    void txtOutput_Change();
    // The exact result of the conversion just made from the number typed (frmquantix_exact.cpp),
    // and the label that says whether the output box shows it.
    void calcExactResult(const QString& typed);
    void clearExactResult();
    void Show_Exactness();
    void connectEntry();
    // Mixed units (frmquantix_mixed.cpp): a side's unit read in its parts ("feet and
    // inches"); no parts for any other unit. Read from the table Mixedunits once per change
    // of the rows.
    const qx::engine::MixedEntryRules& mixedRules(bool input);
    // The caption beside a box: the parts of a mixed input unit, else the unit's name.
    QString unitCaption(bool input, const QString& units, const QString& captionText);
    // A result shown in the output unit's parts, when it has them.
    void showMixedOutput(qx::engine::OutputState& s);
    // What a pasted text makes of the input box, by the rules of the input unit.
    qx::engine::PastedNumber pasteRule(const QString& text);
    // Reads a mixed input for Convert: false (and the problem shown) when it is not one.
    bool readMixedInput(QString* exactTyped);
    std::optional<QHash<QString, qx::db::MixedUnitParts>> mixedUnits_;
    QHash<QString, qx::engine::MixedEntryRules> mixedRules_;
    // What a mixed output shows, exactly in its first part ("45/8"), for the exactness label.
    QString mixedShownExact_;
    // The input text was last changed while a mixed unit was the input unit.
    bool inputTypedInParts_ = false;
    void setInputBox(const qx::engine::InputBox& box);
    void keypadAppend(const qx::engine::InputBox& box);
    bool txtInputNumber_KeyPress(QKeyEvent* event);
    bool txtInputNumber_Key(char16_t code); // one key code through the filter; true: consumed
    void txtInputNumber_Change();
    // The keypad buttons the input text enables, by the rules of the input unit.
    void refreshKeypad();

    // Saved defaults, clipboard and menu commands (frmquantix_defaults.cpp,
    // frmquantix_clipboard.cpp, frmquantix_menus.cpp).
    void connectCommands();
    void connectClipboard();
    bool Write_Defaults();
    // Replaces conv_def.txt with the six fields; when it cannot, says that the defaults
    // could not be `done` ("saved", "cleared") and what follows, and returns false.
    bool writeDefaultsFile(const QStringList& fields, const QString& done,
                           const QString& consequence);
    void saveDefault(int slot);
    void useDefault(int slot);
    // Every class in the class list and every unit in both unit lists, nothing chosen.
    // Clear first moves each unit list to its last unit, as its record does.
    void listEverything(bool throughLastUnit);
    void editKey(QAction* item);
    void watchFocus(QWindow* window);
    // What the result on screen was computed from: the class, both unit records and the
    // primary conversion, as text.
    QStringList resultInputs() const;
    void buildControls();
    void buildFindButtons();
    void buildKeypad();
    void buildMenus();
    void connectHandlers();
    void centreOnScreen();

    QString programDir_;
    QString dataDir_;
    std::optional<qx::db::Connection> dbConversions;
    qx::db::UnitStore unitStore_;
    // The store's rows changed: refill the lists at the next activation, and clear the choice
    // when a chosen unit is gone.
    void unitRowsChanged();
    qx::db::Results rsUnitNames;
    // The snapshot's names (engine::nameKey) with the class of the first row of each: the
    // saved defaults are checked against it at every refresh of the summary panel.
    QHash<QString, QString> unitNameClasses_;
    void setUnitNames(qx::db::Results rows);
    QString strAllUnitsSQL_;
    // Rows read by Preload(), by statement; emptied by the load.
    QHash<QString, qx::db::Results> preloaded_;
    // Where the file stood before Preload() read it; the load drops the rows when it moved.
    std::optional<qx::db::DataState> preloadState_;
    void dropStalePreload();
    qx::db::Results loadResults(const QString& sql);
    void loadSource(qx::db::DataSource& source);
    QString factorLines_;
    // The primary conversion was looked up by the running Convert (its factors need no second
    // look-up).
    bool primaryFresh_ = false;
    bool loaded_ = false;
    bool exiting_ = false;
    // True while the activation runs (a message box it shows gives the focus back: no new
    // activation), and while it chooses the lists' entries again: those choices keep the
    // output box and Print.
    bool activating_ = false;
    bool rechoosing_ = false;
    // True while the output box is given a formatted result; any other change of its text
    // (emptied, cut) disables Print.
    bool showingResult_ = false;
    // The exact result of the last conversion: its text as --exact gives it, whether that is
    // the whole value, and the value itself when rational ("num/den"), for comparing with
    // what the output box shows. Empty when not known.
    QString exactText_;
    bool exactWhole_ = false;
    QString exactRational_;
    // The exact rows of the database, read again only after it changed.
    std::unique_ptr<qx::exact::ExactCache> exactCache_;
    // When mouse movement last refreshed the Edit menu (ms of a steady clock): movement
    // refreshes it a few times a second, not at every event.
    qint64 lastMoveRefresh_ = -1;
    // Where the focus of the program was before this window got it: activation runs when
    // it comes from another (modeless) window of the program, or from anywhere when a clear
    // or refill is pending; not from a message box or the print dialog otherwise, nor from
    // another program.
    enum class LastFocus { This, OtherWindow, Dialog };
    LastFocus lastFocus_ = LastFocus::This;
};

} // namespace qx::converter
