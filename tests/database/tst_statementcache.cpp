// The prepared statements a connection keeps: the same text is prepared once however often it
// runs, at most StatementCache::kMaxKept texts are kept, and a kept statement still gives the
// right rows after the tables it reads have changed.

#include "database/connection.h"
#include "database/error.h"
#include "database/statement.h"
#include "support/fixturedb.h"

#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

using qx::db::Connection;

namespace {

// The statements prepared on the connection's handle and not finalized.
int preparedStatements(const Connection& c) {
    int n = 0;
    for (sqlite3_stmt* s = sqlite3_next_stmt(c.handle(), nullptr); s;
         s = sqlite3_next_stmt(c.handle(), s))
        ++n;
    return n;
}

} // namespace

class TestStatementCache : public QObject {
    Q_OBJECT

private slots:
    void sameTextPreparedOnce() {
        QTemporaryDir dir;
        auto c =
            qx::test::createFixture(dir.filePath(QStringLiteral("a.mdb")), QStringLiteral("k"));
        c.exec(QStringLiteral("CREATE TABLE t (x)"));
        const int before = preparedStatements(c);
        const QString insert = QStringLiteral("INSERT INTO t VALUES (?)");
        for (int i = 0; i < 1000; ++i)
            c.exec(insert, {i});
        QCOMPARE(preparedStatements(c), before + 1);
        QCOMPARE(c.query(QStringLiteral("SELECT count(*), sum(x) FROM t")).valueAt(0, 1).toInt(),
                 499500);
        // Its parameters are cleared between uses: a failed bind leaves nothing behind.
        QVERIFY_THROWS_EXCEPTION(qx::db::DbError, c.exec(insert, {}));
        c.exec(insert, {7});
        QCOMPARE(
            c.query(QStringLiteral("SELECT count(*) FROM t WHERE x = 7")).valueAt(0, 0).toInt(), 2);
    }

    void boundedNumberKept() {
        QTemporaryDir dir;
        auto c =
            qx::test::createFixture(dir.filePath(QStringLiteral("a.mdb")), QStringLiteral("k"));
        for (int i = 0; i < 3 * qx::db::StatementCache::kMaxKept; ++i)
            QCOMPARE(c.query(QStringLiteral("SELECT %1").arg(i)).valueAt(0, 0).toInt(), i);
        QVERIFY(preparedStatements(c) <= qx::db::StatementCache::kMaxKept);
    }

    void keptStatementFollowsChangedTables() {
        QTemporaryDir dir;
        auto c =
            qx::test::createFixture(dir.filePath(QStringLiteral("a.mdb")), QStringLiteral("k"));
        const QString select = QStringLiteral("SELECT * FROM t");
        c.exec(QStringLiteral("CREATE TABLE t (x)"));
        c.exec(QStringLiteral("INSERT INTO t VALUES (1)"));
        QCOMPARE(c.query(select).columnCount(), 1);
        // A kept statement does not hold the table: it can be dropped and made anew.
        c.exec(QStringLiteral("DROP TABLE t"));
        QVERIFY_THROWS_EXCEPTION(qx::db::DbError, c.query(select));
        c.exec(QStringLiteral("CREATE TABLE t (x, y)"));
        c.exec(QStringLiteral("INSERT INTO t VALUES (2, 3)"));
        const auto r = c.query(select);
        QCOMPARE(r.columnCount(), 2);
        QCOMPARE(r.valueAt(0, 1).toInt(), 3);
        // A moved connection keeps its statements and goes on working.
        Connection moved = std::move(c);
        QCOMPARE(moved.query(select).valueAt(0, 0).toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestStatementCache)
#include "tst_statementcache.moc"
