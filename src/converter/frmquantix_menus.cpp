// Commands of the window that belong to no one feature: Clear, the activation through
// which the other windows ask for a clear or a re-read of the lists, Exit, and closing the
// window, which unloads every other window of the program.

#include "converter/frmquantix.h"
#include "database/statements.h"
#include "platform/boundlist.h"
#include "platform/fittext.h"
#include "platform/problemmark.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace qx::converter {

namespace sql = qx::db::sql;

namespace {

// The other windows, in the order closing this window unloads them.
const char* const kUnloadOrder[] = {
    "frmSources",
    "frmAbout",
    "frmReadMe",
    "frmOutDefinition",
    "frmGenDefinition",
    "frmInDefinition",
    "frmAddSimple",
    "frmAddSecondary",
    "frmAllconversions",
    "frmConversions",
    "frmLoadingConversions",
};

} // namespace

void frmQuantix::connectCommands() {
    endProgram = [] { QCoreApplication::exit(0); };
    connect(cmdSaveOne, &QPushButton::clicked, this, &frmQuantix::cmdSaveOne_Click);
    connect(cmdSaveTwo, &QPushButton::clicked, this, &frmQuantix::cmdSaveTwo_Click);
    connect(cmdUseDefOne, &QPushButton::clicked, this, &frmQuantix::cmdUseDefOne_Click);
    connect(cmdUseDefTwo, &QPushButton::clicked, this, &frmQuantix::cmdUseDefTwo_Click);
    connect(mnuFileClearDefaults, &QAction::triggered, this,
            &frmQuantix::mnuFileClearDefaults_Click);
    connect(mnuFilePrint, &QAction::triggered, this, &frmQuantix::mnuFilePrint_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmQuantix::cmdClear_Click);
    connect(mnuFileClear, &QAction::triggered, this, &frmQuantix::cmdClear_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmQuantix::cmdExit_Click);
    connect(mnuFileExit, &QAction::triggered, this, &frmQuantix::cmdExit_Click);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &frmQuantix::watchFocus);
    connectClipboard();
}

void frmQuantix::listEverything(bool throughLastUnit) {
    dataClass.setStatement(sql::kDistinctClasses);
    dataClass.refresh();
    dbcUnitClass->refill();
    dbcUnitClass->setTextAndChoose(QString());
    for (auto [source, list] :
         {std::pair{&dataInput, dbcInputUnits}, {&dataOutput, dbcOutputUnits}}) {
        source->setStatement(strAllUnitsSQL_);
        source->refresh();
        list->refill();
        const auto& rows = source->results();
        const int column = rows.columnIndex(QStringLiteral("input units"));
        if (throughLastUnit && rows.rowCount() > 0 && column >= 0)
            list->setTextAndChoose(rows.valueAt(rows.rowCount() - 1, column).toString());
        list->setTextAndChoose(QString());
    }
}

void frmQuantix::cmdClear_Click() {
    guarded([this] {
        listEverything(true);
        txtInputNumber->setText(QString());
        txtOutput->setText(QString());
        setDecimalControlsEnabled(false, false);
        for (QWidget* list :
             {static_cast<QWidget*>(dbcInputUnits), static_cast<QWidget*>(dbcOutputUnits),
              static_cast<QWidget*>(dbcUnitClass)})
            platform::clearMark(list);
        platform::setFittedText(lblInputUnits, QStringLiteral("Input"), kUnitCaptionPoints);
        platform::setFittedText(lblOutputNumber, QStringLiteral("Output"), kUnitCaptionPoints);
        mnuFilePrint->setEnabled(false);
        for (QString* s : {&strCurrentClass, &strUserInputUnits, &strUserOutputUnits,
                           &strUserInputMeasure, &strUserOutputMeasure, &strUserInputUnitsSingle,
                           &strUserOutputUnitsSingle, &strUserInputClass, &strUserOutputClass})
            s->clear();
        dblUserInputConversion = dblUserOutputConversion = 0;
        dblUserInputAddition = dblUserOutputAddition = 0;
        for (QPushButton* b : {cmdSaveOne, cmdSaveTwo, cmdReverse})
            b->setEnabled(false);
        lblError->setText(QString());
        Show_Summary();
        if (booOutDefBox)
            Out_Definition(QString());
        if (booInDefBox)
            In_Definition(QString());
        txtInputNumber->setFocus();
    });
}

