// The review window's controls, its load and activation, its queries and the empty state.
// Editing is in frmallconversions_edit.cpp, deleting in frmallconversions_delete.cpp.

#include "review/frmallconversions.h"

#include "converter/frmquantix.h"
#include "converter/windowopeners.h"
#include "database/error.h"
#include "database/programdatabase.h"
#include "database/settings.h"
#include "database/statements.h"
#include "database/userconversions.h"
#include "engine/numbertext.h"
#include "engine/unitedits.h"
#include "platform/boundlist.h"
#include "platform/fittext.h"
#include "platform/messagebox.h"
#include "platform/named.h"
#include "platform/resources.h"
#include "platform/twips.h"
#include "review/accessiblenames.h"
#include "review/primarygridmodel.h"
#include "review/unitnamelist.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace qx::review {

using platform::BoundList;
using platform::named;
using platform::tw;
using platform::twipRect;
namespace sql = qx::db::sql;

namespace {

// The component named in the message of a failure of the database.
const QString kProblemSource = QStringLiteral("Quantix database");

} // namespace

frmAllconversions::frmAllconversions(qx::converter::frmQuantix& main)
    : QWidget(&main, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      main_(main) {
    setObjectName(QStringLiteral("frmAllconversions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Review/Edit User Conversions"));
    setWindowIcon(platform::programIcon());
    setFixedSize(tw(8775), tw(5280));
    // The controls are laid out for the desktop's sans font at 8 points.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);
    move(tw(1095), tw(330));

    gridModel_ = new PrimaryGridModel(datPrimaryConv, this);
    buildControls();
    connectHandlers();
    guarded([this] { Form_Load(); });
    if (!dbReview) // the database could not be opened: the message is out, show nothing
        Show_None_Entered();
    setUpAccessibility(*this);
}

frmAllconversions::~frmAllconversions() = default;

void frmAllconversions::buildControls() {
    auto label = [this](const char* name, const QString& text, QRect place,
                        const QString& tip = {}) {
        auto* l = named(new QLabel(text, this), QString::fromLatin1(name));
        l->setGeometry(place);
        l->setToolTip(tip);
        return l;
    };
    auto box = [this](const char* name, QRect place, const QString& tip) {
        auto* b = named(new QLineEdit(this), QString::fromLatin1(name));
        b->setGeometry(place);
        b->setToolTip(tip);
        return b;
    };
    auto button = [](QWidget* parent, const char* name, const QString& text, QRect place,
                     const QString& tip) {
        auto* b = named(new QPushButton(text, parent), QString::fromLatin1(name));
        b->setGeometry(place);
        b->setToolTip(tip);
        return b;
    };
    auto frame = [this](const char* name, const QString& title, QRect place) {
        auto* f = named(new QGroupBox(title, this), QString::fromLatin1(name));
        f->setGeometry(place);
        return f;
    };

    // Frames first, so that the boxes drawn over their area stay on top.
    frmSecondary = frame("frmSecondary", QStringLiteral("Secondary Conversion:"),
                         twipRect(2310, 150, 6375, 2205));
    frmPrimary =
        frame("frmPrimary", QStringLiteral("Primary Conversions for All Measurement Classes:"),
              twipRect(2310, 2445, 6375, 1965));
    for (QGroupBox* f : {frmSecondary, frmPrimary}) {
        QFont bold = f->font();
        bold.setBold(true);
        f->setFont(bold);
    }
    frmWorksheets =
        frame("frmWorksheets", QStringLiteral("Worksheets"), twipRect(90, 3195, 2130, 1215));
    frmDelete = frame("frmDelete", QStringLiteral("Delete Units"), twipRect(90, 4470, 2625, 735));

    const QString unitsTip = QStringLiteral("List of all user-defined units");
    lblLabels0 = label("lblLabels(0)", QStringLiteral("User-Defined Units:"),
                       twipRect(75, 150, 2130, 225), unitsTip);
    lblLabels0->setAlignment(Qt::AlignCenter);
    DBUnitName = named(new UnitNameList(this), QStringLiteral("DBUnitName"));
    DBUnitName->setGeometry(twipRect(90, 405, 2100, 315));
    DBUnitName->setToolTip(unitsTip);

    const QString classTip =
        QStringLiteral("Measurement Class of unit (e.g. Volume, Length, etc.)");
    lblLabels6 = label("lblLabels(6)", QStringLiteral("Measurement Class:"),
                       twipRect(90, 855, 2100, 225), classTip);
    txtMeasureClass = box("txtMeasureClass", twipRect(90, 1080, 2100, 315), classTip);
    txtMeasureClass->setReadOnly(true);

    lblHintOutline = named(new QLabel(this), QStringLiteral("lblHintOutline"));
    lblHintOutline->setGeometry(twipRect(105, 1590, 2100, 1560));
    lblHintOutline->setFrameShape(QFrame::Box);
    lblHint = label("lblHint", {}, twipRect(150, 1635, 2010, 1470));
    lblHint->setWordWrap(true);
    lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::setFittedText(lblHint,
                            QStringLiteral("HINT:  Only User-entered data can be edited.   Also, "
                                           "Primary Conversion data can only be edited if the "
                                           "Measurement Unit selected is the Primary Conversion "
                                           "Unit."),
                            8);

    // The edit boxes: each label stands above its box.
    auto pair = [&](const char* labelName, const QString& caption, const char* boxName, int left,
                    int top, const QString& tip) {
        QLabel* l = label(labelName, caption, twipRect(left, top - 240, 1935, 225), tip);
        QLineEdit* b = box(boxName, twipRect(left, top, 1935, 315), tip);
        l->setBuddy(b);
        return std::pair{l, b};
    };
    std::tie(lblUnit, txtUnitSingle) =
        pair("lblUnit", QStringLiteral("&Unit Name - Singular:"), "txtUnitSingle", 2445, 645,
             QStringLiteral("Singular version of user-entered measurement unit"));
    std::tie(lblInConv, txtInConversion) =
        pair("lblInConv", QStringLiteral("Input Conversion:"), "txtInConversion", 4545, 645,
             QStringLiteral("Multiplicative Conversion to Primary Unit"));
    std::tie(lblInAdd, txtInAddition) =
        pair("lblInAdd", QStringLiteral("Input Addition:"), "txtInAddition", 6645, 645,
             QStringLiteral("Additive Conversion to Primary Unit"));
    std::tie(lblOutConv, txtOutConversion) =
        pair("lblOutConv", QStringLiteral("Output Conversion:"), "txtOutConversion", 4545, 1290,
             QStringLiteral("Multiplicative Conversion from Primary Unit"));
    std::tie(lblOutAdd, txtOutAddition) =
        pair("lblOutAdd", QStringLiteral("Output Addition:"), "txtOutAddition", 6645, 1290,
             QStringLiteral("Additive Conversion from Primary Unit"));
    const QString primaryTip = QStringLiteral("List of Primary Units in measurement class");
    lblUSMetric = label("lblUSMetric", QStringLiteral("Primary Conversion Unit:"),
                        twipRect(2460, 1050, 2055, 225), primaryTip);
    dbcPrimary = named(new BoundList(this), QStringLiteral("dbcPrimary"));
    dbcPrimary->setGeometry(twipRect(2460, 1290, 1935, 315));
    dbcPrimary->setToolTip(primaryTip);
    dbcPrimary->bind(&datPrimaryUnits, QStringLiteral("Input"));

    const QString definitionTip = QStringLiteral("Definition of user-entered measurement unit");
    lblComments = label("lblComments", {}, twipRect(2430, 1755, 780, 225));
    platform::setFittedText(lblComments, QStringLiteral("Definition:"), 8);
    lblComments->setToolTip(definitionTip);
    txtDefinition = named(new QPlainTextEdit(this), QStringLiteral("txtDefinition"));
    txtDefinition->setGeometry(twipRect(3225, 1740, 5340, 510));
    txtDefinition->setToolTip(definitionTip);
    txtDefinition->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDefinition->setTabChangesFocus(true);

    grdDataGrid = named(new QTableView(frmPrimary), QStringLiteral("grdDataGrid"));
    QFont plain = font(); // the frame's bold caption stays in the frame
    plain.setBold(false);
    grdDataGrid->setFont(plain);
    grdDataGrid->setGeometry(twipRect(60, 255, 6255, 1650));
    grdDataGrid->setToolTip(QStringLiteral("Primary Conversion data"));
    grdDataGrid->setModel(gridModel_);
    grdDataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDataGrid->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    grdDataGrid->verticalHeader()->setDefaultSectionSize(tw(255));
    grdDataGrid->verticalHeader()->hide();
    // Room the four columns leave goes to the last one, so its caption shows whole.
    grdDataGrid->horizontalHeader()->setStretchLastSection(true);
    grdDataGrid->setWordWrap(false);

    cmdPrimary =
        button(frmWorksheets, "cmdPrimary", QStringLiteral("Primary Conversion"),
               twipRect(90, 255, 1950, 375), QStringLiteral("Open Primary Conversion worksheet"));
    cmdSecondary =
        button(frmWorksheets, "cmdSecondary", QStringLiteral("Secondary Conversion"),
               twipRect(90, 705, 1950, 375), QStringLiteral("Open Secondary Conversion worksheet"));
    cmdClear = button(frmDelete, "cmdClear", QStringLiteral("All User Units"),
                      twipRect(105, 225, 1110, 420),
                      QStringLiteral("Delete all user-entered units and primary conversions"));
    cmdDelete = button(frmDelete, "cmdDelete", engine::kUndefined, twipRect(1365, 225, 1110, 420),
                       QStringLiteral("Delete this particular user-entered unit"));
    cmdDelete->setEnabled(false);
    cmdHelp = button(this, "cmdHelp", QStringLiteral("Help"), twipRect(3120, 4695, 1215, 420),
                     QStringLiteral("Instructions for entering and editing conversions"));
    cmdSaveChanges = button(this, "cmdSaveChanges", QStringLiteral("Save Changes"),
                            twipRect(4475, 4695, 1215, 420),
                            QStringLiteral("Save edits to Secondary Conversion data"));
    cmdSaveChanges->setEnabled(false);
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), twipRect(5830, 4695, 1215, 420),
                       QStringLiteral("Cancel and clear all edits"));
    cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"), twipRect(7185, 4695, 1215, 420),
                     QStringLiteral("Exit Review"));

    // The order of the Tab key follows the window from top left to bottom right.
    QWidget* order[] = {DBUnitName,    txtMeasureClass, txtUnitSingle,    txtInConversion,
                        txtInAddition, dbcPrimary,      txtOutConversion, txtOutAddition,
                        txtDefinition, grdDataGrid,     cmdPrimary,       cmdSecondary,
                        cmdClear,      cmdDelete,       cmdHelp,          cmdSaveChanges,
                        cmdCancel,     cmdExit};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmAllconversions::connectHandlers() {
    connect(DBUnitName, &UnitNameList::keyPressing, this,
            [this] { guarded([this] { DBUnitName_Click(); }); });
    connect(DBUnitName, &UnitNameList::chosen, this,
            [this] { guarded([this] { DBUnitName_Click(); }); });
    dbcPrimary->setChoiceHandler([this] { Check_For_Changes(); });
    for (QObject* watched : std::initializer_list<QObject*>{
             txtUnitSingle, txtDefinition, txtInConversion, txtInAddition, txtOutConversion,
             txtOutAddition, dbcPrimary})
        watched->installEventFilter(this);

    gridModel_->setEditableCheck(
        [this](int row, int column) { return gridCellEditable(row, column); });
    gridModel_->setCellStore([this](int row, int column, const QString& text) {
        bool stored = false;
        storingCell_ = true;
        guarded([&] { stored = storeGridCell(row, column, text); });
        storingCell_ = false;
        // An activation put off while the cell was stored runs once the grid has closed its
        // editor, on the next turn of the event loop.
        if (std::exchange(activationPending_, false))
            QTimer::singleShot(0, this, [this] { guarded([this] { Form_Activate(); }); });
        return stored;
    });

    connect(cmdSaveChanges, &QPushButton::clicked, this,
            [this] { guarded([this] { cmdSaveChanges_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this,
            [this] { guarded([this] { cmdCancel_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this,
            [this] { guarded([this] { cmdDelete_Click(); }); });
    connect(cmdClear, &QPushButton::clicked, this,
            [this] { guarded([this] { cmdClear_Click(); }); });
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { converter::openWindow(converter::Window::Conversions, main_); });
    connect(cmdPrimary, &QPushButton::clicked, this,
            [this] { converter::openWindow(converter::Window::AddSimple, main_); });
    connect(cmdSecondary, &QPushButton::clicked, this,
            [this] { converter::openWindow(converter::Window::AddSecondary, main_); });
}

void frmAllconversions::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const qx::db::DbError& e) {
        showDatabaseProblem(kProblemSource, e.number(), e.description());
    }
}

void frmAllconversions::showDatabaseProblem(const QString& source, int number,
                                            const QString& description) {
    platform::messageBox(this, {QStringLiteral("Unexpected Problem"),
                                QStringLiteral("ERROR:  ") + source + QStringLiteral("Problem #") +
                                    QString::number(number) + QStringLiteral(".  ") + description,
                                platform::BoxIcon::Critical, platform::BoxButtons::Ok});
}

qx::db::Connection frmAllconversions::openDatabase() const {
    return qx::db::openProgramDatabase(main_.programDir(), main_.dataDir());
}

// --- Load and activation ----------------------------------------------------------------

void frmAllconversions::Form_Load() {
    dbReview.emplace(openDatabase());
    for (auto* source : {&datPrimaryRS, &datPrimaryUnits, &datPrimaryConv})
        source->setConnection(&*dbReview);
    runUserUnits();
    runAllPrimaryConversions();
    runPrimaryUnits();
    Format_Primary_Grid();
    Update_Clear_Button();
    if (datPrimaryRS.results().isEmpty())
        Show_None_Entered();
}

void frmAllconversions::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        // Losing the focus to one of the window's own message boxes is no visit to another
        // window: coming back from it is no activation.
        skipActivation_ = QApplication::activeModalWidget() != nullptr;
        return;
    }
    if (std::exchange(skipActivation_, false))
        return;
    guarded([this] { Form_Activate(); });
}

void frmAllconversions::Form_Activate() {
    // Activated inside one of a grid store's message boxes (the window manager may hand the
    // focus back while the box's own event loop runs): reading the rows again now would take
    // the row being stored, and the editor that commits it, from under the store.
    if (storingCell_) {
        activationPending_ = true;
        return;
    }
    setEditControlsEnabled(true);
    // Other windows may have added units or primary conversions since: read them again.
    // The grid keeps to the loaded unit's class while one is loaded.
    runUserUnits();
    const bool loaded = !strUnitName.isEmpty() && strUnitName != engine::kUndefined;
    if (loaded)
        runClassPrimaryConversions();
    else
        runAllPrimaryConversions();
    runPrimaryUnits();
    if (datPrimaryRS.results().isEmpty())
        Show_None_Entered();
    Format_Primary_Grid();
    Update_Clear_Button();
}

// --- Queries --------------------------------------------------------------------------

void frmAllconversions::runUserUnits() {
    if (!dbReview)
        return;
    datPrimaryRS.setStatement(sql::kUserUnitsOrdered);
    datPrimaryRS.refresh();
    const auto& r = datPrimaryRS.results();
    QStringList names;
    const int column = r.columnIndex(QStringLiteral("input units"));
    for (int row = 0; row < r.rowCount(); ++row)
        names << r.valueAt(row, column).toString();
    DBUnitName->setEntries(names);
}

void frmAllconversions::runPrimaryUnits() {
    if (!dbReview)
        return;
    datPrimaryUnits.setStatement(sql::kPrimaryUnitsOfClass, {strUnitClass});
    datPrimaryUnits.refresh();
    const QString shown = dbcPrimary->text();
    dbcPrimary->refill();
    dbcPrimary->setTextQuietly(shown);
}

void frmAllconversions::runAllPrimaryConversions() {
    if (!dbReview)
        return;
    datPrimaryConv.setStatement(sql::kPrimaryConversionsForReview);
    datPrimaryConv.refresh();
    gridModel_->reload();
}

void frmAllconversions::runClassPrimaryConversions() {
    if (!dbReview)
        return;
    datPrimaryConv.setStatement(sql::kPrimaryConversionsOfClass, {strUnitClass});
    datPrimaryConv.refresh();
    gridModel_->reload();
}

void frmAllconversions::Format_Primary_Grid() {
    const int widths[] = {1200, 1200, 1720, 1700};
    for (int column = 0; column < 4; ++column) {
        grdDataGrid->setColumnHidden(column, false);
        grdDataGrid->setColumnWidth(column, tw(widths[column]));
    }
    grdDataGrid->setColumnHidden(engine::ColClass, true);
    grdDataGrid->setColumnHidden(engine::ColUser, true);
}

void frmAllconversions::Update_Clear_Button() {
    if (!dbReview)
        return;
    const auto counts = qx::db::countUserRows(*dbReview);
    cmdClear->setEnabled(counts.units > 0 || counts.primaryConversions > 0);
}

// --- The empty state ------------------------------------------------------------------

void frmAllconversions::setEditControlsEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblUnit, lblInAdd, lblOutAdd, lblInConv, lblOutConv, lblUSMetric, lblComments,
             lblLabels0, lblLabels6, DBUnitName, dbcPrimary, txtInConversion, txtOutConversion,
             txtInAddition, txtOutAddition, txtUnitSingle, txtDefinition, txtMeasureClass})
        w->setEnabled(enabled);
}

void frmAllconversions::Show_None_Entered() {
    strUnitName = strUnitSingle = strUnitClass = strPrimaryUnit = strDefinition =
        engine::kUndefined;
    dblInConversion = dblOutConversion = dblInAddition = dblOutAddition = 0;
    cmdSaveChanges->setEnabled(false);
    cmdDelete->setEnabled(false);
    cmdDelete->setText(engine::kUndefined);
    cmdClear->setEnabled(false);
    setWindowTitle(QStringLiteral("Review User Conversions:  NONE ENTERED"));
    frmPrimary->setTitle(QStringLiteral("Primary Conversions for All Measurement Classes:"));
    booChanged = false;
    DBUnitName->setText({});
    for (QLineEdit* b : {txtInConversion, txtOutConversion, txtInAddition, txtOutAddition,
                         txtUnitSingle, txtMeasureClass})
        b->clear();
    dbcPrimary->setTextQuietly({});
    txtDefinition->clear();
    setEditControlsEnabled(false);
    runAllPrimaryConversions();
    Format_Primary_Grid();
}

} // namespace qx::review
