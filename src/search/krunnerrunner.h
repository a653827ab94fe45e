#pragma once
// KRunner's interface for runners in other processes (org.kde.krunner1) on the search
// service: Match answers a query with the results, Actions names the two ways of copying a
// result ("Copy number", "Copy number and unit"), Run copies the result chosen.

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QList>
#include <QVariantMap>

namespace qx::search {

class SearchService;

// A match as KRunner takes it: a(sssida{sv}).
struct RemoteMatch {
    QString id, text, iconName;
    int type = 0; // KRunner's match types; 100 is an exact match
    double relevance = 0;
    QVariantMap properties; // "subtext": the line under the text
};
// An action: a(sss).
struct RemoteAction {
    QString id, text, iconName;
};
using RemoteMatches = QList<RemoteMatch>;
using RemoteActions = QList<RemoteAction>;

QDBusArgument& operator<<(QDBusArgument& arg, const RemoteMatch& m);
const QDBusArgument& operator>>(const QDBusArgument& arg, RemoteMatch& m);
QDBusArgument& operator<<(QDBusArgument& arg, const RemoteAction& a);
const QDBusArgument& operator>>(const QDBusArgument& arg, RemoteAction& a);

inline constexpr char kCopyNumber[] = "copy-number";
inline constexpr char kCopyNumberAndUnit[] = "copy-number-unit";

class KRunnerRunner : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    explicit KRunnerRunner(SearchService* service);

    static void registerTypes();

public slots:
    qx::search::RemoteActions Actions();
    qx::search::RemoteMatches Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);
    void Teardown();

private:
    SearchService* service_;
};

} // namespace qx::search

Q_DECLARE_METATYPE(qx::search::RemoteMatch)
Q_DECLARE_METATYPE(qx::search::RemoteAction)
