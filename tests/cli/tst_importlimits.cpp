// The import of the user's own units on files that are complete, large or hostile: every
// field comes back out of an export as it went in, a large valid file is imported whole, and
// a file with thousands of faults or of many megabytes gets a bounded report.

#include "cli/commandline.h"
#include "cli/exchange.h"
#include "database/connection.h"
#include "support/clirun.h"
#include "support/files.h"
#include "support/programfolder.h"
#include "unitsource/unitsource.h"

#include <QTextStream>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using qx::test::writeFile;

namespace {

using Run = qx::test::CliRun;

Run cli(const QString& programDir, const QStringList& args) {
    return qx::test::runCli(programDir, args);
}

qx::db::Connection open(const QTemporaryDir& dir) {
    return qx::db::Connection::open(dir.filePath(QStringLiteral("conversions.mdb")),
                                    QStringLiteral("wren"));
}

// The file's classes as the import reads them, one section per "class:" line; a unit's
// primary unit outside the file is taken as written.
QList<qx::units::ClassSource> readSections(const QByteArray& content) {
    QList<qx::units::ClassSource> classes;
    qx::units::Diagnostics diagnostics;
    qx::units::ParseOptions options;
    options.sourceAndDefinitionOptional = true;
    options.outsidePrimary = [](const QString&, const QString& name) { return name; };
    QByteArray section;
    const auto flush = [&] {
        if (!section.trimmed().isEmpty())
            classes << qx::units::parseUnitFile(QStringLiteral("f"), section, diagnostics, options);
        section.clear();
    };
    for (const QByteArray& line : content.split('\n')) {
        if (line.startsWith("class:") && section.contains("class:"))
            flush(); // comments before the first class belong to its section
        section += line + '\n';
    }
    flush();
    for (const auto& d : diagnostics)
        qWarning("%s", qPrintable(d.text()));
    return diagnostics.isEmpty() ? classes : QList<qx::units::ClassSource>();
}

// Every field of every unit and conversion, one line each, sorted: two files that import
// alike give the same lines.
QStringList fields(const QList<qx::units::ClassSource>& classes) {
    QStringList out;
    const auto number = [](double v) { return QString::number(v, 'g', 17); };
    for (const auto& cls : classes) {
        for (const auto& u : cls.units) {
            const QString at =
                cls.className + QStringLiteral(" / ") + u.plural + QStringLiteral(": ");
            out << at + QStringLiteral("singular ") + u.singular
                << at + QStringLiteral("primary ") + (u.primary ? "yes" : "no")
                << at + QStringLiteral("of ") + u.of
                << at + QStringLiteral("factor ") + number(u.factor.nearest)
                << at + QStringLiteral("addition ") + number(u.addition.nearest)
                << at + QStringLiteral("reverse-factor ") + number(u.reverseFactor.nearest)
                << at + QStringLiteral("reverse-addition ") + number(u.reverseAddition.nearest)
                << at + QStringLiteral("source ") + u.source
                << at + QStringLiteral("definition ") + u.definition;
            for (const auto& a : u.aliases)
                out << at + (a.alias.symbol ? "symbol " : "alias ") + a.alias.text +
                           (a.alias.ambiguous ? " (ambiguous)" : "");
        }
        for (const auto& c : cls.converts)
            out << cls.className + QStringLiteral(" / ") + c.from + QStringLiteral(" -> ") + c.to +
                       QStringLiteral(": ") + number(c.factor.nearest) + QLatin1Char(' ') +
                       number(c.addition.nearest) + QLatin1Char(' ') +
                       number(c.reverseFactor.nearest) + QLatin1Char(' ') +
                       number(c.reverseAddition.nearest);
    }
    out.sort();
    return out;
}

// A class of `units` units defined against meters, each with `extra` lines.
QByteArray lengthUnits(int units, const std::function<QByteArray(int)>& extra) {
    QByteArray text = "class: Length\n";
    for (int i = 0; i < units; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "\nunit: zogs " + n + "\nsingular: zog " + n + "\nof: meters\nfactor: " + n +
                "/7 + 1\n" + extra(i);
    }
    return text;
}

} // namespace