void frmQuantix::watchFocus(QWindow* window) {
    if (!window)
        return; // another program has the focus: nothing changes
    if (window == windowHandle()) {
        const LastFocus from = lastFocus_;
        lastFocus_ = LastFocus::This;
        // A request of another window is taken up however the focus came back: the window
        // manager may hand it straight from a worksheet's message box to this window.
        const bool returning = from == LastFocus::OtherWindow ||
                               (from == LastFocus::Dialog && (bNeedsRefill || bNeedsClear));
        if (loaded_ && returning)
            Form_Activate();
        return;
    }
    // Menus, tool tips and the lists' drop-downs do not count; modal boxes and dialogs
    // (message boxes, the print dialog) belong to the command that showed them.
    const Qt::WindowType type = window->type();
    if (type == Qt::Popup || type == Qt::ToolTip)
        return;
    lastFocus_ = window->modality() != Qt::NonModal ? LastFocus::Dialog : LastFocus::OtherWindow;
}

QStringList frmQuantix::resultInputs() const {
    auto number = [](double d) { return QString::number(d, 'g', 17); };
    return {strCurrentClass,
            strUserInputUnits,
            strUserInputUnitsSingle,
            strUserInputClass,
            strUserInputMeasure,
            number(dblUserInputConversion),
            number(dblUserInputAddition),
            strUserOutputUnits,
            strUserOutputUnitsSingle,
            strUserOutputClass,
            strUserOutputMeasure,
            number(dblUserOutputConversion),
            number(dblUserOutputAddition),
            number(dblPrimaryConversion),
            number(varPrimaryAddition)};
}

void frmQuantix::Form_Activate() {
    // A message box shown on the way gives the focus back to this window: that is no new
    // activation.
    if (activating_)
        return;
    activating_ = true;
    if (bNeedsClear)
        cmdClear_Click();
    const QStringList before = resultInputs();
    guarded([this] {
        Edit_Menu_State();
        if (bNeedsRefill) {
            dataConversions.refresh();
            dataClass.refresh();
            // The list of unit names the saved defaults are checked against is read anew,
            // so a default on a unit added in this run is not taken for a missing one.
            setUnitNames(dbConversions->query(sql::kAllUnitNames));
            for (auto [source, list] : {std::pair{&dataInput, dbcInputUnits},
                                        {&dataOutput, dbcOutputUnits},
                                        {&dataClass, dbcUnitClass}}) {
                const QString text = list->text();
                if (source != &dataClass)
                    source->refresh();
                list->refill();
                list->setTextQuietly(text);
            }
        }
        booKeepInOutput = true;
        booKeepOutOutput = true;
        rechoosing_ = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{rechoosing_};
        dbcInputUnits->setTextAndChoose(dbcInputUnits->text());
        dbcOutputUnits->setTextAndChoose(dbcOutputUnits->text());
        dbcUnitClass->setTextAndChoose(dbcUnitClass->text());
    });
    // The result stays, with Print, unless the units or factors it was computed with have
    // changed meanwhile (a unit edited or removed in the review window).
    if (resultInputs() != before)
        txtOutput->clear();
    if (txtOutput->text().isEmpty())
        mnuFilePrint->setEnabled(false);
    activating_ = false;
    bNeedsClear = false;
    bNeedsRefill = false;
}

void frmQuantix::cmdExit_Click() {
    // No window is closed: everything ends with the program.
    exiting_ = true;
    if (endProgram)
        endProgram();
}

void frmQuantix::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmQuantix::Form_Unload() {
    if (exiting_)
        return;
    for (const char* name : kUnloadOrder) {
        try {
            const QString objectName = QString::fromLatin1(name);
            QList<QPointer<QWidget>> windows;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != this && w->objectName() == objectName)
                    windows << w;
            for (const QPointer<QWidget>& window : windows) {
                // A window that refuses to close (asking the user) stays open.
                if (window && window->close() && window)
                    delete window.data();
            }
        } catch (...) {
        }
    }
    for (qx::db::DataSource* source : {&dataClass, &dataConversions, &dataInput, &dataOutput})
        source->results() = qx::db::Results();
    setUnitNames(qx::db::Results());
}

} // namespace qx::converter
