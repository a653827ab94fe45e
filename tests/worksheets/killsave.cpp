// Saves new classes one after the other, as the primary worksheet saves them, until it is
// killed: the child of tst_killsave. Each save's number is written to standard output once
// its transaction has committed.

#include "database/connection.h"
#include "database/error.h"
#include "database/userrows.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    try {
        auto c = qx::db::Connection::open(QString::fromLocal8Bit(argv[1]), QStringLiteral("wren"));
        const int first = QString::fromLocal8Bit(argv[2]).toInt();
        for (int i = first;; ++i) {
            qx::engine::NewClass a;
            a.cls = QStringLiteral("Kill %1").arg(i);
            a.first.plural = QStringLiteral("kill %1 in").arg(i);
            a.first.singular = QStringLiteral("kill %1 i").arg(i);
            a.first.comments =
                QStringLiteral("No definition for 'kill %1 in' has been entered.").arg(i);
            a.second.plural = QStringLiteral("kill %1 out").arg(i);
            a.second.singular = QStringLiteral("kill %1 o").arg(i);
            a.second.comments = a.first.comments;
            a.forward.factor = 2;
            a.reverse.factor = 0.5;
            qx::db::addClass(c, a);
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
    } catch (const qx::db::DbError& e) {
        std::fprintf(stderr, "%d %s\n", e.number(), qPrintable(e.description()));
        return 1;
    }
}
