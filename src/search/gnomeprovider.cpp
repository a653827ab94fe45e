#include "search/gnomeprovider.h"

#include "cli/query.h"
#include "search/searchservice.h"

#include <QDBusMetaType>

namespace qx::search {

namespace {

// The words as one query; none when they are more than any query can hold.
QString joined(const QStringList& terms) {
    qsizetype size = 0;
    for (const QString& t : terms) {
        size += t.size() + 1;
        if (size > qx::cli::kLongestQuery + 1)
            return {};
    }
    return terms.join(QLatin1Char(' '));
}

} // namespace

GnomeSearchProvider::GnomeSearchProvider(SearchService* service,
                                         std::function<void(const QString&)> launch)
    : QDBusAbstractAdaptor(service), service_(service), launch_(std::move(launch)) {}

void GnomeSearchProvider::registerTypes() {
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
    service_->touch();
    return service_->resultIds(joined(terms));
}

QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList& /*previousResults*/,
                                                       const QStringList& terms) {
    // More typed can change every reading (5 -> 5 f -> 5 ft): the words are asked afresh.
    service_->touch();
    return service_->resultIds(joined(terms));
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
    service_->touch();
    QList<QVariantMap> metas;
    for (const QString& id : identifiers) {
        const auto r = service_->result(id);
        if (!r)
            continue;
        metas << QVariantMap{
            {QStringLiteral("id"), id},
            {QStringLiteral("name"), r->name()},
            {QStringLiteral("description"), r->description()},
            // Newer shells copy this text themselves when the result is chosen.
            {QStringLiteral("clipboardText"), r->number},
        };
    }
    return metas;
}

void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
    service_->touch();
    if (const auto r = service_->result(identifier))
        service_->copy(r->number);
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint) {
    service_->touch();
    if (!launch_)
        return;
    // The window is given only a query the service answers: anything else opens it as usual.
    const QString query = qx::cli::normalizedQuery(joined(terms));
    launch_(service_->resultIds(query).isEmpty() ? QString() : query);
}

} // namespace qx::search
