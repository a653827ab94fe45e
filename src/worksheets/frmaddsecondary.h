#pragma once
// The secondary conversion worksheet: adds one unit to an existing class, defined against one
// of the class's primary units. The class and primary-unit lists are filled from the primary
// conversions; picking either one proposes or follows the other.

#include "database/datasource.h"
#include "engine/unit.h"
#include "worksheets/worksheet.h"

namespace qx::platform {
class BoundList;
}

namespace qx::worksheets {

class frmAddSecondary : public Worksheet {
    Q_OBJECT
public:
    explicit frmAddSecondary(converter::frmQuantix& main);

    void Form_Load();
    void Form_Activate() override;
    void cmdClear_Click() override;
    void dbcMeasureClass_Click();
    void dbcOutputName_Click();

    platform::BoundList* dbcMeasureClass;
    platform::BoundList* dbcOutputName;

    // The chosen primary unit's name lower-cased, for the test line.
    QString strPrimaryLowered;

protected:
    QString classText() const override;
    QString outputNameText() const override;
    QString testOutputName() const override;
    bool saveEnabled() const override;
    void fixNames() override;
    QString nameProblems(db::Connection& connection) override;
    QString nameAdvice() const override;
    QString saveQuestion() const override;
    bool store(db::Connection& connection) override;

private:
    // The unit the boxes describe, with the names as fixNames() stored them.
    engine::Unit newUnit() const;

    void setCaptions();
    // Reads the two look-up sets and both lists again, keeping what the lists show.
    void readLists();

    std::optional<db::Connection> connection_;
    db::DataSource datClass, datPrimary;
    db::Results rsPrimaryClasses, rsPrimaryUnits;
    QString chosenClass_; // the class of the chosen primary unit, learned when it was picked
    bool pickingUnit_ = false;
};

} // namespace qx::worksheets