class tst_importlimits : public QObject {
    Q_OBJECT

private slots:
    void everyFieldComesBack() {
        const QByteArray source =
            "# every field an import reads\n"
            "class: Length\n\n"
            "unit: zogs\nsingular: zog\nof: meters\nfactor: 1200/3937\naddition: 1/3\n"
            "reverse-factor: 3.28\nreverse-addition: -0.25\n"
            "symbol: zg, ZG\nambiguous-symbol: pt\nalias: zoggle, zoggles\n"
            "ambiguous-alias: zogspan\n"
            "source: Zog Society, Handbook of Zogs (1911), p. 12\n"
            "definition: Twelve hundred parts\\n of 3937,\n  continued on a second line.\n\n"
            "unit: plain zogs\nsingular: plain zog\nof: meters\nfactor: 2\n\n"
            "unit: sourced zogs\nsingular: sourced zog\nof: meters\nfactor: 3\n"
            "source: only a source\n\n"
            "unit: marked zogs\nsingular: marked zog\nof: meters\nfactor: 4\n"
            "definition: a definition that quotes\\n\\nSource: itself\n\n"
            "class: Glow\n\n"
            "unit: glims\nsingular: glim\nprimary: yes\nsymbol: gm\nsource: Glow tables\n"
            "definition: The first.\n\n"
            "unit: glams\nsingular: glam\nprimary: yes\nambiguous-alias: glow\n\n"
            "unit: kiloglims\nsingular: kiloglim\nof: glims\nfactor: 1000\n\n"
            "convert: glims\nto: glams\nfactor: 0.3048\naddition: 32\n"
            "reverse-factor: 3.2808\nreverse-addition: -9.75\n";
        QTemporaryDir from, into;
        QVERIFY(qx::test::copyShippedDatabase(from));
        QVERIFY(qx::test::copyShippedDatabase(into));
        const QString in = from.filePath(QStringLiteral("in.units"));
        const QString out = from.filePath(QStringLiteral("out.units"));
        QVERIFY(writeFile(in, source));
        const Run imported = cli(from.path(), {QStringLiteral("--import"), in});
        QCOMPARE(imported.err, QString());
        QCOMPARE(cli(from.path(), {QStringLiteral("--export"), out}).code, 0);

        const QStringList given = fields(readSections(source));
        const QStringList exported = fields(readSections(qx::test::readFile(out)));
        QVERIFY(given.size() > 60);
        QCOMPARE(exported, given);
        QVERIFY(given.contains(
            QStringLiteral("Length / zogs: source Zog Society, Handbook of Zogs (1911), p. 12")));
        QVERIFY(given.contains(QStringLiteral(
            "Length / marked zogs: definition a definition that quotes\n\nSource: itself")));

        // The exported file imports alike again.
        const Run again = cli(into.path(), {QStringLiteral("--import"), out});
        QCOMPARE(again.err, QString());
        const QString twice = into.filePath(QStringLiteral("twice.units"));
        QCOMPARE(cli(into.path(), {QStringLiteral("--export"), twice}).code, 0);
        QCOMPARE(fields(readSections(qx::test::readFile(twice))), given);
        // The source is kept where the shipped units keep theirs, after the definition.
        const auto r = open(into).query(
            QStringLiteral("SELECT [Comments] FROM allconversions WHERE [input units] = 'glims'"));
        QCOMPARE(r.valueAt(0, 0).toString(), QStringLiteral("The first.\n\nSource: Glow tables"));
    }

