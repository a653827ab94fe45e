// The saved defaults after an upgrade renamed a unit: the names follow, the output styles
// saved after the six fields stay.

#include "database/carryover.h"

#include <QtTest>

class TestDefaultsRename : public QObject {
    Q_OBJECT

private slots:
    void keepsTheStyles() {
        qx::db::CarryOver carried;
        carried.unitNames.insert(QStringLiteral("spans"), QStringLiteral("spans (mine)"));
        QCOMPARE(qx::db::renameInDefaults(
                     QStringLiteral("length, spans, inches, Undefined, Undefined, Undefined, "
                                    "fraction 32, Undefined\r\n"),
                     carried),
                 QStringLiteral("length, spans (mine), inches, Undefined, Undefined, Undefined, "
                                "fraction 32, Undefined\r\n"));
        QCOMPARE(
            qx::db::renameInDefaults(
                QStringLiteral("length, spans, inches, Undefined, Undefined, Undefined\r\n"),
                carried),
            QStringLiteral("length, spans (mine), inches, Undefined, Undefined, Undefined\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestDefaultsRename)
#include "tst_defaultsrename.moc"
