#include "search/searchservice.h"

#include "cli/query.h"

namespace qx::search {

namespace {

constexpr qsizetype kRememberedQueries = 64;
constexpr QChar kIdSeparator = u'\t'; // never inside a query: its blanks are single spaces

} // namespace

SearchService::SearchService(const qx::cli::UnitCatalog& catalog, qx::cli::ExactSource exact,
                             Copier copy, int idleMs, QObject* parent)
    : QObject(parent), catalog_(catalog), exact_(std::move(exact)), copy_(std::move(copy)) {
    idle_.setSingleShot(true);
    idle_.setInterval(idleMs);
    connect(&idle_, &QTimer::timeout, this, &SearchService::idle);
    idle_.start();
}

void SearchService::touch() {
    idle_.start();
}

const qx::cli::QueryAnswer& SearchService::answer(const QString& query) {
    const auto known = answers_.constFind(query);
    if (known != answers_.cend())
        return *known;
    if (answers_.size() >= kRememberedQueries)
        answers_.clear();
    return *answers_.insert(query, qx::cli::answerQuery(catalog_, query, false, exact_));
}

QStringList SearchService::resultIds(const QString& text) {
    QStringList ids;
    if (text.size() > qx::cli::kLongestQuery)
        return ids;
    const QString query = qx::cli::normalizedQuery(text);
    const auto& a = answer(query);
    for (std::size_t i = 0; i < a.results.size(); ++i)
        ids << QString::number(i) + kIdSeparator + query;
    return ids;
}

QString SearchService::queryOf(const QString& id) {
    return id.section(kIdSeparator, 1);
}

std::optional<qx::cli::QueryResult> SearchService::result(const QString& id) {
    const qsizetype cut = id.indexOf(kIdSeparator);
    if (cut <= 0 || id.size() > qx::cli::kLongestQuery + 8)
        return std::nullopt;
    bool ok = false;
    const int index = id.left(cut).toInt(&ok);
    const QString query = id.mid(cut + 1);
    if (!ok || index < 0 || query != qx::cli::normalizedQuery(query))
        return std::nullopt;
    const auto& a = answer(query);
    if (index >= int(a.results.size()))
        return std::nullopt;
    return a.results[std::size_t(index)];
}

void SearchService::copy(const QString& text) {
    if (copy_)
        copy_(text);
}

} // namespace qx::search
