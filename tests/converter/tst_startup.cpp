// Start-up: the database check and its three messages, the splash window's tick, and the
// converter window's load (lists, start state of every control, the defaults file).

#include "converter/frmloadingconversions.h"
#include "converter/frmquantix.h"
#include "converter/startup.h"
#include "database/checkstamp.h"
#include "database/statements.h"
#include "platform/boundlist.h"
#include "platform/messagebox.h"
#include "support/fixturedb.h"
#include "support/programfolder.h"
#include "support/toplevels.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

using namespace qx::converter;
using qx::platform::BoundList;
using qx::platform::BoxAnswer;
using qx::platform::BoxRequest;

class TestStartup : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QList<BoxRequest> boxes;

    QString folder() const { return dir->path(); }
    QString dbPath() const { return dir->filePath(QStringLiteral("conversions.mdb")); }
    QString defaultsPath() const { return dir->filePath(QStringLiteral("conv_def.txt")); }

    static QList<QWidget*> topLevels(const char* name) {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name))
                found << w;
        return found;
    }

private slots:
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        qx::test::createFixture(dbPath(), QStringLiteral("wren"));
        boxes.clear();
        qx::platform::setBoxResponder([this](const BoxRequest& r) {
            boxes << r;
            return BoxAnswer::Ok;
        });
    }
    void cleanup() {
        qx::test::deleteTopLevelWindows();
        qx::platform::setBoxResponder({});
    }

    void failedCheckShowsItsMessageAndNoSplash_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("missing")
            << "missing"
            << "Can't Find Database!"
            << QStringList{"Unable to find Quantix database!",
                           "needs to be located in FOLDER/, and be in Quantix database format.",
                           "Ending Quantix...", "Error #3024 = "};
        QTest::newRow("not a database")
            << "garbage"
            << "Can't Find Database!"
            << QStringList{"It's either in the wrong format or corrupted.", "Error #3343 = "};
        QTest::newRow("wrong password")
            << "password"
            << "Can't Find Database!"
            << QStringList{"It's either in the wrong format or corrupted.", "Error #3343 = "};
        // The right password's key kept in the cache from an earlier start opens nothing for
        // another password.
        QTest::newRow("wrong password, the right one's key kept")
            << "password after start"
            << "Can't Find Database!"
            << QStringList{"It's either in the wrong format or corrupted.", "Error #3343 = "};
        QTest::newRow("folder in its place")
            << "folder"
            << "Problem!"
            << QStringList{"Error #", "with your file manager",
                           "Make sure that 'Read-only' is turned off.", "Ending Quantix..."};
        // A leftover rollback journal that cannot be read.
        QTest::newRow("journal in the way")
            << "unwritable"
            << "Problem!" << QStringList{"Error #", "Ending Quantix..."};
    }
    void failedCheckShowsItsMessageAndNoSplash() {
        QFETCH(QString, setup);
        QFETCH(QString, title);
        QFETCH(QStringList, phrases);
        if (setup == QLatin1String("missing")) {
            QFile::remove(dbPath());
        } else if (setup == QLatin1String("garbage")) {
            QFile f(dbPath());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("Standard Jet DB, or so it says");
        } else if (setup.startsWith(QLatin1String("password"))) {
            if (setup.endsWith(QLatin1String("after start")))
                QVERIFY(checkDatabase(folder()).ok());
            QFile ini(dir->filePath(QStringLiteral("quantix.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[Database]\nPassword=finch\n");
        } else if (setup == QLatin1String("unwritable")) {
            QVERIFY(QDir(folder()).mkdir(QStringLiteral("conversions.mdb-journal")));
        } else {
            QFile::remove(dbPath());
            QVERIFY(QDir(folder()).mkdir(QStringLiteral("conversions.mdb")));
        }
        QVERIFY(!startQuantix(folder()));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, title);
        QCOMPARE(boxes[0].icon, qx::platform::BoxIcon::None);
        QCOMPARE(boxes[0].buttons, qx::platform::BoxButtons::Ok);
        for (QString phrase : phrases) {
            phrase.replace(QLatin1String("FOLDER"), folder());
            QVERIFY2(boxes[0].text.contains(phrase), qPrintable(boxes[0].text));
        }
        QVERIFY(topLevels("frmLoadingConversions").isEmpty());
        QVERIFY(topLevels("frmQuantix").isEmpty());
    }

    // One page of a generated database overwritten with noise: the check finds it before any
    // list is filled, with the message of a file in the wrong format.
    // A start that found the file intact lets the next start skip reading every page only
    // while the file is unchanged: a page damaged in place afterwards, even with the file's
    // modification time put back, is found as on a first start.
    void damagedDatabaseFailsAtStartUp_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("checkedBefore");
        QTest::newRow("first page") << "first" << false;
        QTest::newRow("middle page") << "middle" << false;
        QTest::newRow("last page") << "last" << false;
        QTest::newRow("middle page, after an intact start") << "middle" << true;
    }
    void damagedDatabaseFailsAtStartUp() {
        QFETCH(QString, where);
        QFETCH(bool, checkedBefore);
        QFile::remove(dbPath());
        QVERIFY(qx::test::copyShippedDatabase(*dir));
        QDateTime modified;
        if (checkedBefore) {
            QVERIFY(checkDatabase(folder()).ok());
            QVERIFY(qx::db::checkstamp::intactSinceLastCheck(dbPath()));
            modified = QFileInfo(dbPath()).lastModified();
        }
        QFile f(dbPath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        const qint64 page = 1024;
        const qint64 pages = f.size() / page;
        QVERIFY(pages > 8);
        const qint64 at = where == QLatin1String("first")    ? 0
                          : where == QLatin1String("middle") ? pages / 2
                                                             : pages - 1;
        QByteArray noise(page, Qt::Uninitialized);
        QRandomGenerator rng(8);
        for (char& c : noise)
            c = char(rng.bounded(256));
        QVERIFY(f.seek(at * page));
        QCOMPARE(f.write(noise), page);
        if (checkedBefore)
            QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
        f.close();
        QVERIFY(!qx::db::checkstamp::intactSinceLastCheck(dbPath()));

        QVERIFY(!startQuantix(folder()));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Can't Find Database!"));
        QVERIFY2(
            boxes[0].text.contains(QLatin1String("It's either in the wrong format or corrupted.")),
            qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.contains(QLatin1String("Error #3343 = ")),
                 qPrintable(boxes[0].text));
        QVERIFY(topLevels("frmLoadingConversions").isEmpty());
        QVERIFY(topLevels("frmQuantix").isEmpty());
    }

    // A database that reads but cannot be written, in a folder that can, fails at start-up,
    // not at the first save. A program folder that cannot be written leaves the database
    // to the user's data folder: the program starts on a copy there and the folder stays as
    // it was. Permissions do not bind root, so as root the file or folder is made immutable
    // instead.
    void unwritableDatabaseFailsAtStartUp_data() {
        QTest::addColumn<bool>("wholeFolder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("read-only folder: the user's copy") << true;
    }
    void unwritableDatabaseFailsAtStartUp() {
        QFETCH(bool, wholeFolder);
        const QString target = wholeFolder ? folder() : dbPath();
        const bool root = ::geteuid() == 0;
        auto immutable = [&target](bool on) {
            return QProcess::execute(QStringLiteral("chattr"),
                                     {on ? QStringLiteral("+i") : QStringLiteral("-i"), target}) ==
                   0;
        };
        QTemporaryDir dataHome;
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        if (root) {
            if (!immutable(true))
                QSKIP("chattr +i is refused on this file system");
        } else {
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        const bool started = startQuantix(folder());
        if (root)
            immutable(false);
        else
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        if (savedDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedDataHome);
        const QString copy = dataHome.filePath(QStringLiteral("quantix/conversions.mdb"));
        if (wholeFolder) {
            QVERIFY(started);
            QCOMPARE(boxes.size(), 0);
            QVERIFY(QFile::exists(copy));
            QCOMPARE(QDir(folder()).entryList(QDir::Files),
                     QStringList{QStringLiteral("conversions.mdb")});
            return;
        }
        QVERIFY(!started);
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Problem!"));
        QVERIFY(
            boxes[0].text.contains(QStringLiteral("Make sure that 'Read-only' is turned off.")));
    }

    void splashTicksOnceThenTheWindowShows() {
        QVERIFY(startQuantix(folder()));
        QVERIFY(boxes.isEmpty());
        auto splash = topLevels("frmLoadingConversions");
        QCOMPARE(splash.size(), 1);
        auto* s = static_cast<frmLoadingConversions*>(splash[0]);
        QVERIFY(s->isVisible());
        QCOMPARE(s->lblCompanyProduct->text(), QStringLiteral("Loading Conversions..."));
        QCOMPARE(s->Timer1->interval(), 1000);
        QVERIFY(s->Timer1->isActive());
        QVERIFY(topLevels("frmQuantix").isEmpty() || !topLevels("frmQuantix")[0]->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(
            !topLevels("frmQuantix").isEmpty() && topLevels("frmQuantix")[0]->isVisible(), 3000);
        QTRY_VERIFY(topLevels("frmLoadingConversions").isEmpty());
        auto* w = static_cast<frmQuantix*>(topLevels("frmQuantix")[0]);
        QCOMPARE(w->windowTitle(), QStringLiteral("Quantix"));
        QCOMPARE(w->dbcUnitClass->count(), 2);
    }

    void missingDefaultsFileIsCreated() {
        QVERIFY(!QFile::exists(defaultsPath()));
        frmQuantix w(folder());
        w.Form_Load();
        QFile f(defaultsPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("Undefined, Undefined, Undefined, Undefined, "
                                         "Undefined, Undefined\r\n"));
        QCOMPARE(w.cmdUseDefOne->text(), QStringLiteral("Undefined"));
        QVERIFY(!w.cmdUseDefOne->isEnabled());
        QCOMPARE(w.lblDefaultTwo->text(), QStringLiteral("Undefined"));
    }

    void savedDefaultsAreReadAndChecked() {
        QFile f(defaultsPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("length, FEET, meters, Temperature, furlongs, degrees Celsius\r\n");
        f.close();
        frmQuantix w(folder());
        w.Form_Load();
        QCOMPARE(w.strDefOneInput, QStringLiteral("FEET"));
        QCOMPARE(w.cmdUseDefOne->text(), QStringLiteral("Use FEET ---> Meters"));
        QVERIFY(w.cmdUseDefOne->isEnabled());
        // A unit that is no longer in the database undefines its slot.
        QCOMPARE(w.strDefTwoClass, QStringLiteral("Undefined"));
        QCOMPARE(w.strDefTwoInput, QStringLiteral("Undefined"));
        QVERIFY(!w.cmdUseDefTwo->isEnabled());
    }

    void loadFillsTheListsAndSetsTheStartState() {
        qx::test::FixtureUnit odd{QStringLiteral("Zebra lengths"), QStringLiteral("zebra length"),
                                  QStringLiteral("feet"), QStringLiteral("Length"), 7};
        {
            auto c = qx::db::Connection::open(dbPath(), QStringLiteral("wren"));
            qx::test::addUnit(c, odd);
        }
        frmQuantix w(folder());
        w.Form_Load();

        QStringList classes;
        for (int i = 0; i < w.dbcUnitClass->count(); ++i)
            classes << w.dbcUnitClass->itemText(i);
        QCOMPARE(classes, QStringList({"Length", "Temperature"}));
        // In a reader's order: the accented letter among its base letter, case ignored.
        const QStringList units{"Ångströms", "degrees Celsius", "degrees Fahrenheit", "feet",
                                "inches",    "meters",          "Zebra lengths"};
        for (auto* list : {w.dbcInputUnits, w.dbcOutputUnits}) {
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->itemText(i);
            QCOMPARE(shown, units);
            QCOMPARE(list->text(), QString());
        }
        QCOMPARE(w.dbcUnitClass->text(), QString());
        QCOMPARE(w.strAllUnitsSQL(), qx::db::sql::kAllUnitsSelect + qx::db::sql::kAllUnitsOrder);

        for (QWidget* off : std::initializer_list<QWidget*>{
                 w.cmdReverse, w.cmdSaveOne, w.cmdSaveTwo, w.cmdSlash, w.cmdCorrect, w.cmdEPlus,
                 w.cmdEMinus, w.cmdSigDigPlus, w.cmdSigDigMinus, w.lblSigDigPlus, w.lblSigDigMinus})
            QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
        QVERIFY(!w.mnuFilePrint->isEnabled());
        QVERIFY(w.cmdConvert->isEnabled());
        QVERIFY(w.optDecimal->isChecked());
        QCOMPARE(w.strOutputStyle, QStringLiteral("Undefined"));
        QCOMPARE(w.bytDecimals, 3);
        QVERIFY(w.txtInputNumber->text().isEmpty());
        QVERIFY(w.txtOutput->text().isEmpty());
        QCOMPARE(w.lblInputUnits->text(), QStringLiteral("Input"));
        QCOMPARE(w.lblOutputNumber->text(), QStringLiteral("Output"));
        QVERIFY(w.lblError->isHidden());
        QVERIFY(w.lblConversionFactors->isHidden());
        QCOMPARE(w.lblResultBox->text(),
                 QStringLiteral(
                     " Measurement Class:  Undefined\n  Input:  Undefined -- Output:  Undefined"));
        QVERIFY(w.strUserInputUnits.isEmpty() && w.strUserOutputUnits.isEmpty());
        QCOMPARE(w.dblUserInputConversion, 0.0);
        QVERIFY(!w.bNeedsRefill && !w.bNeedsClear && !w.booInDefBox && !w.booOutDefBox);
    }

    void everyControlIsFoundByItsName() {
        frmQuantix w(folder());
        w.Form_Load();
        const char* widgets[] = {"frmClass",
                                 "lblClass",
                                 "dbcUnitClass",
                                 "frmUnitSelections",
                                 "lblFrom",
                                 "lblTo",
                                 "lblArrow",
                                 "cmdReverse",
                                 "dbcInputUnits",
                                 "dbcOutputUnits",
                                 "txtInputNumber",
                                 "lblInputUnits",
                                 "txtOutput",
                                 "lblOutputNumber",
                                 "cmdConvert",
                                 "cmdClear",
                                 "cmdExit",
                                 "frmOutputStyle",
                                 "optDecimal",
                                 "optScientific",
                                 "lblResultBox",
                                 "Line1",
                                 "lblConversionFactors",
                                 "lblError",
                                 "cmdSaveOne",
                                 "cmdSaveTwo",
                                 "cmdUseDefOne",
                                 "cmdUseDefTwo",
                                 "Frame1",
                                 "Frame2",
                                 "Frame3",
                                 "lblDefaultOne",
                                 "lblDefaultTwo",
                                 "cmdSigDigMinus",
                                 "cmdSigDigPlus",
                                 "lblSigDigMinus",
                                 "lblSigDigPlus",
                                 "cmdZero",
                                 "cmdOne",
                                 "cmdTwo",
                                 "cmdThree",
                                 "cmdFour",
                                 "cmdFive",
                                 "cmdSix",
                                 "cmdSeven",
                                 "cmdEight",
                                 "cmdNine",
                                 "cmdDecimal",
                                 "cmdSlash",
                                 "cmdEPlus",
                                 "cmdEMinus",
                                 "cmdChangeSign",
                                 "cmdCorrect"};
        for (const char* name : widgets)
            QVERIFY2(w.findChild<QWidget*>(QString::fromLatin1(name)), name);
        const char* actions[] = {
            "mnuFileClear",     "mnuFileClearDefaults", "mnuFilePrint",      "mnuFileExit",
            "mnuEditCut",       "mnuEditCopy",          "mnuEditCopyOutput", "mnuEditPaste",
            "mnuAddPrimary",    "mnuAddSecondary",      "mnuAddReview",      "mnuAddHelp",
            "mnuHelpReadMe",    "mnuHelpSources",       "mnuHelpAdd",        "mnuHelpDefInput",
            "mnuHelpDefOutput", "mnuHelpDefGen",        "mnuHelpAbout"};
        for (const char* name : actions)
            QVERIFY2(w.findChild<QAction*>(QString::fromLatin1(name)), name);
        // Places in twips (15 per pixel).
        QCOMPARE(w.cmdConvert->geometry(), QRect(485, 79, 89, 25));
        QCOMPARE(w.centralWidget()->size(), QSize(579, 316));
        QCOMPARE(w.cmdEPlus->toolTip(), QStringLiteral("E to positive power"));
    }

    // The splash window's timer runs from when the window opens, not from when it is built
    // (it is built while the database check finishes).
    void splashTimerStartsWhenTheWindowOpens() {
        auto* splash = new frmLoadingConversions;
        QVERIFY(!splash->Timer1->isActive());
        splash->show();
        QVERIFY(splash->Timer1->isActive());
        QCOMPARE(splash->Timer1->remainingTime() > 900, true);
        delete splash;
    }

    // The rows read while the splash waits are the rows the load shows, and reading them
    // shows nothing before the load.
    void preloadedLoadShowsWhatALoadShows() {
        auto check = checkDatabase(folder());
        QVERIFY(check.ok());
        frmQuantix preloaded(folder(), std::move(check.connection));
        preloaded.Preload();
        QCOMPARE(preloaded.dbcUnitClass->count(), 0);
        QCOMPARE(preloaded.dbcInputUnits->count(), 0);
        preloaded.Form_Load();
        frmQuantix plain(folder());
        plain.Form_Load();
        auto items = [](const BoundList* list) {
            QStringList texts;
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
            return texts;
        };
        for (auto list :
             {&frmQuantix::dbcUnitClass, &frmQuantix::dbcInputUnits, &frmQuantix::dbcOutputUnits}) {
            QVERIFY(!items(plain.*list).isEmpty());
            QCOMPARE(items(preloaded.*list), items(plain.*list));
        }
        QCOMPARE(preloaded.dataConversions.results().rowCount(),
                 plain.dataConversions.results().rowCount());
        QCOMPARE(preloaded.lblResultBox->text(), plain.lblResultBox->text());
        QCOMPARE(preloaded.cmdUseDefOne->text(), plain.cmdUseDefOne->text());
    }

    // Rows read while the splash waits are used at the tick only when the database has not
    // changed since: a unit another program adds (or deletes) in that second is in (or gone
    // from) both unit lists and the class list.
    void preloadReadAgainWhenAnotherConnectionWrote() {
        auto check = checkDatabase(folder());
        QVERIFY(check.ok());
        frmQuantix w(folder(), std::move(check.connection));
        w.Preload();
        // Another connection of its own, as another process (an import, the sqlcipher shell).
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(dbPath()).constData(), &other,
                                 SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        const char* writes =
            "PRAGMA key = 'wren';"
            "INSERT INTO Allconversions ([Index], [input units], [input unit], [input conversion],"
            " [input addition], [output conversion], [output addition], [Primary],"
            " [Primary unit], [Class], [USmetric], [Comments], [User]) VALUES (0, 'knots',"
            " 'knot', 1, 0, 1, 0, 1, 'knots', 'Speed', 'knots', '', 'no');"
            "DELETE FROM Allconversions WHERE [input units] = 'inches';";
        char* error = nullptr;
        const int rc = sqlite3_exec(other, writes, nullptr, nullptr, &error);
        const QString message = QString::fromUtf8(error ? error : "");
        sqlite3_free(error);
        sqlite3_close_v2(other);
        QVERIFY2(rc == SQLITE_OK, qPrintable(message));

        w.Form_Load();
        QVERIFY(w.dbcInputUnits->findText(QStringLiteral("knots")) >= 0);
        QVERIFY(w.dbcOutputUnits->findText(QStringLiteral("knots")) >= 0);
        QCOMPARE(w.dbcInputUnits->findText(QStringLiteral("inches")), -1);
        QCOMPARE(w.dbcOutputUnits->findText(QStringLiteral("inches")), -1);
        QVERIFY(w.dbcUnitClass->findText(QStringLiteral("Speed")) >= 0);
    }

    // The real program, run as the user runs it: the splash is painted, then the converter
    // window, and the toolkit runs on the program's main thread (the database check's thread
    // starts before it and must not be taken for it). Run a few times: the check's thread
    // and the toolkit's start race each other.
    void programPaintsSplashThenWindow() {
        QTemporaryDir program;
        QVERIFY(qx::test::copyShippedDatabase(program));
        for (const char* file : {"quantix", "libquantix-window.so"})
            QVERIFY(QFile::copy(QStringLiteral(QUANTIX_PROGRAM_DIR "/") + QLatin1String(file),
                                program.filePath(QLatin1String(file))));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUANTIX_STARTUP_TRACE"), QStringLiteral("1"));
        for (int run = 0; run < 3; ++run) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(program.filePath(QStringLiteral("quantix")), {});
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
            said += QString::fromLocal8Bit(p.readAllStandardError());
            const qsizetype splash = said.indexOf(QStringLiteral("painted frmLoadingConversions"));
            const qsizetype window = said.indexOf(QStringLiteral("painted frmQuantix"));
            QVERIFY2(splash >= 0 && window > splash, qPrintable(said));
            QVERIFY2(!said.contains(QStringLiteral("main() thread")), qPrintable(said));
        }
        QVERIFY(QFile::exists(program.filePath(QStringLiteral("conv_def.txt"))));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
