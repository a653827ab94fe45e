// --export FILE: your own classes and units written to a text file in the format of data/units.

#include "cli/command.h"
#include "cli/exchange.h"

#include <QTextStream>

namespace qx::cli {

namespace {

class ExportCommand : public Command {
public:
    QCommandLineOption option() const override {
        return {QStringLiteral("export"), QString(), QStringLiteral("FILE")};
    }
    QString help() const override {
        return QStringLiteral(
            "  --export FILE            write your own classes and units to FILE (a text file)\n");
    }
    std::optional<QString> usageProblem(const Arguments& args) const override {
        if (args.valueMissing || !args.positional.isEmpty())
            return QStringLiteral("--export takes one file");
        return std::nullopt;
    }
    int run(const Arguments& args, Context& context) override {
        auto connection = openUserDatabase(context);
        const ExchangeResult r = exportUserUnits(connection, args.value);
        for (const QString& refusal : r.refusals)
            context.err << "quantix: " << messageText(refusal) << '\n';
        if (!r.refusals.isEmpty()) {
            return 1;
        }
        context.out << "Exported " << r.units << " unit(s) and " << r.primaryConversions
                    << " primary conversion(s) to " << args.value << ".\n";
        return 0;
    }
};

} // namespace

std::unique_ptr<Command> exportCommand() {
    return std::make_unique<ExportCommand>();
}

} // namespace qx::cli
