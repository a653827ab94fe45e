#include "review/accessiblenames.h"

#include "platform/accessibility.h"
#include "platform/boundlist.h"
#include "platform/focusring.h"
#include "review/frmallconversions.h"
#include "review/unitnamelist.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace qx::review {

using platform::captionFor;

void setUpAccessibility(frmAllconversions& w) {
    platform::installAccessibleLists();
    captionFor(w.lblLabels0, w.DBUnitName);
    captionFor(w.lblLabels6, w.txtMeasureClass);
    captionFor(w.lblUnit, w.txtUnitSingle);
    captionFor(w.lblInConv, w.txtInConversion);
    captionFor(w.lblInAdd, w.txtInAddition);
    captionFor(w.lblUSMetric, w.dbcPrimary);
    captionFor(w.lblOutConv, w.txtOutConversion);
    captionFor(w.lblOutAdd, w.txtOutAddition);
    captionFor(w.lblComments, w.txtDefinition);
    // The Delete Units frame names what its two buttons delete.
    const QString deleting = platform::spokenCaption(w.frmDelete->title());
    platform::setSpokenName(w.cmdClear, deleting + QStringLiteral(": ") +
                                            platform::spokenCaption(w.cmdClear->text()));
    // The grid leaves the Tab key to the window; the arrow keys move between its cells.
    w.grdDataGrid->setTabKeyNavigation(false);
    platform::followChanges(&w, [&w] {
        platform::setSpokenName(w.grdDataGrid, platform::spokenCaption(w.frmPrimary->title()));
        platform::setSpokenName(w.cmdDelete, platform::spokenCaption(w.frmDelete->title()) +
                                                 QStringLiteral(": ") +
                                                 platform::spokenCaption(w.cmdDelete->text()));
    });
    platform::setSpokenName(w.grdDataGrid, platform::spokenCaption(w.frmPrimary->title()));
    platform::showFocusRing(&w);
}

} // namespace qx::review