    void carriageReturnsTravelAsLineBreaks() {
        QTemporaryDir from, into;
        QVERIFY(qx::test::copyShippedDatabase(from));
        QVERIFY(qx::test::copyShippedDatabase(into));
        const QString in = from.filePath(QStringLiteral("in.units"));
        const QString out = from.filePath(QStringLiteral("out.units"));
        QVERIFY(writeFile(in, "class: Length\n\nunit: zogs\nsingular: zog\nof: meters\nfactor: 2\n"
                              "definition: a\rb\r\nsource: one\rline\n"));
        QCOMPARE(cli(from.path(), {QStringLiteral("--import"), in}).err, QString());
        QCOMPARE(cli(from.path(), {QStringLiteral("--export"), out}).code, 0);
        QVERIFY(qx::test::readFile(out).contains("source: one line\ndefinition: a\\nb\n"));
        QCOMPARE(cli(into.path(), {QStringLiteral("--import"), out}).err, QString());
        const QString sql =
            QStringLiteral("SELECT [Comments] FROM allconversions WHERE [input units] = 'zogs'");
        QCOMPARE(open(into).query(sql).valueAt(0, 0).toString(),
                 QStringLiteral("a\nb\n\nSource: one line"));
        QCOMPARE(open(into).query(sql).valueAt(0, 0), open(from).query(sql).valueAt(0, 0));
    }

