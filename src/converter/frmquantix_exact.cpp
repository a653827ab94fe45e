// The exact result of a conversion beside the output box: lblExactness says "exactly" when
// the output box shows the exact value and "≈" when it shows a rounding, with the exact value
// (as --exact prints it) as its tooltip; Edit > Copy Exact Value copies that value.

#include "converter/frmquantix.h"
#include "database/error.h"
#include "exact/answer.h"
#include "exact/stored.h"
#include "exact/typed.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

namespace qx::converter {

void frmQuantix::calcExactResult(const QString& typed) {
    clearExactResult();
    if (!dbConversions)
        return;
    const auto x = qx::exact::typedValue(typed, QLocale());
    if (!x)
        return; // a number the window reads by its lenient rule only: not known exactly
    try {
        const auto r =
            qx::exact::convertStored(*dbConversions, strUserInputUnits, strUserOutputUnits, *x);
        if (r && r->ok()) {
            const qx::exact::Answer a = qx::exact::exactAnswer(r->value);
            if (!a.text.isEmpty()) {
                exactText_ = a.mark() + u' ' + a.text;
                exactWhole_ = a.exact;
                if (r->value.isRational())
                    exactRational_ = r->value.toString();
            }
        }
    } catch (const qx::db::DbError&) {
        // The result stands as computed; only its exact value is not known.
    }
    Show_Exactness();
}

void frmQuantix::clearExactResult() {
    exactText_.clear();
    exactWhole_ = false;
    exactRational_.clear();
}

void frmQuantix::Show_Exactness() {
    const QString shown = txtOutput->text();
    if (shown.isEmpty()) {
        lblExactness->clear();
        lblExactness->setToolTip(QString());
        mnuEditCopyExact->setEnabled(false);
        return;
    }
    // Exact when what the box shows, read as a number, is the exact value itself.
    bool exact = false;
    if (exactWhole_ && !exactRational_.isEmpty()) {
        const auto value = qx::exact::Real::parse(exactRational_);
        // A result in parts ("5 ft 7.50 in") by what they make in the first part.
        const auto box = !mixedShownExact_.isEmpty()
                             ? qx::exact::Real::parse(mixedShownExact_)
                             : qx::exact::typedValue(shown, QLocale(), true);
        exact = value && box && box->isRational() && box->rational() == value->rational();
    }
    lblExactness->setText(exact ? QStringLiteral("exactly") : QStringLiteral("\u2248"));
    lblExactness->setToolTip(exactText_);
    mnuEditCopyExact->setEnabled(!exactText_.isEmpty());
}

QString frmQuantix::exactResultText() const {
    return exactText_;
}

void frmQuantix::mnuEditCopyExact_Click() {
    if (exactText_.isEmpty())
        return;
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(exactText_);
}

} // namespace qx::converter
