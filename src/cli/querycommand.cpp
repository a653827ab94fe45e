// quantix QUERY (or --query=QUERY): a conversion as people write it, "5 ft in m",
// 60 mph to km/h, "100 °F" (cli/query.h), answered as the desktop search answers it
// (cli/queryanswer.h): one result a line.

#include "cli/command.h"
#include "cli/exactcatalog.h"
#include "cli/queryanswer.h"
#include "cli/unitcatalog.h"

#include <QTextStream>
#include <algorithm>
#include <optional>

namespace qx::cli {

namespace {

class QueryCommand : public Command {
public:
    QCommandLineOption option() const override {
        return {QStringLiteral("query"), QString(), QStringLiteral("QUERY")};
    }
    QString help() const override {
        return QStringLiteral(
            "  QUERY, --query=QUERY     convert as you would write it: \"5 ft in m\", 60 mph to\n"
            "                           km/h, \"30 mpg -> L/100km\" (in, to, as, -> or = before\n"
            "                           the target); without a target (\"100 °F\") in the\n"
            "                           class's usual units, at most five, one a line; a\n"
            "                           unit that means several gives a line for each\n");
    }
    std::optional<QString> usageProblem(const Arguments& args) const override {
        if (args.valueMissing && args.positional.isEmpty())
            return QStringLiteral("--query takes the query");
        return std::nullopt;
    }
    int run(const Arguments& args, Context& context) override {
        const QString text =
            (args.value.isEmpty() ? args.positional : QStringList{args.value} + args.positional)
                .join(QLatin1Char(' '));
        auto connection = openUserDatabase(context);
        const UnitCatalog catalog(connection);
        // The exact values are read only for a number the double cannot give (plainresult.h).
        std::optional<ExactCatalog> exact;
        const QueryAnswer answer = answerQuery(catalog, text, true, [&] {
            if (!exact)
                exact.emplace(connection);
            return &*exact;
        });
        if (answer.results.empty())
            throw Problem{answer.problem};
        // Results read in more than one unit say which unit each read.
        const auto& first = answer.results.front();
        const bool readings =
            std::any_of(answer.results.begin(), answer.results.end(),
                        [&](const QueryResult& r) { return r.from != first.from; });
        for (const QueryResult& r : answer.results) {
            if (readings)
                context.out << r.valueText << ' '
                            << (r.value == 1 ? r.from->singular : r.from->plural) << " = ";
            context.out << r.name() << '\n';
        }
        return 0;
    }
};

} // namespace

std::unique_ptr<Command> queryCommand() {
    return std::make_unique<QueryCommand>();
}

// A query is any first argument that is no option: words, or a number, negative too
// ("-40 °C in °F").
bool isQuery(const QString& first) {
    if (first.isEmpty())
        return false;
    if (!first.startsWith(QLatin1Char('-')))
        return true;
    const QChar next = first.size() > 1 ? first[1] : QChar();
    return next.isDigit() || next == QLatin1Char('.');
}

} // namespace qx::cli
