// scripts/install-deps.sh run against stand-ins for the commands it calls: dpkg-query says
// every package is missing, apt-get writes down how it was started, and sudo behaves as
// Debian's does (its command starts with a clean environment; a user without the right is
// refused). PATH holds the stand-ins and the few real tools the script needs, nothing else.

#include "support/files.h"

#include <QProcess>
#include <QtTest>

namespace {

struct Outcome {
    int code = -1;
    QString err;
    QStringList aptRuns; // one line per apt-get run: "DEBIAN_FRONTEND=<value> <arguments>"
};

class FakeSystem {
public:
    // uid: what "id -u" says; sudo: "allowed", "refused" or "missing".
    bool make(const QString& uid, const QString& sudo) {
        if (!dir_.isValid())
            return false;
        const QString log = dir_.filePath(QStringLiteral("apt-get.log"));
        bool ok =
            script(QStringLiteral("dpkg-query"), "exit 1\n") &&
            script(QStringLiteral("apt-get"),
                   "echo \"DEBIAN_FRONTEND=${DEBIAN_FRONTEND-} $*\" >> '" + log.toUtf8() + "'\n") &&
            script(QStringLiteral("id"),
                   "case \"$1\" in -u) echo " + uid.toUtf8() + ";; -un) echo tester;; esac\n");
        if (sudo == QLatin1String("allowed"))
            ok = ok && script(QStringLiteral("sudo"),
                              "if [ \"$1\" = -l ]; then shift; echo \"/usr/bin/$*\"; exit 0; fi\n"
                              "exec env -i PATH=\"$PATH\" \"$@\"\n");
        else if (sudo == QLatin1String("refused"))
            ok = ok && script(QStringLiteral("sudo"),
                              "echo 'Sorry, user tester may not run sudo on this host.' >&2\n"
                              "exit 1\n");
        for (const char* tool : {"bash", "env", "grep"}) {
            const QString real = QStandardPaths::findExecutable(QLatin1String(tool));
            ok = ok && !real.isEmpty() && QFile::link(real, dir_.filePath(QLatin1String(tool)));
        }
        return ok;
    }

    Outcome run(const QStringList& args) const {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), dir_.path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUANTIX_SOURCE_DIR "/scripts/install-deps.sh"), args);
        Outcome o;
        if (!p.waitForFinished(60000))
            return o;
        o.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        o.err = QString::fromUtf8(p.readAllStandardError());
        QFile log(dir_.filePath(QStringLiteral("apt-get.log")));
        if (log.open(QIODevice::ReadOnly))
            o.aptRuns =
                QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return o;
    }

private:
    bool script(const QString& name, const QByteArray& body) {
        const QString path = dir_.filePath(name);
        return qx::test::writeFile(path, "#!/bin/sh\n" + body) &&
               QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QTemporaryDir dir_;
};

} // namespace

class tst_scripts : public QObject {
    Q_OBJECT

private slots:
    // Root and a user with sudo rights: apt-get runs without questions from debconf, and
    // the packages for running hold xvfb and xauth (for xvfb-run).
    void installsWithoutQuestions_data() {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("sudo");
        QTest::newRow("root") << QStringLiteral("0") << QStringLiteral("missing");
        QTest::newRow("user through sudo") << QStringLiteral("1000") << QStringLiteral("allowed");
    }
    void installsWithoutQuestions() {
        QFETCH(QString, uid);
        QFETCH(QString, sudo);
        FakeSystem system;
        QVERIFY(system.make(uid, sudo));
        const Outcome o = system.run({QStringLiteral("run")});
        QVERIFY2(o.code == 0, qPrintable(o.err));
        QCOMPARE(o.aptRuns.size(), 2);
        QVERIFY2(o.aptRuns[0].startsWith(QStringLiteral("DEBIAN_FRONTEND=noninteractive update")),
                 qPrintable(o.aptRuns[0]));
        QVERIFY2(o.aptRuns[1].startsWith(QStringLiteral("DEBIAN_FRONTEND=noninteractive install")),
                 qPrintable(o.aptRuns[1]));
        const QStringList installed = o.aptRuns[1].split(QLatin1Char(' '));
        for (const char* package : {"qt6-base-dev", "libsqlcipher-dev", "xvfb", "xauth"})
            QVERIFY2(installed.contains(QLatin1String(package)), package);
    }

    // A user who may not install packages is told so, with the packages and the command
    // for an administrator; the network is not blamed and apt-get never runs.
    void userWhoMayNotInstall_data() {
        QTest::addColumn<QString>("sudo");
        QTest::addColumn<QString>("why");
        QTest::newRow("sudo refuses")
            << QStringLiteral("refused") << QStringLiteral("sudo does not let it run apt-get");
        QTest::newRow("no sudo") << QStringLiteral("missing")
                                 << QStringLiteral("it is not root and sudo is not installed");
    }
    void userWhoMayNotInstall() {
        QFETCH(QString, sudo);
        QFETCH(QString, why);
        FakeSystem system;
        QVERIFY(system.make(QStringLiteral("1000"), sudo));
        const Outcome o = system.run({QStringLiteral("run")});
        QCOMPARE(o.code, 1);
        QVERIFY2(
            o.err.contains(QStringLiteral("This user (tester) may not install packages: ") + why),
            qPrintable(o.err));
        QVERIFY2(o.err.contains(QStringLiteral("Ask an administrator to run: apt-get install ")),
                 qPrintable(o.err));
        QVERIFY2(o.err.contains(QStringLiteral(" xvfb xauth")), qPrintable(o.err));
        QVERIFY2(!o.err.contains(QStringLiteral("network")), qPrintable(o.err));
        QCOMPARE(o.aptRuns, QStringList());
    }
};

QTEST_GUILESS_MAIN(tst_scripts)
#include "tst_scripts.moc"
