// The desktop search service end to end, as the shell meets it: a private session bus starts
// the real program from its service file, and a query's time is taken from the call to the
// answer. "Cold" is the first query after start (the bus starts the service, which opens the
// database with its kept key, reads the catalogue and answers); "warm" is a query to the
// running service: the shell's ids and metas, and KRunner's match.

#include "benchsupport.h"
#include "search/searchservice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <csignal>

namespace {

const QString kBus = QString::fromLatin1(qx::search::kBusName);
const QString kPath = QString::fromLatin1(qx::search::kObjectPath);

// The program folder, the bus and the connection to it, set up once.
struct Bus {
    QTemporaryDir dir;
    QProcess daemon;
    QString name; // of the connection
    bool ok = false;

    // With `display`, the service starts as on a desktop (a Gui application, here on the
    // offscreen platform, for the clipboard); without, as on a machine without one.
    explicit Bus(bool display) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        if (display)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        daemon.setProcessEnvironment(env);
        name = display ? QStringLiteral("bench-display") : QStringLiteral("bench");
        const QString program = qx::bench::programFolder(dir);
        for (const char* file : {"quantix", "libquantix-searchservice.so"})
            QFile::copy(QStringLiteral(QUANTIX_PROGRAM_DIR "/") + QString::fromLatin1(file),
                        QDir(program).filePath(QString::fromLatin1(file)));
        QDir(dir.path()).mkpath(QStringLiteral("services"));
        QFile service(dir.filePath(QStringLiteral("services/quantix.service")));
        service.open(QIODevice::WriteOnly);
        service.write(QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2 --search-service\n")
                          .arg(kBus, QDir(program).filePath(QStringLiteral("quantix")))
                          .toUtf8());
        service.close();
        QFile config(dir.filePath(QStringLiteral("bus.conf")));
        config.open(QIODevice::WriteOnly);
        config.write(QStringLiteral("<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
                                    "<auth>EXTERNAL</auth><servicedir>%2</servicedir>"
                                    "<policy context=\"default\"><allow send_destination=\"*\" "
                                    "eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                    "<allow own=\"*\"/></policy></busconfig>\n")
                         .arg(dir.path(), dir.filePath(QStringLiteral("services")))
                         .toUtf8());
        config.close();
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--config-file=") + dir.filePath(QStringLiteral("bus.conf")),
                      QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted(10000) || !daemon.waitForReadyRead(10000))
            return;
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
        ok = QDBusConnection::connectToBus(address, name).isConnected();
    }
    ~Bus() {
        stopService();
        QDBusConnection::disconnectFromBus(name);
        daemon.terminate();
        daemon.waitForFinished(10000);
    }
    QDBusConnection connection() const { return QDBusConnection(name); }

    // Ends the service this bus started, by its process id, and waits until it is gone.
    void stopService() {
        if (!ok)
            return;
        auto bus = connection().interface();
        if (!bus->isServiceRegistered(kBus).value())
            return;
        const uint pid = bus->servicePid(kBus).value();
        if (pid != 0)
            ::kill(pid_t(pid), SIGTERM);
        QDeadlineTimer deadline(10000);
        while (bus->isServiceRegistered(kBus).value() && !deadline.hasExpired())
            QThread::msleep(5);
    }
};

Bus& bus(bool display = false) {
    static Bus without(false);
    static Bus with(true);
    return display ? with : without;
}

QDBusMessage call(const QString& interface, const QString& method, const QVariantList& args,
                  bool display = false) {
    auto m = QDBusMessage::createMethodCall(kBus, kPath, interface, method);
    m.setArguments(args);
    return bus(display).connection().call(m, QDBus::Block, 60000);
}

QStringList initial(const QStringList& terms, bool display = false) {
    return call(QStringLiteral("org.gnome.Shell.SearchProvider2"),
                QStringLiteral("GetInitialResultSet"), {terms}, display)
        .arguments()
        .value(0)
        .toStringList();
}

// 0: on a machine without a display; 1: with one (the offscreen platform), as on a desktop.
void BM_FirstQueryAfterStart(benchmark::State& state) {
    const bool display = state.range(0) == 1;
    state.SetLabel(display ? "with a display" : "without a display");
    if (!bus(display).ok) {
        state.SkipWithError("no private bus (dbus-daemon)");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bus(display).stopService();
        state.ResumeTiming();
        if (initial({"5", "ft", "in", "m"}, display).size() != 1)
            state.SkipWithError("no answer");
    }
}
BENCHMARK(BM_FirstQueryAfterStart)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One keystroke in GNOME Shell: the ids, then the metas of the results.
void BM_WarmGnomeQuery(benchmark::State& state) {
    if (!bus().ok) {
        state.SkipWithError("no private bus (dbus-daemon)");
        return;
    }
    initial({"1", "mi", "in", "km"}); // started
    const QStringList terms =
        state.range(0) == 0 ? QStringList{"5", "ft", "in", "m"} : QStringList{"100", "°F"};
    state.SetLabel(terms.join(u' ').toStdString());
    for (auto _ : state) {
        const QStringList ids = initial(terms);
        call(QStringLiteral("org.gnome.Shell.SearchProvider2"), QStringLiteral("GetResultMetas"),
             {QVariant::fromValue(ids)});
    }
}
BENCHMARK(BM_WarmGnomeQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WarmKRunnerMatch(benchmark::State& state) {
    if (!bus().ok) {
        state.SkipWithError("no private bus (dbus-daemon)");
        return;
    }
    initial({"1", "mi", "in", "km"});
    for (auto _ : state)
        call(QStringLiteral("org.kde.krunner1"), QStringLiteral("Match"),
             {QStringLiteral("60 mph to km/h")});
}
BENCHMARK(BM_WarmKRunnerMatch)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A text that is no query: what every other search of the desktop costs the service.
void BM_WarmOtherText(benchmark::State& state) {
    if (!bus().ok) {
        state.SkipWithError("no private bus (dbus-daemon)");
        return;
    }
    initial({"1", "mi", "in", "km"});
    for (auto _ : state)
        initial({"firefox"});
}
BENCHMARK(BM_WarmOtherText)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

QX_BENCHMARK_MAIN()
