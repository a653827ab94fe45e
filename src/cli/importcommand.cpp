// --import FILE: the classes and units of a file added to the database, all or nothing.

#include "cli/command.h"
#include "cli/exchange.h"

#include <QTextStream>

namespace qx::cli {

namespace {

class ImportCommand : public Command {
public:
    QCommandLineOption option() const override {
        return {QStringLiteral("import"), QString(), QStringLiteral("FILE")};
    }
    QString help() const override {
        return QStringLiteral(
            "  --import FILE            add the classes and units of FILE to the database; a file\n"
            "                           with any problem is refused whole, naming its lines\n");
    }
    std::optional<QString> usageProblem(const Arguments& args) const override {
        if (args.valueMissing || !args.positional.isEmpty())
            return QStringLiteral("--import takes one file");
        return std::nullopt;
    }
    int run(const Arguments& args, Context& context) override {
        auto connection = openUserDatabase(context);
        const ExchangeResult r = importUserUnits(connection, args.value);
        for (const QString& refusal : r.refusals)
            context.err << "quantix: " << messageText(refusal) << '\n';
        if (!r.refusals.isEmpty()) {
            context.err << "quantix: nothing was imported\n";
            return 1;
        }
        context.out << "Imported " << r.units << " unit(s) and " << r.primaryConversions
                    << " primary conversion(s) from " << args.value << ".\n";
        return 0;
    }
};

} // namespace

std::unique_ptr<Command> importCommand() {
    return std::make_unique<ImportCommand>();
}

} // namespace qx::cli
