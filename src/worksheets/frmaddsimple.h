#pragma once
// The primary conversion worksheet: founds a new class with two new units, each its own
// primary unit, and the conversions between them in both directions.

#include "worksheets/worksheet.h"

namespace qx::worksheets {

class frmAddSimple : public Worksheet {
    Q_OBJECT
public:
    explicit frmAddSimple(converter::frmQuantix& main);

    void Form_Load();
    void cmdClear_Click() override;
    void cmdSave_Click() override;

    QLineEdit* txtMeasureClass;
    QLineEdit* txtOutputName;

protected:
    QString classText() const override;
    QString outputNameText() const override;
    QString testOutputName() const override;
    void refreshOutputSide() override;
    bool saveEnabled() const override;

private:
    void txtMeasureClass_Change();
    void txtOutputName_Change();
    // Paints the boxes whose names are taken or hold a comma; the lines of the names message.
    QString nameProblems(db::Connection& connection);
    void fixNames();
    void save();
};

} // namespace qx::worksheets
