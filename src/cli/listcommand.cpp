// --list: the measurement classes; --list CLASS: the units of a class with their symbols.

#include "cli/command.h"
#include "cli/quoting.h"
#include "cli/unitcatalog.h"

#include <QTextStream>

namespace qx::cli {

namespace {

class ListCommand : public Command {
public:
    QCommandLineOption option() const override {
        return QCommandLineOption(QStringLiteral("list"));
    }
    QString help() const override {
        return QStringLiteral("  --list                   list the measurement classes\n"
                              "  --list CLASS             list the units of a class\n");
    }
    std::optional<QString> usageProblem(const Arguments& args) const override {
        if (args.positional.size() > 1)
            return QStringLiteral("--list takes at most one class");
        return std::nullopt;
    }
    int run(const Arguments& args, Context& context) override {
        auto connection = openUserDatabase(context);
        const UnitCatalog catalog(connection);
        QTextStream& out = context.out;
        if (args.positional.isEmpty()) {
            for (const QString& c : catalog.classes())
                out << c << '\n';
            return 0;
        }
        const QString& cls = args.positional.first();
        const auto units = catalog.unitsOf(cls);
        if (!units)
            throw Problem{QStringLiteral("unknown class %1; the classes are: %2")
                              .arg(quoted(cls), shownList(catalog.classes()))};
        for (const QString& u : *units) {
            const Lookup found = catalog.find(u);
            const QStringList symbols = found.unit ? found.unit->symbols() : QStringList();
            out << u;
            if (!symbols.isEmpty())
                out << '\t' << symbols.join(QStringLiteral(", "));
            out << '\n';
        }
        return 0;
    }
};

} // namespace

std::unique_ptr<Command> listCommand() {
    return std::make_unique<ListCommand>();
}

} // namespace qx::cli
