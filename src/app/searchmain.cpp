// The desktop search service (search/searchservice.h), loaded by the executable for
// "--search-service": Qt Core, D-Bus and, for the clipboard, Qt Gui; no widgets. The bus
// starts it when the desktop's search first asks; it reads the units once, answers, and ends
// after a minute without calls.
//
//   quantix --search-service [--idle-exit SECONDS] [--window-program PATH]
//
// GNOME Shell's LaunchSearch starts the converter window with the query:
// "quantix --window-query QUERY", the program beside this library unless --window-program
// names another (the tests' stand-in). It is started directly with its arguments, never
// through a shell.

#include "app/entrypoints.h"
#include "database/datafolder.h"
#include "database/error.h"
#include "database/programdatabase.h"
#include "database/userdatabase.h"
#include "search/gnomeprovider.h"
#include "search/krunnerrunner.h"
#include "search/searchservice.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int kIdleSeconds = 60;

// The application: a Gui one, for the clipboard, where there is a display. A background
// process on Wayland may not set the clipboard, so the X11 one (Xwayland's, which the
// desktop shares with Wayland) is asked for first; where no display answers, the service
// still answers queries, and copying does nothing.
std::unique_ptr<QCoreApplication> makeApplication(int& argc, char* argv[]) {
    const bool platformGiven = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformGiven && qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::make_unique<QCoreApplication>(argc, argv);
    if (!platformGiven)
        qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

QX_ENTRY_POINT int quantix_search_service(int argc, char* argv[]) {
    int idleSeconds = kIdleSeconds;
    QString windowProgram;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--idle-exit") == 0 && i + 1 < argc) {
            idleSeconds = std::atoi(argv[++i]);
            if (idleSeconds > 0)
                continue;
        } else if (std::strcmp(argv[i], "--window-program") == 0 && i + 1 < argc &&
                   argv[i + 1][0] == '/') {
            windowProgram = QString::fromLocal8Bit(argv[++i]);
            continue;
        }
        std::fputs("Usage: quantix --search-service [--idle-exit SECONDS] "
                   "[--window-program PATH]\n",
                   stderr);
        return 2;
    }
    auto app = makeApplication(argc, argv);
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString dataDir = qx::db::dataFolder(programDir);
    std::optional<qx::db::Connection> connection;
    std::optional<qx::cli::UnitCatalog> catalog;
    std::optional<qx::cli::ExactCatalog> exact;
    try {
        const auto report = qx::db::prepareUserDatabase(programDir, dataDir);
        if (report.hasMessage())
            std::fprintf(stderr, "quantix: %s\n", qPrintable(report.text));
        connection.emplace(qx::db::openProgramDatabase(programDir, dataDir));
        catalog.emplace(*connection);
    } catch (const qx::db::DbError& e) {
        std::fprintf(stderr, "quantix: the conversion database in %s could not be read: %d %s\n",
                     qPrintable(QDir::toNativeSeparators(dataDir)), int(e.number()),
                     qPrintable(e.description()));
        return 1;
    }

    const bool gui = qobject_cast<QGuiApplication*>(app.get()) != nullptr;
    // The exact values are read at the first answer that needs them: most need none, and the
    // first query after start waits for nothing more. Where they cannot be read, numbers are
    // the doubles' general form, as they were.
    bool exactTried = false;
    const auto exactValues = [&]() -> const qx::cli::ExactCatalog* {
        if (!exactTried) {
            exactTried = true;
            try {
                exact.emplace(*connection);
            } catch (const qx::db::DbError& e) {
                std::fprintf(stderr, "quantix: the exact values could not be read: %d %s\n",
                             int(e.number()), qPrintable(e.description()));
            }
        }
        return exact ? &*exact : nullptr;
    };
    qx::search::SearchService service(
        *catalog, exactValues,
        [gui](const QString& text) {
            if (gui)
                QGuiApplication::clipboard()->setText(text);
        },
        idleSeconds * 1000);
    qx::search::GnomeSearchProvider::registerTypes();
    qx::search::KRunnerRunner::registerTypes();
    if (windowProgram.isEmpty())
        windowProgram = QDir(programDir).filePath(QStringLiteral("quantix"));
    new qx::search::GnomeSearchProvider(&service, [windowProgram](const QString& query) {
        QStringList arguments;
        if (!query.isEmpty())
            arguments << QString::fromLatin1(qx::app::kWindowQueryOption) << query;
        if (!QProcess::startDetached(windowProgram, arguments))
            std::fprintf(stderr, "quantix: the window could not be started: %s\n",
                         qPrintable(QDir::toNativeSeparators(windowProgram)));
    });
    new qx::search::KRunnerRunner(&service);
    QObject::connect(&service, &qx::search::SearchService::idle, app.get(),
                     &QCoreApplication::quit);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "quantix: no session bus: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    if (!bus.registerObject(QString::fromLatin1(qx::search::kObjectPath), &service,
                            QDBusConnection::ExportAdaptors) ||
        !bus.registerService(QString::fromLatin1(qx::search::kBusName))) {
        std::fprintf(stderr,
                     "quantix: the search service could not take its name on the bus "
                     "(is it running already?): %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    return app->exec();
}