    void largeFileImportedWhole() {
        // Ten thousand units, each with a symbol and an other name, all defined against a
        // primary unit of the database.
        const int n = 10000;
        QTemporaryDir dir;
        QVERIFY(qx::test::copyShippedDatabase(dir));
        const QString in = dir.filePath(QStringLiteral("in.units"));
        QVERIFY(writeFile(in, lengthUnits(n, [](int i) {
                              const QByteArray k = QByteArray::number(i);
                              return "symbol: zg" + k + "\nalias: zoggle " + k + "\n";
                          })));
        const Run r = cli(dir.path(), {QStringLiteral("--import"), in});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, QStringLiteral("Imported %1 unit(s) and 0 primary conversion(s) from %2.\n")
                            .arg(n)
                            .arg(in));
        auto c = open(dir);
        QCOMPARE(c.query(QStringLiteral("SELECT count(*) FROM allconversions WHERE [user] = 'Yes'"))
                     .valueAt(0, 0)
                     .toInt(),
                 n);
        QCOMPARE(c.query(QStringLiteral("SELECT count(*) FROM Unitaliases WHERE [input units] "
                                        "LIKE 'zogs %'"))
                     .valueAt(0, 0)
                     .toInt(),
                 2 * n);
        // Each row's Index is the number of rows before it.
        QCOMPARE(c.query(QStringLiteral("SELECT count(*) FROM allconversions WHERE [Index] <> "
                                        "rowid - 1"))
                     .valueAt(0, 0)
                     .toInt(),
                 0);
        const Run converted = cli(dir.path(), {QStringLiteral("--convert"), QStringLiteral("7"),
                                               QStringLiteral("zg9999"), QStringLiteral("meters")});
        QCOMPARE(converted.err, QString());
        QCOMPARE(converted.out, QStringLiteral("10006\n"));
    }

    void manyFaultsGiveABoundedReport_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("lines");
        // 1,000 units sharing one symbol: one report (it was 499,500).
        QTest::newRow("one symbol, a thousand units")
            << lengthUnits(1000, [](int) { return QByteArray("symbol: zz\n"); })
            << QStringLiteral("is also claimed by \"zogs 0\"") << 1;
        // A symbol of the database claimed by a thousand units: one report.
        QTest::newRow("a shipped symbol, a thousand units")
            << lengthUnits(1000, [](int) { return QByteArray("ambiguous-symbol: ft\n"); })
            << QStringLiteral("is also claimed by \"feet\" (in the database), \"zogs 0\"") << 1;
        // A new class of 600 primary units and no conversions: a line per unit, then a
        // count (it was 179,700 lines).
        QByteArray wide = "class: Wide\n";
        for (int i = 0; i < 600; ++i)
            wide += "\nunit: wides " + QByteArray::number(i) + "\nsingular: wide " +
                    QByteArray::number(i) + "\nprimary: yes\n";
        QTest::newRow("primary units without conversions")
            << wide << QStringLiteral("no primary conversion between \"wides 0\" and \"wides 1\"")
            << qx::units::kReportedAtMost + 1;
        // A thousand faults of a thousand lines: the first hundred, then a count.
        QTest::newRow("a thousand bad lines")
            << "class: Length\n" + QByteArray("garbage\n").repeated(1000)
            << QStringLiteral(":1: the file defines no unit") << qx::units::kReportedAtMost + 1;
    }
    void manyFaultsGiveABoundedReport() {
        QFETCH(QByteArray, content);
        QFETCH(QString, first);
        QFETCH(int, lines);
        QTemporaryDir dir;
        QVERIFY(qx::test::copyShippedDatabase(dir));
        const QString in = dir.filePath(QStringLiteral("in.units"));
        QVERIFY(writeFile(in, content));
        const Run r = cli(dir.path(), {QStringLiteral("--import"), in});
        QCOMPARE(r.code, 1);
        QStringList reported = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(reported.takeLast(), QStringLiteral("quantix: nothing was imported"));
        QCOMPARE(reported.size(), lines);
        QVERIFY2(reported.first().contains(first), qPrintable(reported.first()));
        if (lines > qx::units::kReportedAtMost)
            QVERIFY2(reported.last().startsWith(QStringLiteral("quantix: ") + in +
                                                QStringLiteral(": … and ")) &&
                         reported.last().endsWith(QStringLiteral(" more")),
                     qPrintable(reported.last()));
        else
            QVERIFY2(reported.first().contains(QStringLiteral("and 99")), // named 5, and the rest
                     qPrintable(reported.first()));
    }

    // A pipe (a FIFO, /dev/stdin) is read up to its end, in as many pieces as it gives, and
    // refused once it passes the limit.
    void pipeReadToItsEnd_data() {
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("oversized");
        QTest::newRow("in pieces") << 300 << false;
        QTest::newRow("past the limit") << 1 << true;
    }
    void pipeReadToItsEnd() {
        QFETCH(int, units);
        QFETCH(bool, oversized);
        ::signal(SIGPIPE, SIG_IGN); // the writer is told by EPIPE that the reader stopped
        QTemporaryDir dir;
        QVERIFY(qx::test::copyShippedDatabase(dir));
        const QString fifo = dir.filePath(QStringLiteral("in.units"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QByteArray content = lengthUnits(units, [](int) { return QByteArray(); });
        if (oversized)
            content += QByteArray("#\n").repeated(qx::cli::kMaxImportBytes);
        auto writer = std::async(std::launch::async, [&] {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
            if (fd < 0)
                return;
            // Three pieces with pauses, so the reader sees the pipe run dry between them.
            const qsizetype piece = content.size() / 3 + 1;
            for (qsizetype at = 0; at < content.size(); at += piece) {
                const QByteArray part = content.mid(at, piece);
                if (::write(fd, part.constData(), size_t(part.size())) < 0)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            ::close(fd);
        });
        const Run r = cli(dir.path(), {QStringLiteral("--import"), fifo});
        writer.wait();
        if (oversized) {
            QCOMPARE(r.code, 1);
            QVERIFY2(r.err.contains(fifo + QStringLiteral(": is larger than 16 MB")),
                     qPrintable(r.err));
        } else {
            QCOMPARE(r.err, QString());
            QVERIFY2(r.out.startsWith(QStringLiteral("Imported %1 unit(s)").arg(units)),
                     qPrintable(r.out));
        }
    }

    void oversizedFileRefused() {
        QTemporaryDir dir;
        QVERIFY(qx::test::copyShippedDatabase(dir));
        const QString in = dir.filePath(QStringLiteral("in.units"));
        // A valid file, padded with comments past the limit.
        QByteArray content = lengthUnits(1, [](int) { return QByteArray(); });
        const QByteArray comment = "# " + QByteArray(1021, 'x') + '\n';
        while (content.size() <= qx::cli::kMaxImportBytes)
            content += comment;
        QVERIFY(writeFile(in, content));
        const Run r = cli(dir.path(), {QStringLiteral("--import"), in});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(in + QStringLiteral(": is larger than 16 MB")), qPrintable(r.err));
        // At the limit it is read.
        content.truncate(content.lastIndexOf('\n', qx::cli::kMaxImportBytes - 1) + 1);
        QVERIFY(writeFile(in, content));
        const Run atLimit = cli(dir.path(), {QStringLiteral("--import"), in});
        QCOMPARE(atLimit.err, QString());
        QCOMPARE(atLimit.code, 0);
    }
};

QTEST_GUILESS_MAIN(tst_importlimits)
#include "tst_importlimits.moc"
