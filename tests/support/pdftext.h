#pragma once
// The text of a PDF as pdftotext lays it out (the tests read printed pages back with it).

#include <QProcess>
#include <QString>

namespace qx::test {

// `finished`, when given, tells whether pdftotext finished within half a minute.
inline QString pdfText(const QString& pdf, bool* finished = nullptr) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const bool done = p.waitForFinished(30000);
    if (finished)
        *finished = done;
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace qx::test
