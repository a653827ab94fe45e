#include "converter/frmloadingconversions.h"

#include "converter/splashwarmup.h"
#include "platform/resources.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace qx::converter {

using platform::twipRect;

frmLoadingConversions::frmLoadingConversions(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmLoadingConversions"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(platform::tw(4470), platform::tw(1020));
    // The fonts and the picture, made ready while the toolkit started (splashwarmup.h).
    finishSplashWarmUp();
    // The program's icon is its one picture: the icon made of it directly, without looking
    // the file up again.
    const QPixmap logo = QPixmap::fromImage(platform::programPicture());
    setWindowIcon(QIcon(logo));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipRect(90, 0, 4290, 945));

    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(twipRect(105, 315 - 150, 570, 555));
    imgLogo->setPixmap(logo);
    imgLogo->setScaledContents(true);

    Image1 = new QLabel(Frame1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipRect(3600, 315 - 150, 570, 555));
    Image1->setPixmap(logo);
    Image1->setScaledContents(true);

    lblCompanyProduct = new QLabel(QStringLiteral("Loading Conversions..."), Frame1);
    lblCompanyProduct->setObjectName(QStringLiteral("lblCompanyProduct"));
    lblCompanyProduct->setAlignment(Qt::AlignCenter);
    lblCompanyProduct->setGeometry(twipRect(700, 390 - 150, 2880, 400));
    // Arial 12 bold where the desktop's sans font is as narrow; a wider font steps down
    // until the caption fits between the two pictures.
    QFont f = lblCompanyProduct->font();
    f.setBold(true);
    for (qreal points = 12; points >= 8; points -= 0.5) {
        f.setPointSizeF(points);
        if (QFontMetrics(f).horizontalAdvance(lblCompanyProduct->text()) <=
            lblCompanyProduct->width() - 4)
            break;
    }
    lblCompanyProduct->setFont(f);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer1->setSingleShot(true);
    // One tick of 1000 ms, not the coarse timer's 950 to 1050.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &frmLoadingConversions::Timer1_Timer);
    // The timer runs from the moment the window opens (showEvent): the window may be built
    // a little earlier, while the database check finishes.

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmLoadingConversions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!opened_) {
        opened_ = true;
        Timer1->start();
    }
}

void frmLoadingConversions::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        // Queued: the paint reaches the screen before anyone acts on the signal.
        QMetaObject::invokeMethod(this, &frmLoadingConversions::painted, Qt::QueuedConnection);
    }
}

void frmLoadingConversions::Timer1_Timer() {
    Timer1->stop();
    emit ticked();
    close();
}

} // namespace qx::converter
