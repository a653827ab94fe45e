#include "documents/accessiblenames.h"

#include "documents/documentviewer.h"
#include "documents/frmabout.h"
#include "platform/accessibility.h"
#include "platform/focusring.h"
#include "platform/roles.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace qx::documents {

void setUpAccessibility(DocumentViewer& w) {
    // The document is named as the menu item that opens it.
    const QString window = w.objectName();
    const QString name = window == QLatin1String("frmReadMe") ? QStringLiteral("Read Me")
                         : window == QLatin1String("frmSources")
                             ? QStringLiteral("Sources")
                             : QStringLiteral("Help With Adding Units");
    platform::setSpokenName(w.box, name, w.windowTitle());
    platform::showFocusRing(&w);
}

void setUpAccessibility(frmAbout& w) {
    const auto addresses = {std::pair{w.lblWeb, QStringLiteral("Web address: ")},
                            std::pair{w.lblAddress, QStringLiteral("Author address: ")}};
    for (const auto& [label, heading] : addresses) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        label->setFocusPolicy(Qt::StrongFocus); // reached with Tab too
        platform::setSpokenName(label, heading + label->text().simplified());
    }
    platform::webLink(w.lblWeb);
    // Reading order: the address, the buttons above the web address, the web address, OK.
    QWidget::setTabOrder(w.lblAddress, w.cmdReadMe);
    QWidget::setTabOrder(w.cmdReadMe, w.cmdViewSources);
    QWidget::setTabOrder(w.cmdViewSources, w.lblWeb);
    QWidget::setTabOrder(w.lblWeb, w.cmdOK);
    platform::showFocusRing(&w);
}

} // namespace qx::documents
