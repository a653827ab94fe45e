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

QStringList fitToWidth(const QString& line, qreal width,
                       const std::function<qreal(const QString&)>& measure) {
    QStringList pieces;
    QString rest = line;
    while (!rest.isEmpty() && measure(rest) > width) {
        // The longest start of the rest that fits (at least one character)...
        qsizetype fits = 1;
        qsizetype lo = 1, hi = rest.size() - 1;
        while (lo <= hi) {
            const qsizetype mid = lo + (hi - lo) / 2;
            if (measure(rest.left(mid)) <= width) {
                fits = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // ...broken after its last blank or dash, which stays at the end of the line; a run
        // without either is broken where the width ends.
        qsizetype cut = fits;
        for (qsizetype k = fits; k > 0; --k) {
            const QChar c = rest.at(k - 1);
            if (c == u' ' || c == u'-') {
                cut = k;
                break;
            }
        }
        if (rest.at(cut - 1).isHighSurrogate() && cut > 1)
            --cut;
        pieces << rest.left(cut);
        rest = rest.mid(cut);
    }
    if (!rest.isEmpty() || pieces.isEmpty())
        pieces << rest;
    return pieces;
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
    // Every line fits the printable width of the page: a longer one goes on over as many
    // printed lines as it needs.
    QStringList lines;
    const auto measure = [&metrics](const QString& text) {
        return metrics.horizontalAdvance(text);
    };
    for (const QString& line : request.lines)
        lines << fitToWidth(line, page.width(), measure);
    qreal y = 0;
    bool ok = true;
    for (const QString& line : lines) {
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
