#include "platform/printing.h"

#include "platform/messagebox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace qx::platform {

namespace {
PrintRecorder& recorder() {
    static PrintRecorder r;
    return r;
}
} // namespace

void setPrintRecorder(PrintRecorder r) {
    recorder() = std::move(r);
}

bool printOn(QPrinter& printer, const PrintRequest& request) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QFont font = painter.font();
    font.setPointSizeF(request.points);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const qreal lineHeight = metrics.lineSpacing();
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal pageHeight = page.height();
    qreal y = 0;
    bool ok = true;
    for (const QString& line : request.lines) {
        if (y > 0 && y + lineHeight > pageHeight) {
            if (!printer.newPage()) {
                ok = false;
                break;
            }
            y = 0;
        }
        painter.drawText(QPointF(0, y + metrics.ascent()), line);
        y += lineHeight;
    }
    return painter.end() && ok;
}

PrintOutcome printText(QWidget* parent, const PrintRequest& request) {
    if (recorder())
        return recorder()(request);
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    if (printOn(printer, request))
        return PrintOutcome::Printed;
    const QString where = printer.outputFileName().isEmpty()
                              ? QStringLiteral("on the printer \"%1\"").arg(printer.printerName())
                              : QStringLiteral("to the file \"%1\"").arg(printer.outputFileName());
    messageBox(parent, {QStringLiteral("Problem:"),
                        QStringLiteral("Nothing could be printed %1. Check the printer or the "
                                       "folder of the file, and try again.")
                            .arg(where),
                        BoxIcon::Exclamation, BoxButtons::Ok});
    return PrintOutcome::Failed;
}

} // namespace qx::platform
