#include "converter/frmquantix.h"

#include "converter/accessiblenames.h"
#include "converter/desktopfit.h"
#include "converter/keypadfaces.h"
#include "converter/unitfinder.h"
#include "converter/windowopeners.h"
#include "database/datafolder.h"
#include "database/error.h"
#include "database/settings.h"
#include "database/statements.h"
#include "database/unitaliases.h"
#include "exact/stored.h"
#include "platform/boundlist.h"
#include "platform/named.h"
#include "platform/points.h"
#include "platform/resources.h"
#include "platform/twips.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>

namespace qx::converter {

using platform::BoundList;
using platform::named;
using platform::setPoints;
using platform::twipRect;

frmQuantix::frmQuantix(const QString& programDir, std::optional<qx::db::Connection> connection,
                       QWidget* parent)
    : QMainWindow(parent), programDir_(programDir),
      // The folder of the database handed over, else the one the start-up check would use.
      dataDir_(connection ? QFileInfo(connection->path()).absolutePath()
                          : qx::db::dataFolder(programDir)),
      dbConversions(std::move(connection)) {
    setObjectName(QStringLiteral("frmQuantix"));
    setWindowTitle(QStringLiteral("Quantix"));
    setWindowIcon(platform::programIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    buildControls();
    buildKeypad();
    buildMenus();
    connectHandlers();
    connectEntry();
    const auto searchUnits = [this] { return unitStore_.searchUnits(); };
    findInputUnits = new UnitFinder(dbcInputUnits, QStringLiteral("Input"), searchUnits);
    findOutputUnits = new UnitFinder(dbcOutputUnits, QStringLiteral("Output"), searchUnits);
    buildFindButtons();
    // The output list's finder when that list is in use, else the input list's.
    connect(mnuEditFindUnit, &QAction::triggered, this, [this] {
        QWidget* focus = focusWidget(); // the window's, active or not
        const bool output =
            focus && (focus == dbcOutputUnits || dbcOutputUnits->isAncestorOf(focus));
        (output ? findOutputUnits : findInputUnits)->open();
    });
    // The definition windows as entered in the table of openers (windowopeners.h).
    openInDefinitionWindow = [this] {
        if (const auto show = definitionHooks().showIn)
            show(*this);
    };
    openOutDefinitionWindow = [this] {
        if (const auto show = definitionHooks().showOut)
            show(*this);
    };
    showInDefinition = [this](QString& comments) {
        if (const auto fill = definitionHooks().fillIn)
            fill(*this, comments);
    };
    showOutDefinition = [this](QString& comments) {
        if (const auto fill = definitionHooks().fillOut)
            fill(*this, comments);
    };
    connectCommands();
    if (dbConversions)
        unitStore_.setConnection(&*dbConversions);
    connect(&unitStore_, &qx::db::UnitStore::rowsChanged, this, &frmQuantix::unitRowsChanged);
    fitToDesktop(*this);
    setUpAccessibility(*this);
}

void frmQuantix::connectHandlers() {
    dbcUnitClass->setChoiceHandler([this] { guarded([this] { dbcUnitClass_Click(); }); });
    dbcInputUnits->setChoiceHandler([this] { guarded([this] { dbcInputUnits_Click(); }); });
    dbcOutputUnits->setChoiceHandler([this] { guarded([this] { dbcOutputUnits_Click(); }); });
    connect(dbcInputUnits, &BoundList::mouseReleased, this,
            [this](int button) { guarded([this, button] { dbcInputUnits_MouseUp(button); }); });
    connect(dbcOutputUnits, &BoundList::mouseReleased, this,
            [this](int button) { guarded([this, button] { dbcOutputUnits_MouseUp(button); }); });
    connect(cmdReverse, &QPushButton::clicked, this,
            [this] { guarded([this] { cmdReverse_Click(); }); });
    connect(cmdConvert, &QPushButton::clicked, this, &frmQuantix::cmdConvert_Click);
    connect(cmdSigDigPlus, &QPushButton::clicked, this, [this] { changeDecimals(+1); });
    connect(cmdSigDigMinus, &QPushButton::clicked, this, [this] { changeDecimals(-1); });
    connect(optDecimal, &QRadioButton::clicked, this,
            [this] { optionChosen(qx::engine::OutputStyle::Decimal); });
    connect(optScientific, &QRadioButton::clicked, this,
            [this] { optionChosen(qx::engine::OutputStyle::Scientific); });
    connect(txtOutput, &QLineEdit::textChanged, this, [this] { txtOutput_Change(); });

    const std::pair<QAction*, Window> openers[] = {
        {mnuAddPrimary, Window::AddSimple},
        {mnuAddSecondary, Window::AddSecondary},
        {mnuAddReview, Window::Allconversions},
        {mnuAddHelp, Window::Conversions},
        {mnuHelpReadMe, Window::ReadMe},
        {mnuHelpSources, Window::Sources},
        {mnuHelpAdd, Window::Conversions},
        {mnuHelpDefInput, Window::InDefinition},
        {mnuHelpDefOutput, Window::OutDefinition},
        {mnuHelpDefGen, Window::GenDefinition},
        {mnuHelpAbout, Window::About},
    };
    for (const auto& [item, window] : openers)
        connect(item, &QAction::triggered, this, [this, window] { openWindow(window, *this); });
}

frmQuantix::~frmQuantix() {
    Form_Unload();
}

void frmQuantix::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(platform::tw(8685), platform::tw(4740));
    setCentralWidget(client);

    frmClass = named(new QGroupBox(client), "frmClass");
    frmClass->setGeometry(twipRect(90, 45, 2460, 1020));
    lblClass = named(new QLabel(QStringLiteral("&Measurement Class"), frmClass), "lblClass");
    lblClass->setAlignment(Qt::AlignCenter);
    setPoints(lblClass, 9.75);
    lblClass->setGeometry(twipRect(90, 180, 2280, 315));

    frmUnitSelections = named(new QGroupBox(client), "frmUnitSelections");
    frmUnitSelections->setGeometry(twipRect(2760, 45, 5865, 1020));
    lblFrom = named(new QLabel(QStringLiteral("&From:"), frmUnitSelections), "lblFrom");
    lblFrom->setGeometry(twipRect(165, 270, 1200, 285));
    setPoints(lblFrom, 9.75);
    lblTo = named(new QLabel(QStringLiteral("&To:"), frmUnitSelections), "lblTo");
    lblTo->setGeometry(twipRect(3525, 270, 1200, 285));
    setPoints(lblTo, 9.75);
    lblArrow = named(new QLabel(QStringLiteral("--------->"), frmUnitSelections), "lblArrow");
    lblArrow->setAlignment(Qt::AlignCenter);
    setPoints(lblArrow, 8.25, true);
    lblArrow->setGeometry(twipRect(2385, 600, 1125, 285));
    cmdReverse =
        named(new QPushButton(QStringLiteral("&Reverse"), frmUnitSelections), "cmdReverse");
    cmdReverse->setGeometry(twipRect(2483, 195, 885, 285));
    cmdReverse->setToolTip(QStringLiteral("Switch Input and Output units"));
    cmdReverse->setEnabled(false);

    dbcUnitClass = named(new BoundList(client), "dbcUnitClass");
    dbcUnitClass->setGeometry(twipRect(270, 615, 2055, 315));
    lblClass->setBuddy(dbcUnitClass);
    dbcInputUnits = named(new BoundList(client), "dbcInputUnits");
    dbcInputUnits->setGeometry(twipRect(2925, 615, 2205, 315));
    dbcInputUnits->setToolTip(
        QStringLiteral("Input:  Right-click for Definitions\nCtrl+F:  Find a Unit"));
    lblFrom->setBuddy(dbcInputUnits);
    dbcOutputUnits = named(new BoundList(client), "dbcOutputUnits");
    dbcOutputUnits->setGeometry(twipRect(6285, 615, 2205, 315));
    dbcOutputUnits->setToolTip(
        QStringLiteral("Output:  Right-click for Definitions\nCtrl+F:  Find a Unit"));
    lblTo->setBuddy(dbcOutputUnits);

    txtInputNumber = named(new QLineEdit(client), "txtInputNumber");
    txtInputNumber->setGeometry(twipRect(2760, 1155, 2370, 375));
    txtInputNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblInputUnits = named(new QLabel(QStringLiteral("Input"), client), "lblInputUnits");
    // Two lines of room beside the box for the longest unit names.
    lblInputUnits->setGeometry(twipRect(5160, 1155, 2100, 375));
    lblInputUnits->setWordWrap(true);
    setPoints(lblInputUnits, 9.75);
    txtOutput = named(new QLineEdit(client), "txtOutput");
    txtOutput->setGeometry(twipRect(2760, 1605, 2370, 375));
    txtOutput->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The exactness label stands at the left end of the output box, whose right-aligned
    // text keeps clear of it (the keypad leaves no room beside the box).
    lblExactness = named(new QLabel(client), "lblExactness");
    lblExactness->setGeometry(twipRect(2790, 1635, 600, 315));
    lblExactness->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setPoints(lblExactness, 8.25);
    txtOutput->setTextMargins(lblExactness->width() + 2, 0, 0, 0);
    lblOutputNumber = named(new QLabel(QStringLiteral("Output"), client), "lblOutputNumber");
    lblOutputNumber->setGeometry(twipRect(5160, 1605, 2100, 375));
    lblOutputNumber->setWordWrap(true);
    setPoints(lblOutputNumber, 9.75);

    cmdConvert = named(new QPushButton(QStringLiteral("C&onvert"), client), "cmdConvert");
    cmdConvert->setGeometry(twipRect(7275, 1185, 1335, 375));
    cmdConvert->setToolTip(QStringLiteral("Calculate Conversion"));
    cmdConvert->setDefault(true);
    cmdClear = named(new QPushButton(QStringLiteral("C&lear"), client), "cmdClear");
    cmdClear->setGeometry(twipRect(7275, 1665, 1335, 375));
    cmdClear->setToolTip(QStringLiteral("Clear Data"));
    cmdExit = named(new QPushButton(QStringLiteral("E&xit"), client), "cmdExit");
    cmdExit->setGeometry(twipRect(7275, 2145, 1335, 375));

    frmOutputStyle = named(new QGroupBox(client), "frmOutputStyle");
    frmOutputStyle->setGeometry(twipRect(7275, 2580, 1335, 885));
    optDecimal = named(new QRadioButton(QStringLiteral("&Decimal"), frmOutputStyle), "optDecimal");
    optDecimal->setGeometry(twipRect(120, 150, 1150, 300));
    optDecimal->setToolTip(QStringLiteral("Vew Results in Decimal Format"));
    optDecimal->setChecked(true);
    optScientific =
        named(new QRadioButton(QStringLiteral("&Scientific"), frmOutputStyle), "optScientific");
    optScientific->setGeometry(twipRect(120, 495, 1150, 300));
    optScientific->setToolTip(QStringLiteral("View Results in Scientific Notation"));
    buildFractionStyle();

    Frame1 = named(new QGroupBox(client), "Frame1");
    Frame1->setGeometry(twipRect(2760, 1965, 4185, 645));
    lblSigDigMinus =
        named(new QLabel(QStringLiteral("D&ecrease Decimal"), Frame1), "lblSigDigMinus");
    // Two lines where one would clip the caption in the desktop's font.
    lblSigDigMinus->setGeometry(twipRect(75, 135, 1410, 480));
    lblSigDigMinus->setWordWrap(true);
    lblSigDigMinus->setAlignment(Qt::AlignCenter);
    lblSigDigMinus->setEnabled(false);
    lblSigDigPlus = named(new QLabel(QStringLiteral("&Increase Decimal"), Frame1), "lblSigDigPlus");
    lblSigDigPlus->setGeometry(twipRect(2715, 135, 1410, 480));
    lblSigDigPlus->setWordWrap(true);
    lblSigDigPlus->setAlignment(Qt::AlignCenter);
    lblSigDigPlus->setEnabled(false);
    cmdSigDigMinus = named(new QPushButton(client), "cmdSigDigMinus");
    cmdSigDigMinus->setGeometry(twipRect(4290, 2130, 555, 435));
    cmdSigDigMinus->setToolTip(QStringLiteral("Decrease Decimal by 1"));
    cmdSigDigMinus->setIcon(decimalsFace(false));
    cmdSigDigMinus->setIconSize(QSize(32, 24));
    cmdSigDigMinus->setEnabled(false);
    cmdSigDigPlus = named(new QPushButton(client), "cmdSigDigPlus");
    cmdSigDigPlus->setGeometry(twipRect(4860, 2130, 555, 435));
    cmdSigDigPlus->setToolTip(QStringLiteral("Increase Decimal by 1"));
    cmdSigDigPlus->setIcon(decimalsFace(true));
    cmdSigDigPlus->setIconSize(QSize(32, 24));
    cmdSigDigPlus->setEnabled(false);
    lblSigDigMinus->setBuddy(cmdSigDigMinus);
    lblSigDigPlus->setBuddy(cmdSigDigPlus);

    cmdUseDefOne = named(new QPushButton(QStringLiteral("Undefined"), client), "cmdUseDefOne");
    cmdUseDefOne->setGeometry(twipRect(2760, 2685, 4185, 375));
    cmdUseDefOne->setToolTip(QStringLiteral("Use Default Conversion #1"));
    cmdUseDefTwo = named(new QPushButton(QStringLiteral("Undefined"), client), "cmdUseDefTwo");
    cmdUseDefTwo->setGeometry(twipRect(2760, 3075, 4185, 375));
    cmdUseDefTwo->setToolTip(QStringLiteral("Use Default Conversion #2"));

    lblResultBox = named(new QLabel(client), "lblResultBox");
    lblResultBox->setGeometry(twipRect(75, 3570, 4305, 1125));
    lblResultBox->setFrameShape(QFrame::Box);
    lblResultBox->setFrameShadow(QFrame::Plain);
    lblResultBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblResultBox->setAutoFillBackground(true);
    lblResultBox->setBackgroundRole(QPalette::Base);
    Line1 = named(new QFrame(client), "Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setGeometry(twipRect(90, 3998, 4245, 15));
    lblConversionFactors = named(new QLabel(client), "lblConversionFactors");
    // The factor lines may wrap into the whole area under the rule.
    lblConversionFactors->setGeometry(twipRect(90, 4020, 4260, 660));
    lblConversionFactors->setWordWrap(true);
    lblConversionFactors->setAlignment(Qt::AlignCenter);
    lblConversionFactors->hide();
    lblError = named(new QLabel(client), "lblError");
    lblError->setGeometry(twipRect(195, 4095, 4080, 480));
    lblError->setAlignment(Qt::AlignCenter);
    setPoints(lblError, 8.25, true);
    lblError->setAutoFillBackground(true);
    lblError->setBackgroundRole(QPalette::Base);
    lblError->hide();

    Frame3 = named(new QGroupBox(client), "Frame3");
    Frame3->setGeometry(twipRect(4440, 3480, 4200, 675));
    lblDefaultOne = named(new QLabel(QStringLiteral("Undefined"), Frame3), "lblDefaultOne");
    lblDefaultOne->move(platform::tw(1065), platform::tw(315) - 4);
    lblDefaultOne->resize(platform::tw(3050), platform::tw(285));
    Frame2 = named(new QGroupBox(client), "Frame2");
    Frame2->setGeometry(twipRect(4440, 4035, 4200, 660));
    lblDefaultTwo = named(new QLabel(QStringLiteral("Undefined"), Frame2), "lblDefaultTwo");
    lblDefaultTwo->move(platform::tw(1065), platform::tw(255) - 2);
    lblDefaultTwo->resize(platform::tw(3050), platform::tw(285));
    // The Save buttons lie over the left ends of the two frames.
    cmdSaveOne = named(new QPushButton(QStringLiteral("Save #1"), client), "cmdSaveOne");
    cmdSaveOne->setGeometry(twipRect(4515, 3660, 855, 435));
    cmdSaveOne->setToolTip(QStringLiteral("Save current conversion as Default #1"));
    cmdSaveOne->setEnabled(false);
    cmdSaveTwo = named(new QPushButton(QStringLiteral("Save #2"), client), "cmdSaveTwo");
    cmdSaveTwo->setGeometry(twipRect(4515, 4200, 855, 435));
    cmdSaveTwo->setToolTip(QStringLiteral("Save current conversion as Default #2"));
    cmdSaveTwo->setEnabled(false);
}

void frmQuantix::buildKeypad() {
    QWidget* client = centralWidget();
    struct Key {
        QPushButton** member;
        const char* name;
        KeyFace face;
        int left, top;
        const char* tip;
    };
    const Key keys[] = {
        {&cmdSeven, "cmdSeven", KeyFace::Seven, 180, 1170, nullptr},
        {&cmdEight, "cmdEight", KeyFace::Eight, 750, 1170, nullptr},
        {&cmdNine, "cmdNine", KeyFace::Nine, 1335, 1170, nullptr},
        {&cmdCorrect, "cmdCorrect", KeyFace::Backspace, 1905, 1170, "Delete last number in Input"},
        {&cmdFour, "cmdFour", KeyFace::Four, 180, 1750, nullptr},
        {&cmdFive, "cmdFive", KeyFace::Five, 750, 1750, nullptr},
        {&cmdSix, "cmdSix", KeyFace::Six, 1335, 1750, nullptr},
        {&cmdEPlus, "cmdEPlus", KeyFace::EPlus, 1905, 1750, "E to positive power"},
        {&cmdOne, "cmdOne", KeyFace::One, 180, 2340, nullptr},
        {&cmdTwo, "cmdTwo", KeyFace::Two, 750, 2340, nullptr},
        {&cmdThree, "cmdThree", KeyFace::Three, 1335, 2340, nullptr},
        {&cmdEMinus, "cmdEMinus", KeyFace::EMinus, 1905, 2340, "E to negative power"},
        {&cmdSlash, "cmdSlash", KeyFace::Slash, 180, 2925, nullptr},
        {&cmdZero, "cmdZero", KeyFace::Zero, 750, 2925, nullptr},
        {&cmdDecimal, "cmdDecimal", KeyFace::Point, 1335, 2925, "Decimal Point"},
        {&cmdChangeSign, "cmdChangeSign", KeyFace::ChangeSign, 1905, 2925, "Change sign of input"},
    };
    for (const Key& k : keys) {
        auto* b = named(new QPushButton(client), k.name);
        b->setGeometry(twipRect(k.left, k.top, 530, k.face == KeyFace::Point ? 525 : 530));
        b->setIcon(keyFace(k.face));
        b->setIconSize(QSize(32, 32));
        b->setFocusPolicy(Qt::NoFocus);
        if (k.tip)
            b->setToolTip(QString::fromLatin1(k.tip));
        *k.member = b;
    }
    cmdSlash->setEnabled(false);
}

void frmQuantix::buildMenus() {
    auto action = [this](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mnuFile = named(menuBar()->addMenu(QStringLiteral("&File")), "mnuFile");
    mnuFileClear = action(mnuFile, "mnuFileClear", QStringLiteral("C&lear"));
    mnuFileClearDefaults =
        action(mnuFile, "mnuFileClearDefaults", QStringLiteral("Clear &Defaults"));
    mnuFilePrint = action(mnuFile, "mnuFilePrint", QStringLiteral("&Print"));
    mnuFilePrint->setEnabled(false);
    mnuFileLine1 = separator(mnuFile, "mnuFileLine1");
    mnuFileExit = action(mnuFile, "mnuFileExit", QStringLiteral("E&xit"));

    mneEdit = named(menuBar()->addMenu(QStringLiteral("&Edit")), "mneEdit");
    mnuEditCut = action(mneEdit, "mnuEditCut", QStringLiteral("Cu&t"));
    mnuEditCut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    mnuEditCopy = action(mneEdit, "mnuEditCopy", QStringLiteral("&Copy"));
    mnuEditCopy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    mnuEditCopyOutput = action(mneEdit, "mnuEditCopyOutput", QStringLiteral("C&opy OUTPUT"));
    mnuEditCopyExact = action(mneEdit, "mnuEditCopyExact", QStringLiteral("Copy &Exact Value"));
    mnuEditCopyExact->setEnabled(false);
    mnuEditPaste = action(mneEdit, "mnuEditPaste", QStringLiteral("&Paste to INPUT"));
    mnuEditPaste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    // The finder of the unit lists, shown where people look for it, with its shortcut.
    mnuEditLine1 = separator(mneEdit, "mnuEditLine1");
    mnuEditFindUnit = action(mneEdit, "mnuEditFindUnit", QStringLiteral("&Find Unit…"));
    mnuEditFindUnit->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));

    mnuAdd = named(menuBar()->addMenu(QStringLiteral("&Add Units")), "mnuAdd");
    mnuAddPrimary =
        action(mnuAdd, "mnuAddPrimary", QStringLiteral("&Primary Conversion Worksheet"));
    mnuAddSecondary =
        action(mnuAdd, "mnuAddSecondary", QStringLiteral("S&econdary Conversion Worksheet"));
    mnuAddReview = action(mnuAdd, "mnuAddReview", QStringLiteral("&Review/Edit User Conversions"));
    mnuAddDash = separator(mnuAdd, "mnuAddDash");
    mnuAddHelp = action(mnuAdd, "mnuAddHelp", QStringLiteral("&Help With Adding Units"));

    mnuHelp = named(menuBar()->addMenu(QStringLiteral("&Help")), "mnuHelp");
    mnuHelpReadMe = action(mnuHelp, "mnuHelpReadMe", QStringLiteral("&View Read Me"));
    mnuHelpSources = action(mnuHelp, "mnuHelpSources", QStringLiteral("Sou&rces"));
    mnuHelpAdd = action(mnuHelp, "mnuHelpAdd", QStringLiteral("&Help With Adding Units"));
    mnuHelpDash = separator(mnuHelp, "mnuHelpDash");
    mnuHelpDefinitions =
        named(mnuHelp->addMenu(QStringLiteral("&Definitions")), "mnuHelpDefinitions");
    mnuHelpDefInput = action(mnuHelpDefinitions, "mnuHelpDefInput",
                             QStringLiteral("Open &Input Unit Definition Box"));
    mnuHelpDefInput->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    mnuHelpDefOutput = action(mnuHelpDefinitions, "mnuHelpDefOutput",
                              QStringLiteral("Open &Output Unit Definition Box"));
    mnuHelpDefOutput->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    mnuHelpDefGen =
        action(mnuHelpDefinitions, "mnuHelpDefGen", QStringLiteral("&General Definition Box"));
    mnuHelpDefGen->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    mnudash = separator(mnuHelp, "mnudash");
    mnuHelpAbout = action(mnuHelp, "mnuHelpAbout", QStringLiteral("&About Quantix"));
}

void frmQuantix::centreOnScreen() {
    adjustSize();
    setFixedSize(sizeHint());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
}

void frmQuantix::showEvent(QShowEvent* event) {
    if (!loaded_)
        Form_Load();
    QMainWindow::showEvent(event);
}

void frmQuantix::InitialSQLFill() {
    strAllUnitsSQL_ = qx::db::sql::kAllUnitsSelect + qx::db::sql::kAllUnitsOrder;
}

} // namespace qx::converter
