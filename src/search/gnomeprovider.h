#pragma once
// GNOME Shell's search provider interface (org.gnome.Shell.SearchProvider2) on the search
// service: the shell sends the words typed, the service answers with result ids, then the
// name ("1.524 meters") and description ("5 feet in meters") of each; choosing a result
// copies its number to the clipboard, and the search itself opens the converter window with
// the query chosen there.

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace qx::search {

class SearchService;

class GnomeSearchProvider : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    // Adapts `service`, which owns it. `launch` opens the converter window with a query
    // (normalizedQuery) the service answers, or with none (an empty text).
    GnomeSearchProvider(SearchService* service, std::function<void(const QString&)> launch);

    static void registerTypes();

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    SearchService* service_;
    std::function<void(const QString&)> launch_;
};

} // namespace qx::search
