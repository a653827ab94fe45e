// The shells' completions of quantix, run in bash against the real program (and checked by
// zsh where it is installed): options, class names after --list, and unit names, symbols
// and other names after --convert VALUE, written back so the shell reads each as one word.

#include "support/programfolder.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class tst_completion : public QObject {
    Q_OBJECT

    QTemporaryDir program_;

    // What bash offers for the words typed, the last being the word completed.
    QStringList complete(const QStringList& words) {
        QString script = QStringLiteral("source \"$1\"; COMP_WORDS=(\"$2\"");
        for (int i = 0; i < words.size(); ++i)
            script += QStringLiteral(" \"${%1}\"").arg(i + 3);
        script += QStringLiteral("); COMP_CWORD=%1; _quantix; printf '%s\\n' \"${COMPREPLY[@]}\"")
                      .arg(words.size());
        QProcess bash;
        bash.start(QStringLiteral("bash"),
                   QStringList{QStringLiteral("-c"), script, QStringLiteral("bash"),
                               QStringLiteral(QUANTIX_SOURCE_DIR "/data/completion/quantix.bash"),
                               program_.filePath(QStringLiteral("quantix"))} +
                       words);
        if (!bash.waitForFinished(60000) || bash.exitCode() != 0)
            qWarning("bash: %s", bash.readAllStandardError().constData());
        return QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase() {
        QVERIFY(qx::test::copyShippedDatabase(program_));
        for (const char* file : {"quantix", "libquantix-commandline.so"})
            QVERIFY(QFile::copy(QStringLiteral(QUANTIX_PROGRAM_DIR "/") + QString::fromLatin1(file),
                                program_.filePath(QString::fromLatin1(file))));
    }

    void options() {
        QCOMPARE(complete({"--con"}), QStringList{"--convert"});
        QVERIFY(complete({"--"}).contains(QStringLiteral("--search-service")));
        QCOMPARE(complete({"5"}), QStringList()); // a query: the shell's own completion
    }

    void classesAfterList() {
        QCOMPARE(complete({"--list", "Temp"}),
                 (QStringList{"Temperature", "Temperature\\ Difference"}));
        QCOMPARE(complete({"--list", "Temperature", ""}), QStringList());
    }

    void unitsAfterConvert() {
        const QStringList units = complete({"--convert", "5", "degree"});
        QVERIFY2(units.contains(QStringLiteral("degrees\\ Celsius")), qPrintable(units.join(u' ')));
        QVERIFY(units.contains(QStringLiteral("degree\\ Celsius")));
        for (const QString& u : units)
            QVERIFY2(u.startsWith(QStringLiteral("degree")), qPrintable(u));
        // A blank typed with its backslash, as the shell gives it back.
        QCOMPARE(complete({"--convert", "5", "degrees\\ Fahr"}),
                 (QStringList{"degrees\\ Fahrenheit", "degrees\\ Fahrenheit\\ \\(difference\\)"}));
        const QStringList symbols = complete({"--convert", "5", "ft", "km/"});
        QVERIFY2(symbols.contains(QStringLiteral("km/h")), qPrintable(symbols.join(u' ')));
        QVERIFY(complete({"--convert", "5", "ft", "m", "k"}).isEmpty()); // only two units
        QVERIFY(complete({"--convert", "-", "k"}).isEmpty());            // lines on standard input
    }

    void zshReadsItsCompletion() {
        const QString zsh = QStandardPaths::findExecutable(QStringLiteral("zsh"));
        if (zsh.isEmpty())
            QSKIP("zsh is not installed");
        QProcess p;
        p.start(zsh, {QStringLiteral("-n"),
                      QStringLiteral(QUANTIX_SOURCE_DIR "/data/completion/_quantix")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_completion)
#include "tst_completion.moc"
