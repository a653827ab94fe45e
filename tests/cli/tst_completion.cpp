// The shells' completions of quantix, run in bash and in zsh against the real program:
// options, class names after --list, and unit names, symbols and other names after
// --convert VALUE, written back so the shell reads each as one word.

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
        QVERIFY(complete({"--"}).contains(QStringLiteral("--window-query")));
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

    // zsh's completion system, as a user pressing Tab meets it: options, class names after
    // --list, units after --convert VALUE, nothing where no word is completed.
    void zshCompletes_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("offered"); // all of them, in any order
        QTest::addColumn<bool>("only");           // nothing else is offered
        QTest::newRow("options") << "quantix --li" << QStringList{"--list", "--list-names"} << true;
        QTest::newRow("every option")
            << "quantix --"
            << QStringList{"--convert", "--query=", "--search-service", "--window-query", "--help"}
            << false;
        QTest::newRow("classes") << "quantix --list Temp"
                                 << QStringList{"Temperature", "Temperature Difference"} << true;
        QTest::newRow("program by its path")
            << "@PROGRAM@ --list Temp" << QStringList{"Temperature", "Temperature Difference"}
            << true;
        QTest::newRow("one class only") << "quantix --list Temperature " << QStringList() << true;
        QTest::newRow("names") << "quantix --convert 5 degrees\\ Fahr"
                               << QStringList{"degrees Fahrenheit",
                                              "degrees Fahrenheit (difference)"}
                               << true;
        QTest::newRow("symbols") << "quantix --convert 5 ft km/" << QStringList{"km/h", "km/s"}
                                 << false;
        QTest::newRow("only two units") << "quantix --convert 5 ft m k" << QStringList() << true;
        QTest::newRow("lines on standard input")
            << "quantix --convert - k" << QStringList() << true;
    }
    void zshCompletes() {
        QFETCH(QString, line);
        QFETCH(QStringList, offered);
        QFETCH(bool, only);
        const QString zsh = QStandardPaths::findExecutable(QStringLiteral("zsh"));
        if (zsh.isEmpty())
            QSKIP("zsh is not installed");
        line.replace(QStringLiteral("@PROGRAM@"), program_.filePath(QStringLiteral("quantix")));
        QTemporaryDir scratch;
        const QString out = scratch.filePath(QStringLiteral("offered"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"),
                   program_.path() + u':' + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("HOME"), scratch.path());
        p.setProcessEnvironment(env);
        p.start(zsh, {QStringLiteral("-f"),
                      QStringLiteral(QUANTIX_SOURCE_DIR "/tests/cli/zshcomplete.zsh"),
                      QStringLiteral(QUANTIX_SOURCE_DIR "/data/completion"), out, line});
        QVERIFY(p.waitForFinished(120000));
        if (p.exitCode() == 3)
            QSKIP("zsh has no zsh/zpty module");
        QCOMPARE(p.exitCode(), 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList got = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(got.takeLast(), QStringLiteral("--done--"));
        for (const QString& o : offered)
            QVERIFY2(got.contains(o), qPrintable(o + QStringLiteral(" not in: ") + got.join(u'|')));
        if (only)
            QCOMPARE(got.size(), offered.size());
    }
};

QTEST_GUILESS_MAIN(tst_completion)
#include "tst_completion.moc"
