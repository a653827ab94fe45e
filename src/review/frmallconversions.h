#pragma once
// The review window: the units the user added through the worksheets, one at a time in the
// edit boxes, and the primary conversions of its class in the grid. The user's own rows can
// be edited and deleted; rows that came with the database are shown but never changed.
//
// Reading goes through the window's three data sources on a connection of its own; every
// write opens the database for that one command (src/database/userconversions.h), so a file
// that became read-only or went away is reported when it happens. The rules of what counts
// as a change live in src/engine/unitedits.h. The converter window learns what changed
// through its bNeedsRefill and bNeedsClear.

#include "database/connection.h"
#include "database/datasource.h"

#include <QWidget>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace qx::converter {
class frmQuantix;
}
namespace qx::platform {
class BoundList;
}

namespace qx::review {

class PrimaryGridModel;
class UnitNameList;

class frmAllconversions : public QWidget {
    Q_OBJECT
public:
    explicit frmAllconversions(qx::converter::frmQuantix& main);
    ~frmAllconversions() override;

    // --- Procedures and handlers ------------------------------------------------------
    // Activation: re-runs the queries, keeps the loaded unit and the boxes.
    void Form_Activate();
    // Choosing a unit: loads the unit named by the unit list's text (or the current row).
    void DBUnitName_Click();
    void Check_For_Changes();
    bool Check_Numeric(const QString& text);
    // A conversion box holds a factor a unit can be defined by (not 0); otherwise the problem
    // is shown and booBadNumber set.
    bool Check_Factor(const QString& text);
    void Format_Primary_Grid();
    void Show_None_Entered();
    void Update_Clear_Button();
    void cmdSaveChanges_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void cmdDelete_Click();
    void cmdClear_Click();

    // --- Controls (objectName = member name; lblLabels0/6 are "lblLabels(0)"/"(6)") ---
    QLabel* lblLabels0;
    UnitNameList* DBUnitName;
    QLabel* lblLabels6;
    QLineEdit* txtMeasureClass;
    QLabel* lblHintOutline;
    QLabel* lblHint;
    QGroupBox* frmSecondary;
    QLabel* lblUnit;
    QLineEdit* txtUnitSingle;
    QLabel* lblInConv;
    QLineEdit* txtInConversion;
    QLabel* lblInAdd;
    QLineEdit* txtInAddition;
    QLabel* lblUSMetric;
    qx::platform::BoundList* dbcPrimary;
    QLabel* lblOutConv;
    QLineEdit* txtOutConversion;
    QLabel* lblOutAdd;
    QLineEdit* txtOutAddition;
    QLabel* lblComments;
    QPlainTextEdit* txtDefinition;
    QGroupBox* frmPrimary;
    QTableView* grdDataGrid;
    QGroupBox* frmWorksheets;
    QPushButton* cmdPrimary;
    QPushButton* cmdSecondary;
    QGroupBox* frmDelete;
    QPushButton* cmdClear;
    QPushButton* cmdDelete;
    QPushButton* cmdHelp;
    QPushButton* cmdSaveChanges;
    QPushButton* cmdCancel;
    QPushButton* cmdExit;

    // --- Data sources ----------------------------------------------------------------
    qx::db::DataSource datPrimaryRS, datPrimaryUnits, datPrimaryConv;

    PrimaryGridModel* gridModel() const { return gridModel_; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    // Runs a handler; a database failure ends it with a message instead of escaping.
    void guarded(const std::function<void()>& handler);
    void showDatabaseProblem(const QString& source, int number, const QString& description);
    // A new connection to the database (the data sources' at load; one per write command).
    qx::db::Connection openDatabase() const;

    void runUserUnits();
    void runPrimaryUnits();
    void runAllPrimaryConversions();
    void runClassPrimaryConversions();
    void loadCurrentRow();
    QString shownNumber(double value) const;

    // Edit boxes
    QLineEdit* numberBox(QObject* watched) const;
    double loadedValue(const QLineEdit* box) const;
    void numberBoxLeft(QLineEdit* box);
    void nameBoxLeft(QObject* box);
    void setEditControlsEnabled(bool enabled);
    bool checkNamesBeforeSaving();

    // Grid editing: may the cell be changed; store an edited cell (false: the old value stays).
    bool gridCellEditable(int row, int column) const;
    bool storeGridCell(int row, int column, const QString& text);

    qx::converter::frmQuantix& main_;
    std::optional<qx::db::Connection> dbReview;
    PrimaryGridModel* gridModel_;

    // The loaded unit: what the boxes are measured against.
    QString strUnitName, strUnitSingle;
    double dblInConversion = 0, dblOutConversion = 0, dblInAddition = 0, dblOutAddition = 0;
    QString strUnitClass, strPrimaryUnit, strDefinition, strUserMark;
    bool booPrimaryUnit = false;
    bool booChanged = false;
    bool booBadNumber = false;

    bool checkingNumber_ = false;    // a numeric box's check is running (its message is up)
    bool skipActivation_ = false;    // the window lost the focus to one of its own message boxes
    bool storingCell_ = false;       // a grid cell is being stored (its boxes may be open)
    bool activationPending_ = false; // an activation came while it was
};

} // namespace qx::review
