// The desktop search service as the desktop meets it: a private session bus starts the real
// program from the package's service file on the first call, and both D-Bus interfaces are
// driven as GNOME Shell and KRunner drive them. Under Xvfb (the _x11 run) the test reads the
// clipboard the service wrote, from this other process.

#include "search/krunnerrunner.h"
#include "search/searchservice.h"
#include "support/programfolder.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using qx::search::RemoteAction;
using qx::search::RemoteActions;
using qx::search::RemoteMatch;
using qx::search::RemoteMatches;

namespace {

const QString kBus = QString::fromLatin1(qx::search::kBusName);
const QString kPath = QString::fromLatin1(qx::search::kObjectPath);
const QString kGnome = QStringLiteral("org.gnome.Shell.SearchProvider2");
const QString kKRunner = QStringLiteral("org.kde.krunner1");
constexpr int kIdleSeconds = 3;

// A method call in D-Bus's wire format (little endian), written by hand so that its string
// argument can hold bytes that no D-Bus library would send: invalid UTF-8.
QByteArray methodCall(quint32 serial, const QByteArray& destination, const QByteArray& path,
                      const QByteArray& interface, const QByteArray& member,
                      const std::optional<QByteArray>& argument) {
    QByteArray out;
    const auto align = [&](int n) {
        while (out.size() % n)
            out.append('\0');
    };
    const auto u32 = [&](quint32 v) {
        align(4);
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xff));
    };
    const auto string = [&](const QByteArray& text) {
        u32(quint32(text.size()));
        out.append(text);
        out.append('\0');
    };
    const auto field = [&](char code, char type, const QByteArray& value) {
        align(8);
        out.append(code);
        out.append('\1');
        out.append(type);
        out.append('\0');
        if (type == 'g') {
            out.append(char(value.size()));
            out.append(value);
            out.append('\0');
        } else {
            string(value);
        }
    };
    QByteArray body;
    if (argument) {
        for (int i = 0; i < 4; ++i)
            body.append(char((quint32(argument->size()) >> (8 * i)) & 0xff));
        body.append(*argument);
        body.append('\0');
    }
    out.append("l\1\0\1", 4);
    u32(quint32(body.size()));
    u32(serial);
    u32(0); // the length of the header fields, filled in below
    const int fieldsStart = out.size();
    field(1, 'o', path);
    field(2, 's', interface);
    field(3, 's', member);
    field(6, 's', destination);
    if (argument)
        field(8, 'g', "s");
    const quint32 fieldsLength = quint32(out.size() - fieldsStart);
    for (int i = 0; i < 4; ++i)
        out[12 + i] = char((fieldsLength >> (8 * i)) & 0xff);
    align(8);
    return out + body;
}

} // namespace

class tst_searchservice : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;

    QString path(const QString& name) const { return dir_.filePath(name); }
    QDBusConnection bus() const { return QDBusConnection(QStringLiteral("private")); }

    QDBusMessage call(const QString& interface, const QString& method, const QVariantList& args) {
        auto m = QDBusMessage::createMethodCall(kBus, kPath, interface, method);
        m.setArguments(args);
        return bus().call(m, QDBus::Block, 60000);
    }
    QStringList initial(const QStringList& terms) {
        const QDBusReply<QStringList> r =
            call(kGnome, QStringLiteral("GetInitialResultSet"), {terms});
        if (!r.isValid())
            qWarning("GetInitialResultSet: %s", qPrintable(r.error().message()));
        return r.value();
    }
    QList<QVariantMap> metas(const QStringList& ids) {
        const QDBusMessage reply =
            call(kGnome, QStringLiteral("GetResultMetas"), {QVariant::fromValue(ids)});
        QList<QVariantMap> out;
        if (reply.type() == QDBusMessage::ReplyMessage)
            reply.arguments().value(0).value<QDBusArgument>() >> out;
        return out;
    }
    RemoteMatches match(const QString& query) {
        const QDBusMessage reply = call(kKRunner, QStringLiteral("Match"), {query});
        RemoteMatches out;
        if (reply.type() == QDBusMessage::ReplyMessage)
            reply.arguments().value(0).value<QDBusArgument>() >> out;
        else
            qWarning("Match: %s", qPrintable(reply.errorMessage()));
        return out;
    }
    uint servicePid() { return bus().interface()->servicePid(kBus).value(); }

    static bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

