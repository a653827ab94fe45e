// --list-names: every name a unit is found by (plural and singular names, symbols, other
// names), one a line, sorted for readers; the shell's completion offers them.

#include "cli/command.h"
#include "database/statements.h"
#include "database/unitaliases.h"

#include <QCollator>
#include <QSet>
#include <QTextStream>
#include <algorithm>

namespace qx::cli {

namespace {

class NamesCommand : public Command {
public:
    QCommandLineOption option() const override {
        return QCommandLineOption(QStringLiteral("list-names"));
    }
    QString help() const override {
        return QStringLiteral(
            "  --list-names             list every unit name, symbol and other name, one a\n"
            "                           line (for the shell's completion)\n");
    }
    std::optional<QString> usageProblem(const Arguments& args) const override {
        if (!args.positional.isEmpty())
            return QStringLiteral("--list-names takes no argument");
        return std::nullopt;
    }
    int run(const Arguments&, Context& context) override {
        auto connection = openUserDatabase(context);
        QStringList names;
        QSet<QString> seen;
        const auto add = [&](const QString& name) {
            if (!name.isEmpty() && !seen.contains(name)) {
                seen.insert(name);
                names << name;
            }
        };
        const auto rows = connection.query(qx::db::sql::kAllUnitRecords);
        for (int i = 0; i < rows.rowCount(); ++i) {
            add(rows.valueAt(i, 0).toString());
            add(rows.valueAt(i, 1).toString());
        }
        for (const auto& row : qx::db::readAliases(connection))
            add(row.alias.text);
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::sort(names.begin(), names.end(), collator);
        for (const QString& n : names) {
            // One a line: a name with a line break in it (a user's own) is left out.
            if (!n.contains(QLatin1Char('\n')) && !n.contains(QLatin1Char('\r')))
                context.out << n << '\n';
        }
        return 0;
    }
};

} // namespace

std::unique_ptr<Command> listNamesCommand() {
    return std::make_unique<NamesCommand>();
}

} // namespace qx::cli
