// Saves killed at random moments: a child process saves new classes with the worksheets' own
// code and is killed with SIGKILL; after every kill the database must pass its integrity check
// and hold each class whole (two units, four primary conversions) or not at all.
// QX_KILL_ROUNDS sets the number of kills (10 by default; 200 for the full run).

#include "database/connection.h"
#include "support/fixturedb.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

class TestKillSave : public QObject {
    Q_OBJECT

private slots:
    void everyClassIsWholeOrAbsent() {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("conversions.mdb"));
        qx::test::createFixture(db, QStringLiteral("wren"));
        const int rounds = qEnvironmentVariableIntValue("QX_KILL_ROUNDS") > 0
                               ? qEnvironmentVariableIntValue("QX_KILL_ROUNDS")
                               : 10;
        QRandomGenerator random(20261215);
        int next = 0, hotJournals = 0, committed = 0;
        QElapsedTimer clock;
        clock.start();
        for (int round = 0; round < rounds; ++round) {
            QProcess child;
            child.start(QStringLiteral(QX_KILLSAVE), {db, QString::number(next)});
            QVERIFY(child.waitForStarted());
            // Wait for the first commit, then kill at a random moment of the saves that follow.
            QVERIFY2(child.waitForReadyRead(20000), qPrintable(child.readAllStandardError()));
            QThread::usleep(random.bounded(0, 20000));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            const QStringList done =
                QString::fromLatin1(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
            committed += int(done.size());
            if (QFile(db + QStringLiteral("-journal")).size() > 0)
                ++hotJournals;

            // Opening rolls a hot journal back, as the program does when it next starts.
            auto c = qx::db::Connection::open(db, QStringLiteral("wren"));
            QCOMPARE(c.query(QStringLiteral("PRAGMA integrity_check")).valueAt(0, 0).toString(),
                     QStringLiteral("ok"));
            const auto units = c.query(QStringLiteral(
                "SELECT Class, count(*) FROM Allconversions WHERE Class LIKE 'Kill %' GROUP BY "
                "Class"));
            const auto pairs = c.query(QStringLiteral(
                "SELECT Class, count(*) FROM Primaryconversion WHERE Class LIKE 'Kill %' GROUP "
                "BY Class"));
            QCOMPARE(units.rowCount(), pairs.rowCount());
            for (int r = 0; r < units.rowCount(); ++r) {
                QCOMPARE(units.valueAt(r, 1).toInt(), 2);
                QCOMPARE(pairs.valueAt(r, 1).toInt(), 4);
            }
            // Every save reported as committed is there; the next child starts after them.
            QVERIFY(units.rowCount() >= committed);
            QCOMPARE(c.query(QStringLiteral("SELECT count(*) FROM Allconversions WHERE Class NOT "
                                            "LIKE 'Kill %'"))
                         .valueAt(0, 0)
                         .toInt(),
                     6);
            next = 100000 * (round + 1);
        }
        qInfo("%d kills in %lld ms; %d left a journal to roll back; %d saves committed", rounds,
              clock.elapsed(), hotJournals, committed);
    }
};

QTEST_GUILESS_MAIN(TestKillSave)
#include "tst_killsave.moc"
