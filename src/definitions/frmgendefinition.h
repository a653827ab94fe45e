#pragma once
// The general definition window: any unit of the database by its singular name, chosen in
// a list (typing a letter repeatedly steps through the names that begin with it), with its
// class and comments shown beside, to copy or print. It reads the database through the
// converter window's connection and is independent of the units chosen there.

#include "database/datasource.h"
#include "platform/textwindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qx::converter {
class frmQuantix;
}
namespace qx::platform {
class BoundList;
}

namespace qx::definitions {

class frmGenDefinition : public platform::TextWindow {
    Q_OBJECT
public:
    explicit frmGenDefinition(qx::converter::frmQuantix& main);

    QGroupBox* Frame1;
    QLabel* lblSelectUnit;
    qx::platform::BoundList* dbcGenDef;
    QLabel* lblBackground;
    QLabel* lblHint;
    QLineEdit* txtBackground;
    QPlainTextEdit* txtDefinition;
    qx::db::DataSource datGenDef;  // "For Combo Box": every singular name
    qx::db::DataSource datUnitDef; // "For Definition": the record of the chosen unit

    void Form_Load();
    // Reads the class and comments of strGenUnit; false when no unit has that name.
    bool Calc_Definition();
    void dbcGenDef_Click();
    // Exit: back to the converter window's number box.
    void cmdOK_Click() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString copiedText() const override;
    platform::PrintRequest printed() const override;
    void layoutControls(int W, int H) override;

private:
    // Runs a step that reads the database; a failure ends it with a message.
    bool guarded(const std::function<void()>& step);

    qx::converter::frmQuantix& main_;
    QString strGenUnit, strGenClass, strGenComments, strGenDefinition;
};

} // namespace qx::definitions
