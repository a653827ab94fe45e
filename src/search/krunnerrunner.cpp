#include "search/krunnerrunner.h"

#include "search/searchservice.h"

#include <QDBusMetaType>

namespace qx::search {

QDBusArgument& operator<<(QDBusArgument& arg, const RemoteMatch& m) {
    arg.beginStructure();
    arg << m.id << m.text << m.iconName << m.type << m.relevance << m.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, RemoteMatch& m) {
    arg.beginStructure();
    arg >> m.id >> m.text >> m.iconName >> m.type >> m.relevance >> m.properties;
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const RemoteAction& a) {
    arg.beginStructure();
    arg << a.id << a.text << a.iconName;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, RemoteAction& a) {
    arg.beginStructure();
    arg >> a.id >> a.text >> a.iconName;
    arg.endStructure();
    return arg;
}

KRunnerRunner::KRunnerRunner(SearchService* service)
    : QDBusAbstractAdaptor(service), service_(service) {}

void KRunnerRunner::registerTypes() {
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<RemoteMatches>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<RemoteActions>();
}

RemoteActions KRunnerRunner::Actions() {
    service_->touch();
    return {
        {QString::fromLatin1(kCopyNumber), QStringLiteral("Copy number"),
         QStringLiteral("edit-copy")},
        {QString::fromLatin1(kCopyNumberAndUnit), QStringLiteral("Copy number and unit"),
         QStringLiteral("edit-copy")},
    };
}

RemoteMatches KRunnerRunner::Match(const QString& query) {
    service_->touch();
    RemoteMatches matches;
    const QStringList ids = service_->resultIds(query);
    for (int i = 0; i < ids.size(); ++i) {
        const auto r = service_->result(ids[i]);
        if (!r)
            continue;
        RemoteMatch m;
        m.id = ids[i];
        m.text = r->name();
        m.iconName = QStringLiteral("quantix");
        m.type = 100;
        m.relevance = 1.0 - 0.01 * i; // in the order of the answer
        m.properties.insert(QStringLiteral("subtext"), r->description());
        matches << m;
    }
    return matches;
}

void KRunnerRunner::Run(const QString& matchId, const QString& actionId) {
    service_->touch();
    const auto r = service_->result(matchId);
    if (!r)
        return;
    if (actionId == QLatin1String(kCopyNumberAndUnit))
        service_->copy(r->numberAndUnit());
    else if (actionId.isEmpty() || actionId == QLatin1String(kCopyNumber))
        service_->copy(r->number);
}

void KRunnerRunner::Teardown() {
    service_->touch();
}

} // namespace qx::search
