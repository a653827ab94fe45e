#pragma once
// The converter window on a temporary program folder (a copy of the generated database, or
// the small fixture database), with message boxes recorded and answered; helpers that act as
// a user does.

#include "converter/frmquantix.h"
#include "database/connection.h"
#include "database/settings.h"
#include "platform/boundlist.h"
#include "platform/messagebox.h"
#include "support/choose.h"
#include "support/fixturedb.h"
#include "support/programfolder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace qx::test {

struct ConverterWindow {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<qx::converter::frmQuantix> w;
    QList<qx::platform::BoxRequest> boxes;
    // Answers for the coming message boxes, in turn; when none is left, Yes to a question and
    // OK to anything else. whileOpen runs while each box is open.
    QList<qx::platform::BoxAnswer> answers;
    std::function<void(const qx::platform::BoxRequest&)> whileOpen;

    // The window on a fresh program folder holding a copy of the generated database;
    // `prepare` may write files into the folder before the window loads.
    bool open(const std::function<void(const QString&)>& prepare = {}) {
        QLocale::setDefault(QLocale::c());
        if (!shippedFolder())
            return false;
        if (prepare)
            prepare(dir->path());
        return reopen();
    }

    // A fresh program folder, with no window on it yet: empty, ...
    bool emptyFolder() {
        dir = std::make_unique<QTemporaryDir>();
        return dir->isValid();
    }
    // ... holding a copy of the generated database and the settings, ...
    bool shippedFolder() {
        dir = std::make_unique<QTemporaryDir>();
        return copyShippedDatabase(*dir);
    }
    // ... or holding the small fixture database (keyed "wren"); the connection that wrote it.
    qx::db::Connection fixtureFolder() {
        dir = std::make_unique<QTemporaryDir>();
        return createFixture(dbPath(), QStringLiteral("wren"));
    }

    // A new window on the program folder, as after a restart, not yet shown (and so not
    // loaded); the message boxes from here on are recorded.
    void create() {
        w.reset();
        boxes.clear();
        qx::platform::setBoxResponder([this](const qx::platform::BoxRequest& r) {
            boxes << r;
            if (whileOpen)
                whileOpen(r);
            if (!answers.isEmpty())
                return answers.takeFirst();
            return r.buttons == qx::platform::BoxButtons::YesNo ? qx::platform::BoxAnswer::Yes
                                                                : qx::platform::BoxAnswer::Ok;
        });
        w = std::make_unique<qx::converter::frmQuantix>(dir->path());
    }
    // A new window on the program folder, shown: whether it loaded.
    bool reopen() {
        create();
        w->show();
        return w->isLoaded();
    }
    // Closes the window (and the windows it owns); message boxes are real ones again.
    void close() {
        w.reset();
        answers.clear();
        whileOpen = nullptr;
        qx::platform::setBoxResponder({});
    }

    QString path(const char* file) const { return dir->filePath(QString::fromLatin1(file)); }
    QString dbPath() const { return path("conversions.mdb"); }
    // A connection of the test's own to the folder's database, keyed as the program keys it.
    qx::db::Connection database() const {
        return qx::db::Connection::open(dbPath(), qx::db::Settings::load(dir->path()).password);
    }
    // The first value a query gives (a count).
    int count(const QString& sql, const QVariantList& params = {}) const {
        auto c = database();
        return qx::test::count(c, sql, params);
    }

    void pair(const QString& in, const QString& out) {
        choose(w->dbcInputUnits, in);
        choose(w->dbcOutputUnits, out);
    }
    void type(const QString& keys) { QTest::keyClicks(w->txtInputNumber, keys); }
    void convert() { QTest::mouseClick(w->cmdConvert, Qt::LeftButton); }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

} // namespace qx::test
