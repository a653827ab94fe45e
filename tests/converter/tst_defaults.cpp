// The two saved default conversions: conv_def.txt, Save #1/#2, Use default, Clear Defaults.

#include "database/connection.h"
#include "database/settings.h"
#include "support/files.h"
#include "support/fixturedb.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <unistd.h>

using qx::test::ConverterWindow;

using qx::test::readFile;
using qx::test::writeFile;

namespace {

// Three fields for each slot, class, input units and output units, slot #1 first. Tests compare
// whole files with this byte for byte, so the spacing and the CR LF count too.
const QByteArray kUndefinedLine =
    "Undefined, Undefined, Undefined, Undefined, Undefined, Undefined\r\n";

} // namespace

// Each test opens the converter window on the fixture's folder, in some cases after a callback has
// put its own conv_def.txt there, then works the buttons and checks three things against each
// other: the bytes of the file, the two slots on screen and the message boxes collected in
// cw.boxes. The one fixture serves all the tests in turn, so none may rely on what an earlier one
// left behind.
class TestDefaults : public QObject {
    Q_OBJECT

    ConverterWindow cw;

    // The expected caption also decides the expected state: "Undefined" means label and button are
    // disabled, other text means both are enabled. A failed check returns from this helper only;
    // the failure is recorded, but the calling test runs on.
    void expectSlot(int slot, const QString& caption) {
        QLabel* label = slot == 1 ? cw.w->lblDefaultOne : cw.w->lblDefaultTwo;
        QPushButton* use = slot == 1 ? cw.w->cmdUseDefOne : cw.w->cmdUseDefTwo;
        QCOMPARE(label->text(), caption);
        if (caption == QLatin1String("Undefined")) {
            QVERIFY(!label->isEnabled());
            QCOMPARE(use->text(), QStringLiteral("Undefined"));
            QVERIFY(!use->isEnabled());
        } else {
            QVERIFY(label->isEnabled());
            // The button repeats the label after "Use ", as in "Use Feet ---> Meters"; an
            // undefined slot has no such prefix.
            QCOMPARE(use->text(), QStringLiteral("Use ") + caption);
            QVERIFY(use->isEnabled());
        }
    }

private slots:
    // Qt Test runs this after each test and each data row, failed ones included, so the next
    // open() starts from a closed window.
    void cleanup() { cw.close(); }

    void firstStartCreatesTheFile() {
        QVERIFY(cw.open());
        // No callback wrote a file here, so the window itself must have created it while opening.
        QCOMPARE(readFile(cw.path("conv_def.txt")), kUndefinedLine);
        expectSlot(1, QStringLiteral("Undefined"));
        expectSlot(2, QStringLiteral("Undefined"));
        QVERIFY(cw.boxes.isEmpty());
    }

    void saveOneAndTwoSurviveARestart() {
        QVERIFY(cw.open());
        // No class is chosen by hand, yet the saved line begins with "length": the class is saved
        // along with the units.
        cw.pair(QStringLiteral("feet"), QStringLiteral("meters"));
        QVERIFY(cw.w->cmdSaveOne->isEnabled());
        ConverterWindow::click(cw.w->cmdSaveOne);
        QCOMPARE(readFile(cw.path("conv_def.txt")),
                 QByteArray("length, feet, meters, Undefined, Undefined, Undefined\r\n"));
        expectSlot(1, QStringLiteral("Feet ---> Meters"));
        expectSlot(2, QStringLiteral("Undefined"));
        // After a save the focus is back in the number box, ready for typing.
        QCOMPARE(cw.w->focusWidget(), cw.w->txtInputNumber);

        // Save #2 keeps slot #1 in the file.
        cw.pair(QStringLiteral("degrees Celsius"), QStringLiteral("degrees Fahrenheit"));
        ConverterWindow::click(cw.w->cmdSaveTwo);
        QCOMPARE(readFile(cw.path("conv_def.txt")),
                 QByteArray("length, feet, meters, temperature, degrees Celsius, degrees "
                            "Fahrenheit\r\n"));
        // The caption shortens "degrees" to the degree sign, while the file keeps the full unit
        // names that the lists use.
        const QString degrees = QStringLiteral("\u00b0 Celsius ---> \u00b0 Fahrenheit");
        expectSlot(2, degrees);

        // After the restart the captions can no longer come from the clicks above; they have to be
        // read from the file.
        QVERIFY(cw.reopen());
        expectSlot(1, QStringLiteral("Feet ---> Meters"));
        expectSlot(2, degrees);
        QVERIFY(cw.boxes.isEmpty());
    }

