#include "app/windowquery.h"

#include "cli/query.h"
#include "cli/queryanswer.h"
#include "cli/unitcatalog.h"
#include "converter/frmquantix.h"
#include "database/error.h"
#include "engine/numbertext.h"
#include "engine/pasterule.h"
#include "platform/boundlist.h"

#include <QLineEdit>
#include <QLocale>
#include <memory>

namespace qx::app {

std::optional<WindowChoice> windowChoice(qx::db::Connection& connection, const QString& query) {
    if (query.size() > qx::cli::kLongestQuery)
        return std::nullopt;
    const qx::cli::UnitCatalog catalog(connection);
    const qx::cli::QueryAnswer answer = qx::cli::answerQuery(catalog, query, false);
    if (answer.results.empty())
        return std::nullopt;
    const qx::cli::QueryResult& r = answer.results.front();
    WindowChoice c;
    c.unitClass = r.from->cls;
    c.input = r.from->plural;
    c.output = r.to->plural;
    // The value as typed where it is one number; a quantity of several parts as its value in
    // its last part's unit.
    c.number = r.quantityText.isEmpty() ? r.valueText : qx::engine::generalForm(r.value);
    return c;
}

void makeChoice(qx::converter::frmQuantix& window, const WindowChoice& choice) {
    window.dbcUnitClass->setTextAndChoose(choice.unitClass);
    window.dbcInputUnits->setTextAndChoose(choice.input);
    window.dbcOutputUnits->setTextAndChoose(choice.output);
    // The query writes "." for the decimal point whatever the locale; the box reads the
    // user's, as a number pasted there is read.
    QString number = choice.number;
    number.replace(QLatin1Char('.'), qx::engine::decimalSeparator(QLocale()));
    if (qx::engine::pasteIntoInput(number, QLocale()).refusal != qx::engine::PasteRefusal::None)
        return; // never guessed at: the units stay chosen, the box empty
    window.pasteToInput(number);
    window.txtInputNumber->setFocus();
    window.cmdConvert_Click();
}

bool startQuantixWithQuery(const QString& programDir, const QString& query,
                           std::function<qx::converter::StartupCheck()> takeCheck) {
    auto choice = std::make_shared<std::optional<WindowChoice>>();
    return qx::converter::startQuantix(
        programDir,
        [&] {
            auto check = takeCheck ? takeCheck() : qx::converter::checkDatabase(programDir);
            if (check.ok()) {
                try {
                    *choice = windowChoice(*check.connection, query);
                } catch (const qx::db::DbError&) {
                    // The window's load meets the same failure and handles it as ever.
                }
            }
            return check;
        },
        [choice](qx::converter::frmQuantix& window) {
            if (*choice && window.isLoaded())
                makeChoice(window, **choice);
        });
}

} // namespace qx::app
