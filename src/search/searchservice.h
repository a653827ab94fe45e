#pragma once
// The desktop search service: conversion queries typed into the desktop's search (GNOME
// Shell's search, KRunner) answered from the unit catalogue, over D-Bus. The service object
// holds the catalogue and the answers; the two D-Bus interfaces (gnomeprovider.h,
// krunnerrunner.h) are adaptors on it. It is a small process of its own (app/searchmain.cpp)
// that links no widgets, is started by the bus on demand, and ends after a spell without
// calls.
//
// A result's id is its place among the query's results and the query itself, so any call
// that comes back with an id (metas, activation) is answered by asking the query again: the
// service copies only what it computed itself, and ids stay good across a restart.

#include "cli/plainresult.h"
#include "cli/queryanswer.h"
#include "cli/unitcatalog.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

namespace qx::search {

inline constexpr char kBusName[] = "org.example.quantix.SearchProvider";
inline constexpr char kObjectPath[] = "/org/example/quantix/SearchProvider";

class SearchService : public QObject {
    Q_OBJECT
public:
    using Copier = std::function<void(const QString&)>;

    // `exact` (which may be empty) gives the numbers exact where the data is, as the command
    // line prints them (cli/plainresult.h), and is asked only for a number that needs it;
    // `copy` puts a text on the clipboard; `idleMs` is how long the service waits for a call
    // before it says idle().
    SearchService(const qx::cli::UnitCatalog& catalog, qx::cli::ExactSource exact, Copier copy,
                  int idleMs, QObject* parent = nullptr);

    // The ids of the results of a query (none for a text that is no conversion query).
    QStringList resultIds(const QString& query);
    // The result an id names; none for an id the service did not give.
    std::optional<qx::cli::QueryResult> result(const QString& id);
    // The query an id belongs to.
    static QString queryOf(const QString& id);

    void copy(const QString& text);
    // A call came: the idle spell starts again.
    void touch();

signals:
    void idle();

private:
    const qx::cli::QueryAnswer& answer(const QString& query);

    const qx::cli::UnitCatalog& catalog_;
    qx::cli::ExactSource exact_;
    Copier copy_;
    QTimer idle_;
    QHash<QString, qx::cli::QueryAnswer> answers_; // the last queries asked, a few at most
};

} // namespace qx::search
