// The converter window started with a query (quantix --window-query, what the desktop
// search's "search in Quantix" runs): the class, both units and the number chosen as a user
// chooses them, and the result converted; a text that is no query opens the window as usual.

#include "app/windowquery.h"
#include "converter/frmquantix.h"
#include "platform/boundlist.h"
#include "platform/messagebox.h"
#include "support/programfolder.h"
#include "support/toplevels.h"
#include "support/windowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using qx::converter::frmQuantix;
using qx::platform::BoxAnswer;
using qx::platform::BoxRequest;

class tst_windowquery : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QList<BoxRequest> boxes_;

    // The window started with `query`, once shown and loaded.
    frmQuantix* startWith(const QString& query) {
        if (!qx::app::startQuantixWithQuery(dir_->path(), query))
            return nullptr;
        QDeadlineTimer deadline(10000);
        while (!qx::test::shownWindow("frmQuantix") && !deadline.hasExpired())
            QTest::qWait(20);
        return static_cast<frmQuantix*>(qx::test::shownWindow("frmQuantix"));
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale::c());
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(qx::test::copyShippedDatabase(*dir_));
        boxes_.clear();
        qx::platform::setBoxResponder([this](const BoxRequest& r) {
            boxes_ << r;
            return BoxAnswer::Ok;
        });
    }
    void cleanup() {
        qx::test::deleteTopLevelWindows();
        qx::platform::setBoxResponder({});
    }

    void queryIsChosenAndConverted_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("unitClass");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("typed");  // what a user types for the number
        QTest::addColumn<QString>("box");    // the input box after Convert
        QTest::addColumn<QString>("result"); // the output box, in the window's own format
        const auto row = [](const char* name, const char* query, const char* cls, const char* in,
                            const char* out, const char* typed, const char* box,
                            const char* result) {
            QTest::newRow(name) << QString::fromUtf8(query) << QString::fromUtf8(cls)
                                << QString::fromUtf8(in) << QString::fromUtf8(out)
                                << QString::fromUtf8(typed) << QString::fromUtf8(box)
                                << QString::fromUtf8(result);
        };
        row("symbols", "5 ft in m", "Length", "feet", "meters", "5", "5", "1.52");
        row("names, negative", "-40 degrees Celsius to degrees Fahrenheit", "Temperature",
            "degrees Celsius", "degrees Fahrenheit", "-40", "-40", "-40.00");
        row("mixed number", "1 3/4 in = cm", "Length", "inches", "centimeters", "1 3/4", "1.75",
            "4.45");
        row("exponent", "1.5e3 m -> km", "Length", "meters", "kilometers", "1.5E3", "1.5 E+3",
            "1.50000");
        row("no target: the first usual unit", "100 °F", "Temperature", "degrees Fahrenheit",
            "degrees Celsius", "100", "100", "37.78");
        row("quantity of two parts", "5'7\" in cm", "Length", "inches", "centimeters", "67", "67",
            "170.18");
    }
    void queryIsChosenAndConverted() {
        QFETCH(QString, query);
        QFETCH(QString, unitClass);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, typed);
        QFETCH(QString, box);
        QFETCH(QString, result);
        frmQuantix* w = startWith(query);
        QVERIFY(w);
        QCOMPARE(w->dbcUnitClass->text(), unitClass);
        QCOMPARE(w->dbcInputUnits->text(), input);
        QCOMPARE(w->dbcOutputUnits->text(), output);
        QCOMPARE(w->strUserInputUnits, input);
        QCOMPARE(w->strUserOutputUnits, output);
        QCOMPARE(w->txtInputNumber->text(), box);
        QCOMPARE(w->txtOutput->text(), result);
        QVERIFY(w->cmdReverse->isEnabled()); // the pair is complete, as after a user's choice
        QCOMPARE(boxes_.size(), 0);

        // The same choices made by hand in a window of its own give the same result.
        qx::test::ConverterWindow byHand;
        QVERIFY(byHand.open());
        qx::test::choose(byHand.w->dbcUnitClass, unitClass);
        byHand.pair(input, output);
        byHand.type(typed);
        byHand.convert();
        QCOMPARE(byHand.w->txtInputNumber->text(), w->txtInputNumber->text());
        QCOMPARE(byHand.w->txtOutput->text(), w->txtOutput->text());
        QCOMPARE(byHand.w->lblResultBox->text(), w->lblResultBox->text());
    }

    // A text that no unit answers opens the window as a start without arguments does.
    void otherTextsOpenTheWindowAsUsual_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("words") << "firefox";
        QTest::newRow("unknown unit") << "5 parsnips in m";
        QTest::newRow("classes differ") << "5 ft in kg";
        QTest::newRow("too long") << QStringLiteral("5 ft in m ") + QString(10000, u'm');
        QTest::newRow("empty") << QString();
    }
    void otherTextsOpenTheWindowAsUsual() {
        QFETCH(QString, query);
        frmQuantix* w = startWith(query);
        QVERIFY(w);
        QVERIFY(w->isLoaded());
        QCOMPARE(w->dbcUnitClass->text(), QString());
        QCOMPARE(w->dbcInputUnits->text(), QString());
        QCOMPARE(w->dbcOutputUnits->text(), QString());
        QCOMPARE(w->txtInputNumber->text(), QString());
        QCOMPARE(w->txtOutput->text(), QString());
        QCOMPARE(boxes_.size(), 0);
    }

    // In a locale with a decimal comma the box is given the number as that locale writes it.
    void numberInTheUsersLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        frmQuantix* w = startWith(QStringLiteral("1.5 m in cm"));
        QVERIFY(w);
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("1,5"));
        QCOMPARE(w->dblInputNumber, 1.5);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("150,0"));
        QLocale::setDefault(QLocale::c());
    }

    // The real program takes the option: the window starts (and paints) with the query, and
    // the option without its query is a usage error.
    void programTakesTheOption() {
        for (const char* file : {"quantix", "libquantix-window.so"})
            QVERIFY(QFile::copy(QStringLiteral(QUANTIX_PROGRAM_DIR "/") + QLatin1String(file),
                                dir_->filePath(QLatin1String(file))));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUANTIX_STARTUP_TRACE"), QStringLiteral("1"));
        QProcess p;
        p.setProcessEnvironment(env);
        // A query that begins with a minus is the option's value, never an option.
        for (const QString& query : {QStringLiteral("-40 °C in °F"), QStringLiteral("5 ft in m")}) {
            p.start(dir_->filePath(QStringLiteral("quantix")), {"--window-query", query});
            QVERIFY(p.waitForStarted());
            QString said;
            QDeadlineTimer deadline(60000);
            while (!said.contains(QStringLiteral("painted frmQuantix")) && !deadline.hasExpired() &&
                   p.state() == QProcess::Running) {
                p.waitForReadyRead(200);
                said += QString::fromLocal8Bit(p.readAllStandardError());
            }
            p.kill();
            p.waitForFinished();
            QVERIFY2(said.contains(QStringLiteral("painted frmQuantix")), qPrintable(said));
        }
        p.start(dir_->filePath(QStringLiteral("quantix")), {"--window-query"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(p.readAllStandardError().contains("Usage: quantix --window-query QUERY"));
    }
};

QTEST_MAIN(tst_windowquery)
#include "tst_windowquery.moc"