    void degreesOnSlotOne() {
        QVERIFY(cw.open());
        cw.pair(QStringLiteral("degrees Celsius"), QStringLiteral("degrees Fahrenheit"));
        ConverterWindow::click(cw.w->cmdSaveOne);
        expectSlot(1, QStringLiteral("\u00b0 Celsius ---> \u00b0 Fahrenheit"));
    }

    void useDefaultRestoresClassAndUnits() {
        // The callback gets the folder and must write the file before the window loads its
        // defaults. A QVERIFY inside it leaves only the lambda.
        QVERIFY(cw.open([](const QString& dir) {
            QVERIFY(writeFile(dir + QStringLiteral("/conv_def.txt"),
                              "Length, feet, meters, temperature, degrees Celsius, degrees "
                              "Fahrenheit\r\n"));
        }));
        expectSlot(1, QStringLiteral("Feet ---> Meters"));
        // Something else chosen, and a number typed: the number stays.
        qx::test::choose(cw.w->dbcUnitClass, QStringLiteral("Pressure/Stress"));
        // Typed before the default is used, so that the later check can tell a kept number from
        // one that was cleared.
        cw.type(QStringLiteral("5"));
        ConverterWindow::click(cw.w->cmdUseDefOne);
        QCOMPARE(cw.w->dbcUnitClass->text(), QStringLiteral("Length"));
        QCOMPARE(cw.w->dbcInputUnits->text(), QStringLiteral("feet"));
        QCOMPARE(cw.w->dbcOutputUnits->text(), QStringLiteral("meters"));
        QCOMPARE(cw.w->txtInputNumber->text(), QStringLiteral("5"));
        // The flag is up only while a default is being applied; it must be down again once the
        // click has returned.
        QVERIFY(!cw.w->booApplyingDefOne);
        // The unit lists offer the class's units only.
        QVERIFY(cw.w->dbcInputUnits->findText(QStringLiteral("degrees Celsius")) < 0);
        // 5 feet are 5 x 0.3048 = 1.524 meters, shown with two decimals as 1.52. This proves that
        // the factors came with the restored units, not just their names.
        cw.convert();
        QCOMPARE(cw.w->txtOutput->text(), QStringLiteral("1.52"));

        // The second default crosses from Length to Temperature, so the class has to change before
        // its units can be found in the lists.
        ConverterWindow::click(cw.w->cmdUseDefTwo);
        QCOMPARE(cw.w->dbcUnitClass->text(), QStringLiteral("Temperature"));
        QCOMPARE(cw.w->dbcInputUnits->text(), QStringLiteral("degrees Celsius"));
        QCOMPARE(cw.w->dbcOutputUnits->text(), QStringLiteral("degrees Fahrenheit"));
        QVERIFY(!cw.w->booApplyingDefTwo);
        QCOMPARE(cw.w->txtInputNumber->text(), QStringLiteral("5"));
        QVERIFY(cw.boxes.isEmpty());
    }

    void clearDefaults() {
        QVERIFY(cw.open([](const QString& dir) {
            QVERIFY(writeFile(dir + QStringLiteral("/conv_def.txt"),
                              "length, feet, meters, length, meters, feet\r\n"));
        }));
        // Confirms that a default was loaded, as otherwise the "Undefined" checks after the
        // clearing would prove nothing.
        expectSlot(2, QStringLiteral("Meters ---> Feet"));
        cw.w->mnuFileClearDefaults->trigger();
        QCOMPARE(readFile(cw.path("conv_def.txt")), kUndefinedLine);
        expectSlot(1, QStringLiteral("Undefined"));
        expectSlot(2, QStringLiteral("Undefined"));
        // Clearing must also hold at the next start, which reads the rewritten file.
        QVERIFY(cw.reopen());
        expectSlot(1, QStringLiteral("Undefined"));
    }

