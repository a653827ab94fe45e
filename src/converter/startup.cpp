#include "converter/startup.h"

#include "converter/frmloadingconversions.h"
#include "converter/frmquantix.h"
#include "database/checkstamp.h"
#include "database/datafolder.h"
#include "database/error.h"
#include "database/lookupindexes.h"
#include "database/programdatabase.h"
#include "database/settings.h"
#include "database/statements.h"
#include "database/userdatabase.h"

#include <QDir>
#include <memory>

namespace qx::converter {

using qx::platform::BoxButtons;
using qx::platform::BoxIcon;
using qx::platform::BoxRequest;

BoxRequest startupFailure(const QString& programDir, int number, const QString& description) {
    const QString nl = QStringLiteral("\r\n");
    const QString error = QStringLiteral("Error #%1 = %2").arg(number).arg(description);
    BoxRequest r;
    r.icon = BoxIcon::None;
    r.buttons = BoxButtons::Ok;
    if (number == qx::db::kErrFileNotFound) {
        r.title = QStringLiteral("Can't Find Database!");
        r.text = QStringLiteral("Problem:") + nl + QStringLiteral("--------------------") + nl +
                 QStringLiteral("Unable to find Quantix database!") + nl + nl +
                 QStringLiteral("'Conversions.mdb' needs to be located in ") +
                 QDir::toNativeSeparators(programDir) + QDir::separator() +
                 QStringLiteral(", and be in Quantix database format.") + nl + nl +
                 QStringLiteral("Ending Quantix...") + nl + nl + error;
    } else if (number == qx::db::kErrUnrecognizedFormat) {
        r.title = QStringLiteral("Can't Find Database!");
        r.text = QStringLiteral("Problem:") + nl + QStringLiteral("--------------------") + nl +
                 QStringLiteral("Unable to use Quantix database!  It's either in the wrong format "
                                "or corrupted.") +
                 nl + nl +
                 QStringLiteral("'Conversions.mdb' needs to be in Quantix database format.") + nl +
                 nl + QStringLiteral("Ending Quantix...") + nl + nl + error;
    } else {
        r.title = QStringLiteral("Problem!");
        r.text =
            error + nl + nl +
            QStringLiteral("It's possible that the database 'Conversions.mdb' is set to "
                           "'Read-only', which will crash the program.  ") +
            QStringLiteral("Find 'Conversions.mdb' with your file manager, then right-click on "
                           "it and select 'Properties'.  ") +
            QStringLiteral("Make sure that 'Read-only' is turned off.") + nl + nl +
            QStringLiteral("Ending Quantix...");
    }
    return r;
}

bool startQuantix(const QString& programDir) {
    return startQuantix(programDir, checkDatabase(programDir));
}

bool startQuantix(const QString& programDir, StartupCheck check) {
    return startQuantix(programDir, [&check] { return std::move(check); });
}

bool startQuantix(const QString& programDir, const std::function<StartupCheck()>& takeCheck,
                  std::function<void(frmQuantix&)> shown) {
    auto* splash = new frmLoadingConversions;
    StartupCheck check = takeCheck();
    if (!check.notice.text.isEmpty())
        qx::platform::messageBox(nullptr, check.notice);
    if (!check.ok()) {
        delete splash; // never shown
        qx::platform::messageBox(nullptr, check.failure);
        return false;
    }
    // The converter window is built once the splash is on the screen (or at the tick, should
    // the splash never be painted), so the splash appears as early as it can.
    struct Pending {
        QString programDir;
        std::optional<qx::db::Connection> connection;
        frmQuantix* window = nullptr;
    };
    auto pending = std::make_shared<Pending>(Pending{programDir, std::move(check.connection)});
    auto build = [pending, splash] {
        if (pending->window)
            return;
        pending->window = new frmQuantix(pending->programDir, std::move(pending->connection));
        pending->window->setAttribute(Qt::WA_DeleteOnClose);
        // What the load will read, read now while the splash waits for its tick.
        pending->window->Preload();
        QObject::connect(pending->window, &frmQuantix::loadStarted, splash, &QWidget::close);
    };
    QObject::connect(splash, &frmLoadingConversions::painted, splash, build);
    QObject::connect(splash, &frmLoadingConversions::ticked, splash,
                     [build, pending, shown = std::move(shown)] {
                         build();
                         pending->window->show();
                         if (shown)
                             shown(*pending->window);
                     });
    splash->show();
    return true;
}

StartupCheck checkDatabase(const QString& programDir) {
    StartupCheck result;
    const QString dataDir = qx::db::dataFolder(programDir);
    const auto report = qx::db::prepareUserDatabase(programDir, dataDir);
    if (report.hasMessage()) {
        result.notice.title = report.title;
        result.notice.text = report.text;
        result.notice.icon = report.outcome == qx::db::UserDatabaseReport::Outcome::Failed
                                 ? BoxIcon::Exclamation
                                 : BoxIcon::Information;
    }
    const QString path = qx::db::programDatabasePath(dataDir);
    try {
        auto connection = qx::db::openProgramDatabase(programDir, dataDir);
        // A database without the two conversion tables is not ours.
        auto tables = connection.query(qx::db::sql::kConversionTableCount);
        if (tables.number(QStringLiteral("n")) != 2)
            throw qx::db::DbError(qx::db::kErrUnrecognizedFormat,
                                  QStringLiteral("Unrecognized database format '%1'.").arg(path));
        // A damaged page would otherwise show as empty lists or fail every Convert. Every page
        // is read (16 ms for the shipped file), unless the file is unchanged since the last
        // start found it intact.
        const bool checked = qx::db::checkstamp::intactSinceLastCheck(connection.path());
        if (!checked)
            connection.checkIntact();
        // A file that cannot be written fails now rather than at the first save.
        connection.checkWritable();
        // A database of an earlier version gets the indexes one conversion looks up through;
        // where it cannot now (another program holds the file), every look-up still answers
        // the same, only slower.
        try {
            qx::db::createLookupIndexes(connection);
        } catch (const qx::db::DbError&) {
        }
        if (!checked)
            qx::db::checkstamp::recordIntact(connection.path());
        result.connection = std::move(connection);
    } catch (const qx::db::DbError& e) {
        result.failure = startupFailure(dataDir, e.number(), e.description());
    }
    return result;
}

} // namespace qx::converter
