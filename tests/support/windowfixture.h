#pragma once
// The converter window on a temporary program folder holding a copy of the generated
// database, with message boxes recorded and answered OK; helpers that act as a user does.

#include "converter/frmquantix.h"
#include "platform/boundlist.h"
#include "platform/messagebox.h"
#include "support/choose.h"
#include "support/programfolder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace qx::test {

struct ConverterWindow {
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<qx::converter::frmQuantix> w;
    QList<qx::platform::BoxRequest> boxes;

    // A fresh program folder; `prepare` may write files into it before the window loads.
    bool open(const std::function<void(const QString&)>& prepare = {}) {
        QLocale::setDefault(QLocale::c());
        dir = std::make_unique<QTemporaryDir>();
        if (!qx::test::copyShippedDatabase(*dir))
            return false;
        if (prepare)
            prepare(dir->path());
        return reopen();
    }
    // A new window on the same program folder, as after a restart.
    bool reopen() {
        w.reset();
        boxes.clear();
        qx::platform::setBoxResponder([this](const qx::platform::BoxRequest& r) {
            boxes << r;
            return qx::platform::BoxAnswer::Ok;
        });
        w = std::make_unique<qx::converter::frmQuantix>(dir->path());
        w->show();
        return w->isLoaded();
    }
    void close() {
        w.reset();
        qx::platform::setBoxResponder({});
    }
    QString path(const char* file) const { return dir->filePath(QString::fromLatin1(file)); }

    void pair(const QString& in, const QString& out) {
        choose(w->dbcInputUnits, in);
        choose(w->dbcOutputUnits, out);
    }
    void type(const QString& keys) { QTest::keyClicks(w->txtInputNumber, keys); }
    void convert() { QTest::mouseClick(w->cmdConvert, Qt::LeftButton); }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
};

} // namespace qx::test