    // Files the program did not write: the slots concerned read "Undefined", the window
    // loads normally, and the file stays as it is until the next Save or Clear Defaults.
    void badFiles_data() {
        // Each row gives the bytes of the file and the captions expected for slot #1 and slot #2.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("two");
        const QString undefined = QStringLiteral("Undefined");
        // An empty file is not treated like a missing one: it is not filled with the "Undefined"
        // line, as the last check of badFiles() shows.
        QTest::newRow("empty") << QByteArray() << undefined << undefined;
        QByteArray binary;
        // 7919 is odd, so each run of 256 steps yields every byte value once: 0, 239, 222 and so
        // on. The content therefore holds NULs, commas, quotes and line ends.
        for (int i = 0; i < 4096; ++i)
            binary.append(char((i * 7919) & 0xff));
        QTest::newRow("binary") << binary << undefined << undefined;
        // The x's contain no comma or line end, so they form one huge fourth field. Slot #1 is
        // complete before it and must still load.
        QByteArray large(10 * 1024 * 1024, 'x');
        large.prepend("length, feet, meters\r\n");
        QTest::newRow("10 MB") << large << QStringLiteral("Feet ---> Meters") << undefined;
        // Slot #1 needs neither a line end nor the fields of slot #2 after it.
        QTest::newRow("three fields") << QByteArray("length, feet, meters")
                                      << QStringLiteral("Feet ---> Meters") << undefined;
        // Line ends separate fields just as commas do, with or without the CR: the six fields here
        // are spread over three lines.
        QTest::newRow("fields over two lines")
            << QByteArray("length, feet\r\nmeters, length\nmeters, feet\r\n")
            << QStringLiteral("Feet ---> Meters") << QStringLiteral("Meters ---> Feet");
        QTest::newRow("no such units")
            << QByteArray("length, furlongz, meters, length, meters, feet\r\n") << undefined
            << QStringLiteral("Meters ---> Feet");
        // Slot #2 takes fields four to six, "length, meters, a", and "a" is no unit; the two
        // fields left over are ignored.
        QTest::newRow("a name with a comma shifts the fields")
            << QByteArray("length, feet, meters, length, meters, a, b, feet\r\n")
            << QStringLiteral("Feet ---> Meters") << undefined;
        // Quotes are not stripped but belong to the field, so the class and the units match
        // nothing.
        QTest::newRow("quoted") << QByteArray("\"length\", \"feet\", \"meters\"\r\n") << undefined
                                << undefined;
        // A slot restores its class and units together: units not of its class are no
        // default at all.
        QTest::newRow("units not of the class")
            << QByteArray("temperature, feet, meters, length, meters, feet\r\n") << undefined
            << QStringLiteral("Meters ---> Feet");
        // One wrong unit is enough to undo the whole slot. LENGTH in slot #2 shows that the case
        // of the class name does not matter.
        QTest::newRow("one unit not of the class")
            << QByteArray("length, feet, kelvin, LENGTH, meters, feet\r\n") << undefined
            << QStringLiteral("Meters ---> Feet");
        // A class name must match as a whole; one extra letter makes the slot undefined.
        QTest::newRow("no such class")
            << QByteArray("lengths, feet, meters, Length, meters, feet\r\n") << undefined
            << QStringLiteral("Meters ---> Feet");
    }
    void badFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QString, one);
        QFETCH(QString, two);
        QVERIFY(cw.open([&](const QString& dir) {
            QVERIFY(writeFile(dir + QStringLiteral("/conv_def.txt"), content));
        }));
        expectSlot(1, one);
        expectSlot(2, two);
        QVERIFY(cw.boxes.isEmpty());
        // Loading must not repair or rewrite the file, whatever it holds.
        QVERIFY(readFile(cw.path("conv_def.txt")) == content);
    }

    // A file that cannot be replaced: the user is told, nothing claims a save, and the
    // slot is used for the rest of the run; Clear Defaults clears nothing, as the file will
    // still hold the defaults at the next start. Permissions do not bind root, so as root the
    // file or folder is made immutable instead.
    void unwritableFile_data() {
        QTest::addColumn<bool>("wholeFolder");
        QTest::addColumn<bool>("clearing");
        QTest::newRow("save, read-only file") << false << false;
        QTest::newRow("save, read-only folder") << true << false;
        QTest::newRow("clear, read-only file") << false << true;
        QTest::newRow("clear, read-only folder") << true << true;
    }
    void unwritableFile() {
        QFETCH(bool, wholeFolder);
        QFETCH(bool, clearing);
        // Clearing starts with two valid defaults and saving with none, so in both cases a write
        // that went through would alter the file.
        const QByteArray before = clearing
                                      ? QByteArray("length, meters, feet, Length, feet, meters\r\n")
                                      : kUndefinedLine;
        QVERIFY(cw.open([&](const QString& dir) {
            QVERIFY(writeFile(dir + QStringLiteral("/conv_def.txt"), before));
        }));
        // Under permissions alone, a writable folder would still let a new file be renamed over a
        // read-only one. The test expects a refusal in that case as well.
        const QString target = wholeFolder ? cw.dir->path() : cw.path("conv_def.txt");
        const bool root = ::geteuid() == 0;
        // Returns whether the lock took hold. If chattr is not there to be started, execute()
        // gives -2, which counts as a refusal too.
        auto lock = [&](bool on) {
            if (root)
                return QProcess::execute(
                           QStringLiteral("chattr"),
                           {on ? QStringLiteral("+i") : QStringLiteral("-i"), target}) == 0;
            // The execute permission stays on in both states, because a folder cannot be entered
            // without it.
            return QFile::setPermissions(target, on ? QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                    : QFileDevice::ReadOwner |
                                                          QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner);
        };
        // Taken before the attempt, hidden files included, as the list to compare with afterwards.
        const QStringList files = QDir(cw.dir->path()).entryList(QDir::Files | QDir::Hidden);
        if (!lock(true))
            QSKIP("chattr +i is refused on this file system");
        if (clearing) {
            cw.w->mnuFileClearDefaults->trigger();
        } else {
            cw.pair(QStringLiteral("feet"), QStringLiteral("meters"));
            ConverterWindow::click(cw.w->cmdSaveOne);
        }
        // Unlocked before the first check: a failing check returns at once and would leave the
        // file or folder locked.
        lock(false);
        QCOMPARE(cw.boxes.size(), 1);
        QCOMPARE(cw.boxes[0].title, QStringLiteral("Please Note:"));
        const QString said = cw.boxes[0].text;
        QVERIFY2(said.contains(clearing ? QStringLiteral("could not be cleared")
                                        : QStringLiteral("could not be saved")),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("stay in use")), qPrintable(said));
        QCOMPARE(readFile(cw.path("conv_def.txt")), before);
        // No temporary file is left beside it.
        QCOMPARE(QDir(cw.dir->path()).entryList(QDir::Files | QDir::Hidden), files);
        // What the message says is so: the defaults are in use.
        expectSlot(1, clearing ? QStringLiteral("Meters ---> Feet")
                               : QStringLiteral("Feet ---> Meters"));
        if (clearing)
            expectSlot(2, QStringLiteral("Feet ---> Meters"));
        // The button must really apply the default in memory: output is feet for the loaded
        // "meters, feet", meters for the pair just saved.
        ConverterWindow::click(cw.w->cmdUseDefOne);
        QCOMPARE(cw.w->dbcOutputUnits->text(),
                 clearing ? QStringLiteral("feet") : QStringLiteral("meters"));
    }

    // A unit moved to another class in the review window: once the window re-reads the
    // database, the default on it is undefined, not offered to restore nothing.
    void unitMovedToAnotherClass() {
        QVERIFY(cw.open([](const QString& dir) {
            QVERIFY(writeFile(dir + QStringLiteral("/conv_def.txt"),
                              "length, zorkmids, meters, length, meters, feet\r\n"));
            // The unit has to be in the database before the window loads, or slot #1 would be
            // undefined from the start.
            auto c = qx::db::Connection::open(dir + QStringLiteral("/conversions.mdb"),
                                              qx::db::Settings::load(dir).password);
            qx::test::addUnit(c, {QStringLiteral("zorkmids"), QStringLiteral("zorkmid"),
                                  QStringLiteral("meters"), QStringLiteral("Length"), 1.7018, 0,
                                  1 / 1.7018, 0, false, QStringLiteral("A made-up unit."),
                                  QStringLiteral("yes")});
        }));
        expectSlot(1, QStringLiteral("Zorkmids ---> Meters"));
        {
            // The block ends the life of this connection before the window reads the database
            // again.
            auto c = qx::db::Connection::open(cw.path("conversions.mdb"),
                                              qx::db::Settings::load(cw.dir->path()).password);
            // Only the class changes. The unit name still exists, so a check by name alone would
            // wrongly keep the default.
            c.exec(QStringLiteral("UPDATE allconversions SET class = 'Area' WHERE "
                                  "[input units] = 'zorkmids'"));
        }
        // Stands for what another window does: raise the flag, then let the activation do the
        // reading.
        cw.w->bNeedsRefill = true;
        cw.w->Form_Activate();
        expectSlot(1, QStringLiteral("Undefined"));
        expectSlot(2, QStringLiteral("Meters ---> Feet"));
        QVERIFY(cw.boxes.isEmpty());
    }
};

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file.
QTEST_MAIN(TestDefaults)
#include "tst_defaults.moc"
