#pragma once
// The primary conversion worksheet: founds a new class with two new units, each its own
// primary unit, and the conversions between them in both directions.

#include "engine/classrows.h"
#include "worksheets/worksheet.h"

namespace qx::worksheets {

class frmAddSimple : public Worksheet {
    Q_OBJECT
public:
    explicit frmAddSimple(converter::frmQuantix& main);

    void Form_Load();
    void cmdClear_Click() override;

    QLineEdit* txtMeasureClass;
    QLineEdit* txtOutputName;

protected:
    QString classText() const override;
    QString outputNameText() const override;
    QString testOutputName() const override;
    void refreshOutputSide() override;
    bool saveEnabled() const override;
    void fixNames() override;
    QString nameProblems(db::Connection& connection) override;
    QString nameAdvice() const override;
    QString saveQuestion() const override;
    bool store(db::Connection& connection) override;

private:
    // The class the boxes describe, with the names as fixNames() stored them.
    engine::NewClass newClass() const;

    void txtMeasureClass_Change();
    void txtOutputName_Change();
};

} // namespace qx::worksheets
