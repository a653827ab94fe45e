// The third output style, Fraction: the option optFraction under Decimal and Scientific, and
// the list of denominators cboDenominator (2 to 128, 16 at first) that stands beside the
// output box while the style is chosen. The formatting is the engine's (formatFraction);
// Increase and Decrease Decimal step the denominator there.

#include "converter/frmquantix.h"
#include "engine/numbertext.h"
#include "platform/named.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

namespace qx::converter {

using platform::named;
using platform::twipRect;

void frmQuantix::buildFractionStyle() {
    // Three options in the style frame: the two there were, a little closer, and Fraction.
    optDecimal->setGeometry(twipRect(120, 60, 1150, 270));
    optScientific->setGeometry(twipRect(120, 330, 1150, 270));
    optFraction =
        named(new QRadioButton(QStringLiteral("Fra&ction"), frmOutputStyle), "optFraction");
    optFraction->setGeometry(twipRect(120, 600, 1150, 270));
    optFraction->setToolTip(QStringLiteral("View Results as a Whole Number and Fraction"));

    cboDenominator = named(new QComboBox(txtOutput->parentWidget()), "cboDenominator");
    for (const int d : qx::engine::kDenominators)
        cboDenominator->addItem(QString::number(d));
    cboDenominator->setCurrentText(QString::number(qx::engine::kDefaultDenominator));
    cboDenominator->setGeometry(twipRect(6405, 1620, 855, 345));
    cboDenominator->setToolTip(QStringLiteral("Denominator of the Fraction"));
    cboDenominator->setAccessibleName(QStringLiteral("Denominator of the fraction"));
    cboDenominator->setAccessibleDescription(
        QStringLiteral("The result shows its fractional part in these parts of one"));
    cboDenominator->hide();
    setTabOrder(optFraction, cboDenominator);

    connect(optFraction, &QRadioButton::clicked, this,
            [this] { optionChosen(qx::engine::OutputStyle::Fraction); });
    connect(cboDenominator, &QComboBox::currentIndexChanged, this, [this] {
        if (optFraction->isChecked())
            optionChosen(qx::engine::OutputStyle::Fraction);
    });
}

void frmQuantix::showDenominators(bool shown) {
    if (cboDenominator->isVisibleTo(this) == shown)
        return;
    // The output unit's caption gives the list its room while it is shown.
    const QRect caption = lblOutputNumber->geometry();
    const int right = shown ? cboDenominator->x() - 4 : twipRect(5160, 1605, 2100, 375).right();
    lblOutputNumber->setGeometry(caption.x(), caption.y(), right - caption.x() + 1,
                                 caption.height());
    cboDenominator->setVisible(shown);
}

void frmQuantix::showResidual(const qx::engine::OutputState& s) {
    QString text;
    if (s.style == qx::engine::OutputStyle::Fraction && s.residual != 0 && !s.text.isEmpty())
        text = QStringLiteral("%1 is %2 %3 than the result")
                   .arg(s.text,
                        qx::engine::generalForm(
                            QString::number(std::fabs(s.residual), 'g', 2).toDouble()),
                        s.residual > 0 ? QStringLiteral("more") : QStringLiteral("less"));
    txtOutput->setToolTip(text);
    txtOutput->setAccessibleDescription(text);
}

} // namespace qx::converter
