#include "documents/frmconversions.h"

#include "platform/fittext.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

namespace qx::documents {

using platform::tw;
using platform::twipRect;

// Lines two pixels wide, given in twips of the window; the widget covers the diagram's band
// and lies above the background box and below the labels.
class DiagramLines : public QWidget {
public:
    struct Line {
        int x1, y1, x2, y2;
    };
    explicit DiagramLines(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setLines(const QList<Line>& lines) {
        lines_ = lines;
        update();
    }
    QList<Line> lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
        const QPoint origin = pos();
        for (const Line& l : lines_)
            painter.drawLine(QPoint(tw(l.x1), tw(l.y1)) - origin,
                             QPoint(tw(l.x2), tw(l.y2)) - origin);
    }

private:
    QList<Line> lines_;
};

namespace {

DocumentViewer::Setup helpWindow() {
    return {.windowName = "frmConversions",
            .caption = QStringLiteral("Primary/Secondary Conversion Help for Quantix"),
            .size = {7785, 7530},
            .minimumSize = {6360, 3300},
            .boxName = "txtHelp",
            .fileName = QStringLiteral("User-help.rtf"),
            .problemFirst = QStringLiteral("Unable to find 'user-help.rtf' File."),
            .problemSecond = QStringLiteral("'user-help.rtf' needs to be located in "),
            .copyCaption = QStringLiteral("&Copy To Clipboard"),
            .copyRect = {60, 7125, 1665, 375},
            .printRect = {1755, 7125, 960, 375},
            .okRect = {6390, 7125, 1335, 375}};
}

enum Look { Bordered = 1, Bold = 2, Centred = 4 };

// A label of the diagram; one of a fixed size (width and height in twips) takes the largest
// font up to `points` at which its text fits.
QLabel* diagramLabel(QWidget* parent, const char* name, const QString& text, int look,
                     QSize size = {}, qreal points = 8.25) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSizeF(points);
    font.setBold(look & Bold);
    label->setFont(font);
    if (look & Bordered)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    if (look & Centred) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    // The system's highlight-text colour behind every part of the diagram.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::HighlightedText));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    if (size.isValid()) {
        label->resize(tw(size.width()), tw(size.height()));
        platform::setFittedText(label, text, points);
    } else {
        label->setText(text);
        label->adjustSize();
    }
    label->hide(); // shown by the first layout
    return label;
}

} // namespace

frmConversions::frmConversions(const QString& programDir, QWidget* parent)
    : DocumentViewer(helpWindow(), programDir, parent), txtHelp(box) {
    // Created from the bottom up: the background box, its lines, then the labels.
    lblBackground = diagramLabel(this, "lblBackground", QString(), Bordered, QSize(6000, 645));
    linDiagram = new DiagramLines(this);
    linDiagram->setObjectName(QStringLiteral("linDiagram"));
    linDiagram->hide();
    lblDiagramTitle = diagramLabel(
        this, "lblDiagramTitle", QStringLiteral("Basic Model for Unit Conversion"), Bold, {}, 9.75);
    lblSecondaryCaptionOne =
        diagramLabel(this, "lblSecondaryCaptionOne", QStringLiteral("Secondary Conversion #1"),
                     Bordered | Centred, QSize(2055, 300));
    lblSecondaryCaptionTwo =
        diagramLabel(this, "lblSecondaryCaptionTwo", QStringLiteral("Secondary Conversion #2"),
                     Bordered | Centred, QSize(2055, 300));
    lblSecondaryOne = diagramLabel(this, "lblSecondaryOne", QStringLiteral("Secondary Unit #1"),
                                   Bold | Centred, QSize(885, 375));
    lblPrimaryOne = diagramLabel(this, "lblPrimaryOne", QStringLiteral(" Primary Unit #1"),
                                 Bold | Centred, QSize(825, 390));
    lblPrimaryTwo = diagramLabel(this, "lblPrimaryTwo", QStringLiteral(" Primary Unit #2"),
                                 Bold | Centred, QSize(825, 390));
    lblSecondaryTwo = diagramLabel(this, "lblSecondaryTwo", QStringLiteral("Secondary Unit #2"),
                                   Bold | Centred, QSize(915, 390));
    lblArrowOne = diagramLabel(this, "lblArrowOne", QStringLiteral("------>"), Bold);
    lblArrowTwo = diagramLabel(this, "lblArrowTwo", QStringLiteral("------>"), Bold);
    lblArrowThree = diagramLabel(this, "lblArrowThree", QStringLiteral("------>"), Bold);
    lblPrimaryCaption =
        diagramLabel(this, "lblPrimaryCaption", QStringLiteral("Primary Conversion"),
                     Bordered | Centred, QSize(1545, 300));
}

QList<QWidget*> frmConversions::diagramParts() const {
    return {lblDiagramTitle, lblSecondaryCaptionOne, lblSecondaryCaptionTwo,
            lblBackground,   lblSecondaryOne,        lblPrimaryOne,
            lblPrimaryTwo,   lblSecondaryTwo,        lblArrowOne,
            lblArrowTwo,     lblArrowThree,          lblPrimaryCaption,
            linDiagram};
}

void frmConversions::layoutControls(int W, int H) {
    cmdOK->setGeometry(twipRect(W - 1515, H - 810, 1335, 375));
    cmdPrint->setGeometry(twipRect(1755, H - 810, 960, 375));
    cmdCopy->setGeometry(twipRect(60, H - 810, 1665, 375));
    box->setGeometry(twipRect(0, 0, W - 120, H - 2520));

    const int C = W / 2;
    lblDiagramTitle->move(tw(C - 1680), tw(H - 2445));
    lblSecondaryCaptionOne->setGeometry(twipRect(C - 2580, H - 2055, 2055, 300));
    lblSecondaryCaptionTwo->setGeometry(twipRect(C + 510, H - 2055, 2055, 300));
    lblBackground->setGeometry(twipRect(C - 3000, H - 1635, 6000, 645));
    lblSecondaryOne->setGeometry(twipRect(C - 2790, H - 1500, 885, 375));
    lblPrimaryOne->setGeometry(twipRect(C - 1185, H - 1500, 825, 390));
    lblPrimaryTwo->setGeometry(twipRect(C + 345, H - 1500, 825, 390));
    lblSecondaryTwo->setGeometry(twipRect(C + 1890, H - 1500, 915, 390));
    lblArrowOne->move(tw(C - 1815), tw(H - 1410));
    lblArrowTwo->move(tw(C - 270), tw(H - 1410));
    lblArrowThree->move(tw(C + 1275), tw(H - 1410));
    lblPrimaryCaption->setGeometry(twipRect(C - 780, H - 795, 1545, 300));
    linDiagram->setGeometry(twipRect(C - 2310, H - 1995, 4695, 1305)); // around the lines
    linDiagram->setLines({{C - 2295, H - 1440, C - 2055, H - 1890},
                          {C - 375, H - 690, C - 1005, H - 1935},
                          {C + 405, H - 705, C + 1020, H - 1980},
                          {C + 2370, H - 1440, C + 2070, H - 1890}});
    for (QWidget* part : diagramParts())
        part->show();
}

} // namespace qx::documents
