// --upgrade-from FILE: the installer's carry-over of the user's rows from an older database
// into the program folder's database it installed.

#include "cli/command.h"
#include "cli/quoting.h"
#include "database/carryover.h"
#include "database/error.h"
#include "database/programdatabase.h"
#include "database/settings.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace qx::cli {

namespace {

// Carries the user's rows of an older database into the program folder's database, follows
// renamed names in conv_def.txt, and reports what it did.
int upgradeFrom(const QString& oldPath, const QString& programDir, QTextStream& out) {
    if (!QFile::exists(oldPath))
        throw Problem{
            QStringLiteral("the older database \"%1\" does not exist").arg(shown(oldPath))};
    auto into = qx::db::openProgramDatabase(programDir, programDir);
    qx::db::CarryOver carried;
    try {
        auto from = qx::db::Connection::open(oldPath, qx::db::Settings::load(programDir).password);
        carried = qx::db::carryUserRows(from, into);
    } catch (const qx::db::DbError& e) {
        throw Problem{QStringLiteral("your own units could not be read from \"%1\" (%2 %3); "
                                     "that file is left as it is")
                          .arg(shown(oldPath))
                          .arg(e.number())
                          .arg(e.description())};
    }
    out << "Carried " << carried.units << " unit(s) and " << carried.primaryConversions
        << " primary conversion(s) of your own from " << oldPath << ".\n";
    for (const QString& r : carried.renamed)
        out << "  renamed, as this version ships the name itself: " << r << '\n';
    for (const QString& n : carried.notCarried)
        out << "  not carried: " << n << '\n';
    out.flush(); // the rows are carried: say so whatever happens next

    switch (qx::db::updateDefaultsFile(QDir(programDir).filePath(QStringLiteral("conv_def.txt")),
                                       carried)) {
    case qx::db::DefaultsUpdate::Updated:
        out << "  saved defaults updated to the new names\n";
        break;
    case qx::db::DefaultsUpdate::Failed:
        out << "  conv_def.txt could not be updated to the new names\n";
        break;
    case qx::db::DefaultsUpdate::Unchanged:
        break;
    }
    out.flush();
    return 0;
}

class UpgradeFromCommand : public Command {
public:
    QCommandLineOption option() const override {
        return {QStringLiteral("upgrade-from"), QString(), QStringLiteral("FILE")};
    }
    QString help() const override {
        return QStringLiteral(
            "  --upgrade-from FILE      carry your own units and classes from an older database\n"
            "                           FILE into this program folder's database (the installer\n"
            "                           runs it when it installs over an older version)\n");
    }
    std::optional<QString> usageProblem(const Arguments& args) const override {
        if (args.valueMissing || !args.positional.isEmpty())
            return QStringLiteral("--upgrade-from takes one file");
        return std::nullopt;
    }
    int run(const Arguments& args, Context& context) override {
        return upgradeFrom(args.value, context.programDir, context.out);
    }
    bool onProgramFolder() const override { return true; }
};

} // namespace

std::unique_ptr<Command> upgradeFromCommand() {
    return std::make_unique<UpgradeFromCommand>();
}

} // namespace qx::cli