private slots:
    void initTestCase() {
        qx::search::KRunnerRunner::registerTypes();
        qDBusRegisterMetaType<QList<QVariantMap>>();
        QVERIFY(dir_.isValid());
        // The program folder: the program, the library it loads for the service, the units.
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("program")));
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("services")));
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("home")));
        for (const char* file :
             {"quantix", "libquantix-searchservice.so", "conversions.mdb", "quantix.ini"}) {
            const QString name = QString::fromLatin1(file);
            QVERIFY2(QFile::copy(QStringLiteral(QUANTIX_PROGRAM_DIR "/") + name,
                                 path(QStringLiteral("program/") + name)),
                     file);
        }
        QFile::setPermissions(path(QStringLiteral("program/conversions.mdb")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The package's service file, pointing at this program and with a short idle spell.
        QFile in(QStringLiteral(QUANTIX_SOURCE_DIR
                                "/data/search/org.example.quantix.SearchProvider.service.in"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QString service = QString::fromUtf8(in.readAll());
        QVERIFY(service.contains(QStringLiteral("@QX_EXEC_PATH@ --search-service")));
        // The window LaunchSearch starts is a stand-in that writes down its arguments.
        service.replace(QStringLiteral("@QX_EXEC_PATH@ --search-service"),
                        path(QStringLiteral("program/quantix")) +
                            QStringLiteral(" --search-service --idle-exit %1 --window-program %2")
                                .arg(kIdleSeconds)
                                .arg(path(QStringLiteral("window-standin"))));
        QFile standin(path(QStringLiteral("window-standin")));
        QVERIFY(standin.open(QIODevice::WriteOnly));
        standin.write("#!/bin/sh\n"
                      "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.tmp\"\n"
                      "mv \"$0.tmp\" \"$0.arguments\"\n");
        standin.close();
        QVERIFY(standin.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile out(path(QStringLiteral("services/org.example.quantix.SearchProvider.service")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(service.toUtf8());
        out.close();

        QFile config(path(QStringLiteral("bus.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral(
                         "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                         "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/"
                         "busconfig.dtd\">\n<busconfig><type>session</type>"
                         "<listen>unix:tmpdir=%1</listen><auth>EXTERNAL</auth>"
                         "<servicedir>%2</servicedir><policy context=\"default\">"
                         "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                         "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                         .arg(dir_.path(), path(QStringLiteral("services")))
                         .toUtf8());
        config.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // Off X11 the service runs as on a machine without a display: no clipboard, the
        // same answers.
        if (!onX11()) {
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                env.remove(QString::fromLatin1(name));
        }
        daemon_.setProcessEnvironment(env);
        daemon_.setProcessChannelMode(QProcess::SeparateChannels);
        daemon_.start(QStringLiteral(QX_DBUS_DAEMON),
                      {QStringLiteral("--config-file=") + path(QStringLiteral("bus.conf")),
                       QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY2(daemon_.waitForStarted(10000),
                 "dbus-daemon is needed (Debian package dbus: scripts/install-deps.sh test)");
        QTRY_VERIFY_WITH_TIMEOUT(daemon_.canReadLine(), 10000);
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        QVERIFY2(address_.startsWith(QStringLiteral("unix:")), qPrintable(address_));
        const QDBusConnection c =
            QDBusConnection::connectToBus(address_, QStringLiteral("private"));
        QVERIFY2(c.isConnected(), qPrintable(c.lastError().message()));
    }

    void cleanupTestCase() {
        QDBusConnection::disconnectFromBus(QStringLiteral("private"));
        daemon_.terminate();
        daemon_.waitForFinished(10000);
    }

    // GNOME Shell: the words typed, ids for the results, then each result's name and
    // description; the first call starts the service.
    void gnomeAnswersQueries_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("descriptions");
        QTest::newRow("symbols") << QStringList{"5", "ft", "in", "m"} << QStringList{"1.524 meters"}
                                 << QStringList{"5 feet in meters"};
        QTest::newRow("one word") << QStringList{"60mph->km/h"}
                                  << QStringList{"96.56064 kilometers per hour"}
                                  << QStringList{"60 miles per hour in kilometers per hour"};
        QTest::newRow("a quantity of two parts")
            << QStringList{"5'7\"", "in", "cm"} << QStringList{"170.18 centimeters"}
            << QStringList{"5'7\" in centimeters"};
        QTest::newRow("to a mixed unit: in its parts")
            << QStringList{"170", "cm", "in", "feet", "and", "inches"}
            << QStringList{"5 ft 6.9291338582677 in"}
            << QStringList{"170 centimeters in feet and inches"};
        QTest::newRow("exact where the data is")
            << QStringList{"-17.7", "°C", "to", "°F"} << QStringList{"0.14 degrees Fahrenheit"}
            << QStringList{"-17.7 degrees Celsius in degrees Fahrenheit"};
        QTest::newRow("no target")
            << QStringList{"100", "°F"}
            << QStringList{"37.7777777777778 degrees Celsius", "310.927777777778 kelvin"}
            << QStringList{"100 degrees Fahrenheit in degrees Celsius",
                           "100 degrees Fahrenheit in kelvin"};
    }
    void gnomeAnswersQueries() {
        QFETCH(QStringList, terms);
        QFETCH(QStringList, names);
        QFETCH(QStringList, descriptions);
        const QStringList ids = initial(terms);
        QCOMPARE(ids.size(), names.size());
        const auto m = metas(ids);
        QCOMPARE(m.size(), names.size());
        for (int i = 0; i < m.size(); ++i) {
            QCOMPARE(m[i].value(QStringLiteral("id")).toString(), ids[i]);
            QCOMPARE(m[i].value(QStringLiteral("name")).toString(), names[i]);
            QCOMPARE(m[i].value(QStringLiteral("description")).toString(), descriptions[i]);
        }
        // Typing on asks again with the words so far.
        const QDBusReply<QStringList> sub =
            call(kGnome, QStringLiteral("GetSubsearchResultSet"), {QStringList{}, terms});
        QCOMPARE(sub.value(), ids);
    }

    // The search itself ("search in Quantix") starts the window with the query as one
    // argument of its own, whatever it holds; a text the service does not answer starts it
    // as usual.
    void launchSearchStartsTheWindowWithTheQuery_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("arguments");
        const QString option = QStringLiteral("--window-query");
        QTest::newRow("query") << QStringList{"5", "ft", "in", "m"}
                               << QStringList{option, "5 ft in m"};
        QTest::newRow("leading minus")
            << QStringList{"-40", "°C", "to", "°F"} << QStringList{option, "-40 °C to °F"};
        QTest::newRow("quotes") << QStringList{"5'7\"", "in", "cm"}
                                << QStringList{option, "5'7\" in cm"};
        QTest::newRow("no query") << QStringList{"firefox"} << QStringList();
    }
    void launchSearchStartsTheWindowWithTheQuery() {
        QFETCH(QStringList, terms);
        QFETCH(QStringList, arguments);
        const QString recorded = path(QStringLiteral("window-standin.arguments"));
        QFile::remove(recorded);
        const QDBusMessage reply = call(kGnome, QStringLiteral("LaunchSearch"), {terms, 0u});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recorded), 10000);
        QFile file(recorded);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList got = QString::fromUtf8(file.readAll()).split(QChar(0));
        QCOMPARE(got.takeLast(), QString()); // after the last argument's end
        QCOMPARE(got, arguments);
    }

    // A unit that means units of one class (a cup) answers with each as a result of its own.
    void ambiguousUnitGivesEveryCandidate() {
        const QStringList ids = initial({"1", "cup", "in", "mL"});
        QVERIFY(ids.size() > 1);
        QSet<QString> descriptions;
        for (const auto& meta : metas(ids))
            descriptions.insert(meta.value(QStringLiteral("description")).toString());
        QCOMPARE(descriptions.size(), ids.size());
        QVERIFY(descriptions.contains(QStringLiteral("1 cup (US) in milliliters")));
        QVERIFY(descriptions.contains(QStringLiteral("1 cup (imperial) in milliliters")));
    }

    // Texts that are no conversion query give no results, in both interfaces.
    void otherTextsAnswerNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << QStringLiteral("firefox");
        QTest::newRow("number alone") << QStringLiteral("42");
        QTest::newRow("units without number") << QStringLiteral("feet in meters");
        QTest::newRow("unknown unit") << QStringLiteral("5 parsnips in m");
        QTest::newRow("classes differ") << QStringLiteral("5 ft in kg");
        QTest::newRow("comma") << QStringLiteral("1,5 m in ft");
        QTest::newRow("empty") << QString();
    }
    void otherTextsAnswerNothing() {
        QFETCH(QString, text);
        QCOMPARE(initial(text.split(u' ', Qt::SkipEmptyParts)), QStringList());
        QCOMPARE(match(text).size(), 0);
    }

    // KRunner: matches with the result as text and the query as subtext, and two actions.
    void krunnerMatchesAndActions() {
        const RemoteMatches m = match(QStringLiteral("60 mph to km/h"));
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].text, QStringLiteral("96.56064 kilometers per hour"));
        QCOMPARE(m[0].properties.value(QStringLiteral("subtext")).toString(),
                 QStringLiteral("60 miles per hour in kilometers per hour"));
        QCOMPARE(m[0].type, 100);
        QVERIFY(m[0].relevance > 0 && m[0].relevance <= 1);

        const QDBusMessage reply = call(kKRunner, QStringLiteral("Actions"), {});
        RemoteActions actions;
        reply.arguments().value(0).value<QDBusArgument>() >> actions;
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions[0].text, QStringLiteral("Copy number"));
        QCOMPARE(actions[1].text, QStringLiteral("Copy number and unit"));
        QCOMPARE(match(QStringLiteral("100 °F")).size(), 2);
    }

    // Choosing a result copies it; an id the service did not give copies nothing.
    void activationCopies() {
        if (!onX11()) {
            // Without a display there is no clipboard: choosing a result does nothing, and
            // the service answers on.
            const QStringList ids = initial({"5", "ft", "in", "m"});
            QCOMPARE(ids.size(), 1);
            const uint pid = servicePid();
            const QDBusMessage reply =
                call(kGnome, QStringLiteral("ActivateResult"), {ids[0], QStringList{}, 0u});
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
            QCOMPARE(call(kKRunner, QStringLiteral("Run"), {ids[0], QString()}).type(),
                     QDBusMessage::ReplyMessage);
            QCOMPARE(servicePid(), pid);
            QSKIP("the clipboard of another process is read on X11 (the _x11 run)");
        }
        QClipboard* clipboard = QGuiApplication::clipboard();
        const auto copied = [&](const QString& expected) {
            QDeadlineTimer deadline(10000);
            while (clipboard->text() != expected && !deadline.hasExpired())
                QTest::qWait(50);
            return clipboard->text() == expected;
        };
        clipboard->setText(QStringLiteral("before"));
        const QStringList ids = initial({"5", "ft", "in", "m"});
        QCOMPARE(ids.size(), 1);
        call(kGnome, QStringLiteral("ActivateResult"), {ids[0], QStringList{}, 0u});
        QVERIFY(copied(QStringLiteral("1.524")));

        const RemoteMatches m = match(QStringLiteral("60 mph to km/h"));
        QCOMPARE(m.size(), 1);
        call(kKRunner, QStringLiteral("Run"),
             {m[0].id, QString::fromLatin1(qx::search::kCopyNumberAndUnit)});
        QVERIFY(copied(QStringLiteral("96.56064 km/h")));
        call(kKRunner, QStringLiteral("Run"),
             {m[0].id, QString::fromLatin1(qx::search::kCopyNumber)});
        QVERIFY(copied(QStringLiteral("96.56064")));

        clipboard->setText(QStringLiteral("mine"));
        QTRY_COMPARE(clipboard->text(), QStringLiteral("mine"));
        for (const QString& forged :
             {QStringLiteral("rm -rf ~"), QStringLiteral("0\tanything at all"),
              QStringLiteral("7\t5 ft in m"), QStringLiteral("-1\t5 ft in m"),
              QStringLiteral("0\t5  ft in m"), QString()}) {
            call(kGnome, QStringLiteral("ActivateResult"), {forged, QStringList{}, 0u});
            call(kKRunner, QStringLiteral("Run"), {forged, QString()});
        }
        QTest::qWait(500);
        QCOMPARE(clipboard->text(), QStringLiteral("mine"));
        QCOMPARE(
            metas({QStringLiteral("0\tanything at all"), QStringLiteral("9\t5 ft in m")}).size(),
            0);
    }

    // Huge or broken texts answer nothing, and the same service answers the next query.
    void hostileQueriesLeaveItRunning() {
        QCOMPARE(initial({"5", "ft", "in", "m"}).size(), 1);
        const uint pid = servicePid();
        QVERIFY(pid != 0);
        const QString huge = QStringLiteral("5 ft in m ") + QString(10000, u'm');
        QCOMPARE(initial({huge}), QStringList());
        QCOMPARE(initial(QStringList(10000, QStringLiteral("ft"))), QStringList());
        QCOMPARE(match(huge).size(), 0);
        QCOMPARE(match(QString(10000, u'5')).size(), 0);
        // What a decoder makes of bytes that are no UTF-8, and a lone surrogate.
        QCOMPARE(match(QStringLiteral("5 ft in m\uFFFD")).size(), 0);
        QCOMPARE(match(QStringLiteral("5 ") + QChar(0xD800) + QStringLiteral(" in m")).size(), 0);
        QCOMPARE(initial({"5", "ft\x1b[2J", "in", "m"}), QStringList());
        QCOMPARE(metas({huge}).size(), 0);
        QCOMPARE(servicePid(), pid);
        QCOMPARE(match(QStringLiteral("5 ft in m")).size(), 1);
    }

    // A call whose query is no UTF-8 at all, sent as raw bytes on the bus's socket: the bus
    // refuses it, and the service answers the next query as before.
    void invalidUtf8LeavesItRunning() {
        QCOMPARE(initial({"5", "ft", "in", "m"}).size(), 1);
        const uint pid = servicePid();
        const QString socketPath = address_.section(QStringLiteral("path="), 1).section(u',', 0, 0);
        QVERIFY2(!socketPath.isEmpty(), qPrintable(address_));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        const QByteArray file = QFile::encodeName(socketPath);
        QVERIFY(file.size() < qsizetype(sizeof where.sun_path));
        std::memcpy(where.sun_path, file.constData(), std::size_t(file.size()));
        QCOMPARE(::connect(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
        const auto send = [&](const QByteArray& bytes) {
            return ::send(fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) ==
                   bytes.size();
        };
        // Reads what the bus sends until it closes the connection (0) or a second passes.
        const auto receive = [&]() -> QByteArray {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0)
                return "(nothing)";
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            return n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
        };
        QVERIFY(send(QByteArray(1, '\0') + "AUTH EXTERNAL " +
                     QByteArray::number(uint(getuid())).toHex() + "\r\n"));
        QVERIFY(receive().startsWith("OK "));
        QVERIFY(send("BEGIN\r\n"));
        QVERIFY(send(methodCall(1, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus", "Hello", std::nullopt)));
        // The same call with UTF-8 is answered: the message is well formed but for its text.
        QVERIFY(send(methodCall(2, qx::search::kBusName, qx::search::kObjectPath,
                                "org.kde.krunner1", "Match", QByteArray("5 ft in m"))));
        QByteArray replies;
        for (QDeadlineTimer answered(20000);
             !replies.contains("1.524 meters") && !answered.hasExpired();)
            replies += receive();
        QVERIFY2(replies.contains("1.524 meters"), replies.toHex().constData());
        for (const QByteArray& bytes :
             {QByteArray("5 ft in m\xff\xfe"), QByteArray("\xc3\x28 ft in m"),
              QByteArray("5 \xed\xa0\x80 in m"), QByteArray(10000, '\xff')})
            send(methodCall(3, qx::search::kBusName, qx::search::kObjectPath, "org.kde.krunner1",
                            "Match", bytes));
        // The bus answers the Hello, then closes a connection that sends a malformed message.
        QDeadlineTimer deadline(10000);
        bool closed = false;
        while (!closed && !deadline.hasExpired())
            closed = receive().isEmpty();
        ::close(fd);
        QVERIFY(closed);
        QCOMPARE(servicePid(), pid);
        QCOMPARE(match(QStringLiteral("5 ft in m")).size(), 1);
    }

    // The service loads no widget library, ends after its idle spell and is started again
    // by the next call.
    void smallProcessThatEndsWhenIdle() {
        QCOMPARE(initial({"1", "mi", "in", "km"}).size(), 1);
        const uint pid = servicePid();
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6DBus"));
        QVERIFY(!mapped.contains("libQt6Widgets"));
        QVERIFY(!mapped.contains("libquantix-window"));
        // A display's platform only where there is a display (for the clipboard).
        QCOMPARE(mapped.contains("libqxcb.so"), onX11());
        if (!onX11())
            QVERIFY(!mapped.contains("/platforms/"));
        QTRY_VERIFY_WITH_TIMEOUT(!bus().interface()->isServiceRegistered(kBus).value(),
                                 (kIdleSeconds + 10) * 1000);
        QCOMPARE(initial({"1", "mi", "in", "km"}).size(), 1);
        QVERIFY(servicePid() != pid);
    }
};

QTEST_MAIN(tst_searchservice)
#include "tst_searchservice.moc"
