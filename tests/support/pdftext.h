#pragma once
// The text of a PDF as pdftotext lays it out (the tests read printed pages back with it).

#include <QProcess>
#include <QString>

namespace qx::test {

inline QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace qx::test
