#include "documents/frmabout.h"

#include "converter/frmquantix.h"
#include "converter/windowopeners.h"
#include "database/settings.h"
#include "documents/accessiblenames.h"
#include "platform/fittext.h"
#include "platform/named.h"
#include "platform/resources.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace qx::documents {

using platform::named;
using platform::tw;
using platform::twipRect;

namespace {

// An etched line: a dark line (button shadow) with a light one (button highlight) below it.
class EtchedLine : public QFrame {
public:
    explicit EtchedLine(QWidget* parent) : QFrame(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, 1, width() - 1, 1);
    }
};

void setFontLook(QWidget* w, qreal points, bool bold = false, bool italic = false,
                 bool underline = false) {
    QFont f = w->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    w->setFont(f);
}

void setBlack(QLabel* label) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
}

} // namespace

frmAbout::frmAbout(qx::converter::frmQuantix& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Quantix"));
    setWindowIcon(platform::programIcon());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(tw(9240), tw(3600));
    move(tw(2340), tw(1935));

    const QPixmap icon = platform::programIcon().pixmap(64, 64);
    Picture1 = named(new QLabel(this), "Picture1");
    const QPixmap picture = icon.scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Picture1->setPixmap(picture);
    Picture1->move(tw(75), tw(45));
    Picture1->resize(picture.size()); // sized to its picture
    Picture1->move(tw(75) + (tw(2850) - picture.width()) / 2,
                   tw(45) + (tw(2790) - picture.height()) / 2);
    const QPixmap small = platform::programIcon().pixmap(tw(360), tw(360));
    picIcon = named(new QLabel(this), "picIcon");
    picIcon->setGeometry(twipRect(75, 2835, 480, 360));
    picIcon->setPixmap(small);
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon2 = named(new QLabel(this), "picIcon2");
    picIcon2->setGeometry(twipRect(2460, 2835, 480, 360));
    picIcon2->setPixmap(small);
    picIcon2->setAlignment(Qt::AlignCenter);

    lblMakerName = named(new QLabel(this), "lblMakerName");
    lblMakerName->setGeometry(twipRect(645, 2925, 1710, 240));
    lblMakerName->setAlignment(Qt::AlignCenter);
    setFontLook(lblMakerName, 9, false, true);

    fraWeb = named(new QFrame(this), "fraWeb");
    fraWeb->setFrameStyle(QFrame::Box | QFrame::Sunken);
    fraWeb->setGeometry(twipRect(90, 3150, 2835, 390));
    lblWeb = named(new QLabel(fraWeb), "lblWeb");
    lblWeb->setGeometry(twipRect(30, 60, 2775, 270));
    lblWeb->setAlignment(Qt::AlignCenter);
    lblWeb->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFontLook(lblWeb, 8.25);

    lblTitle = named(new QLabel(this), "lblTitle");
    lblTitle->move(tw(3150), tw(60));
    setFontLook(lblTitle, 12, true);
    setBlack(lblTitle);
    lblVersion = named(new QLabel(this), "lblVersion");
    lblVersion->setGeometry(twipRect(7755, 135, 1395, 225));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDescription = named(new QLabel(this), "lblDescription");
    lblDescription->setGeometry(twipRect(3150, 465, 6000, 390));
    lblDescription->setWordWrap(true);
    setBlack(lblDescription);

    shpAddress = named(new QFrame(this), "shpAddress");
    shpAddress->setFrameStyle(QFrame::Box | QFrame::Plain);
    shpAddress->setGeometry(twipRect(6990, 1095, 2205, 1005));
    lblAddressHeading =
        named(new QLabel(QStringLiteral("     Author Address     "), this), "lblAddressHeading");
    lblAddressHeading->setGeometry(twipRect(7200, 1185, 1770, 210));
    lblAddressHeading->setAlignment(Qt::AlignCenter);
    setFontLook(lblAddressHeading, lblAddressHeading->font().pointSizeF(), false, false, true);
    lblAddress = named(new QLabel(this), "lblAddress");
    lblAddress->setGeometry(twipRect(7035, 1455, 2115, 600));
    lblAddress->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);

    lblDisclaimer = named(new QLabel(this), "lblDisclaimer");
    lblDisclaimer->setGeometry(twipRect(3150, 2340, 4530, 1185));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBlack(lblDisclaimer);

    const char* lineNames[] = {"linSeparator1", "linSeparator2", "linSeparator3"};
    const int lineTops[] = {375, 1005, 2160};
    for (int k = 0; k < 3; ++k) {
        auto* line = named(new EtchedLine(this), lineNames[k]);
        line->setGeometry(tw(3150), tw(lineTops[k]), tw(9300) - tw(3150), 2);
        linSeparators << line;
    }

    cmdReadMe = named(new QPushButton(QStringLiteral("&Read Me"), this), "cmdReadMe");
    cmdReadMe->setGeometry(twipRect(7845, 2250, 1260, 390));
    cmdViewSources = named(new QPushButton(QStringLiteral("Sou&rces"), this), "cmdViewSources");
    cmdViewSources->setGeometry(twipRect(7845, 2700, 1260, 390));
    cmdOK = named(new QPushButton(QStringLiteral("&OK"), this), "cmdOK");
    cmdOK->setGeometry(twipRect(7845, 3150, 1260, 390));
    // OK is the default button (Enter) and the cancel button (Esc); a button that has the
    // focus takes Enter itself.
    cmdOK->setDefault(true);

    connect(cmdReadMe, &QPushButton::clicked, this, &frmAbout::cmdReadMe_Click);
    connect(cmdViewSources, &QPushButton::clicked, this, &frmAbout::cmdViewSources_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    Form_Load();
    setUpAccessibility(*this);
    cmdOK->setFocus();
}

void frmAbout::Form_Load() {
    lblVersion->setText(QStringLiteral("Version %1.%2.%3").arg(kMajor).arg(kMinor).arg(kRevision));
    lblTitle->setText(QStringLiteral("Quantix"));
    lblTitle->adjustSize();
    // The longer texts take the largest font that fits their place.
    platform::setFittedText(
        lblDescription,
        QStringLiteral("DESCRIPTION:  Quantix allows the user to convert from over 1,000 "
                       "different units from 16 measurement classes, providing over "
                       "100,000 possible conversions."),
        8.25);
    platform::setFittedText(
        lblDisclaimer,
        QStringLiteral(
            "WARNING:  Conversion factors shipped with Quantix run to about 15 significant "
            "digits, and those of units you add to the digits you typed, so precision and "
            "accuracy is unreliable beyond that point.  All conversions have been tested and "
            "should be accurate within this range.  If errors are found, please contact the "
            "author at the web address to the left."),
        8.25);
    const db::Settings settings = db::Settings::load(main_.programDir());
    // The settings are shown as they stand, never read as markup.
    for (QLabel* label : {lblMakerName, lblWeb, lblAddress})
        label->setTextFormat(Qt::PlainText);
    platform::setFittedText(lblMakerName, settings.makerName, 9);
    platform::setFittedText(lblWeb, settings.makerWeb, 8.25);
    platform::setFittedText(lblAddress, settings.makerAddress, 8.25);
}

void frmAbout::cmdReadMe_Click() {
    converter::openWindow(converter::Window::ReadMe, main_);
}

void frmAbout::cmdViewSources_Click() {
    converter::openWindow(converter::Window::Sources, main_);
}

void frmAbout::cmdOK_Click() {
    close();
}

} // namespace qx::documents
