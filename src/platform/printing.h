#pragma once
// Printing goes through one small interface: a font size and lines of text, printed one
// below the other, a new page whenever a page is full. The program asks for the printer
// with the desktop's print dialog (which also offers printing to a PDF file); tests install
// a recorder that takes the lines instead, or print on a PDF printer of their own.

#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

namespace qx::platform {

struct PrintRequest {
    qreal points = 12; // font size; the face is the printer's default font
    QStringList lines; // each printed on a line of its own; an empty string is a blank line
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// Shows the print dialog (modal) and prints the request on the printer it holds. Cancel
// prints nothing. A failure (no usable printer, a PDF file that cannot be written) is
// reported in a message box and returned as Failed; nothing is reported as printed that
// was not.
PrintOutcome printText(QWidget* parent, const PrintRequest& request);

// The line as printed lines no wider than `width` as `measure` gives widths: broken after
// the last blank or dash that fits (it stays at the end of its line), or where the width ends
// in a run without either. A line that fits comes back as it is.
QStringList fitToWidth(const QString& line, qreal width,
                       const std::function<qreal(const QString&)>& measure);

// Prints the request on a printer that is ready to use, each line within the printable width
// of the page. False when the printer could not be started or a page could not be added or
// finished.
bool printOn(QPrinter& printer, const PrintRequest& request);

// Tests install a recorder that receives each request in place of the print dialog; an
// empty one restores the dialog.
using PrintRecorder = std::function<PrintOutcome(const PrintRequest&)>;
void setPrintRecorder(PrintRecorder recorder);

} // namespace qx::platform
