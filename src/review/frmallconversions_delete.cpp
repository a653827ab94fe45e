// The review window's deletions: the loaded unit, or every row the user entered. Rows that
// came with the database are never deleted (the statements name the user mark).

#include "converter/frmquantix.h"
#include "database/userconversions.h"
#include "platform/messagebox.h"
#include "review/frmallconversions.h"
#include "review/unitnamelist.h"

#include <QPushButton>

namespace qx::review {

using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;
using platform::messageBox;

void frmAllconversions::cmdDelete_Click() {
    const QString unit = strUnitName;
    const BoxAnswer answer = messageBox(
        this, {QStringLiteral("Confirm Deletion of '") + unit + QStringLiteral("'"),
               QStringLiteral("Are you sure you want to delete '") + unit + QStringLiteral("'?"),
               BoxIcon::None, BoxButtons::YesNo});
    if (answer == BoxAnswer::Yes) {
        auto db = openDatabase();
        qx::db::deleteUserUnit(db, unit);
        // The converter window hears of it from its store: it re-reads its lists, and clears
        // its choice when it holds the unit that went. A request made earlier (by another
        // deletion) stands until the converter window acts on it.
        main_.unitStore().rowsWritten();

        runUserUnits();
        if (datPrimaryRS.results().isEmpty()) {
            Show_None_Entered();
            return;
        }
        auto& units = datPrimaryRS.results();
        units.moveFirst();
        DBUnitName->setText(units.text(QStringLiteral("input units")));
        DBUnitName_Click();
    }
    // The lists are re-read whatever the answer.
    main_.bNeedsRefill = true;
    Update_Clear_Button();
}

void frmAllconversions::cmdClear_Click() {
    // Asked before the question: whatever the answer, the converter window clears its choice.
    main_.bNeedsClear = true;
    const BoxAnswer answer = messageBox(
        this, {QStringLiteral("Confirmation"),
               QStringLiteral("CAUTION:  Deletions are permanent!\r\nAre you sure you want to "
                              "clear all User-entered units?"),
               BoxIcon::None, BoxButtons::YesNo});
    if (answer != BoxAnswer::Yes) {
        DBUnitName->setFocus();
        return;
    }
    auto db = openDatabase();
    qx::db::deleteAllUserRows(db);
    main_.unitStore().rowsWritten();
    runUserUnits();
    Show_None_Entered();
    cmdExit->setFocus();
}

} // namespace qx::review
