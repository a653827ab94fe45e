#pragma once
// The converter window on a small fixture database (with one unit the user added, so that
// the review window has something to show), and every other window of the program opened
// from its menus and brought into a state where its controls are enabled.

#include "support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace qx::test {

struct WindowsFixture : ConverterWindow {
    // A fresh program folder: the fixture database, a unit the user added, the documents and
    // the settings.
    bool open() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        {
            auto c = fixtureFolder();
            FixtureUnit cubits{QStringLiteral("cubits"),
                               QStringLiteral("cubit"),
                               QStringLiteral("feet"),
                               QStringLiteral("Length"),
                               1.5,
                               0,
                               1 / 1.5,
                               0};
            cubits.comments = QStringLiteral("The length of a forearm.");
            cubits.user = QStringLiteral("Yes");
            addUnit(c, cubits);
            // A class the user founded: its primary conversions can be edited in the grid.
            const QString F = QStringLiteral("Frequency");
            for (const char* unit : {"hertz", "cycles per minute"}) {
                const QString name = QString::fromLatin1(unit);
                FixtureUnit u{name, name, name, F, 1, 0, 1, 0, true};
                u.user = QStringLiteral("Yes");
                addUnit(c, u);
            }
            addPrimary(c, F, QStringLiteral("hertz"), QStringLiteral("cycles per minute"), 60, 0,
                       true);
            addPrimary(c, F, QStringLiteral("cycles per minute"), QStringLiteral("hertz"), 1.0 / 60,
                       0, true);
        }
        const QDir program(QStringLiteral(QUANTIX_PROGRAM_DIR));
        for (const char* document :
             {"QX_readme.rtf", "QX_sources.rtf", "User-help.rtf", "quantix.ini"})
            QFile::copy(program.filePath(QString::fromLatin1(document)),
                        dir->filePath(QString::fromLatin1(document)));
        return reopen();
    }

    // The open window of the program with that name.
    QWidget* window(const QString& name) const {
        if (w->objectName() == name)
            return w.get();
        for (QWidget* found : w->findChildren<QWidget*>(name))
            if (found->isWindow() && found->isVisible())
                return found;
        return nullptr;
    }

    template <typename T> T* control(QWidget* window, const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    void type(QWidget* window, const char* box, const QString& text) const {
        auto* edit = control<QLineEdit>(window, box);
        QVERIFY2(edit, box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Makes the window the active one (a window of the program counts as active while one of
    // its own windows is, so the application's active window is asked).
    static bool activate(QWidget* window) {
        window->activateWindow();
        for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i)
            QTest::qWait(10);
        return QApplication::activeWindow() == window;
    }

    // Opens the window through the converter window's menus and fills it the way a user
    // would, so that as many of its controls as can be are enabled. Null when it did not open.
    QWidget* openPrepared(const QString& name) {
        auto& main = *w;
        const auto feetToMeters = [this] {
            pair(QStringLiteral("feet"), QStringLiteral("meters"));
        };
        if (name == QLatin1String("frmQuantix")) {
            feetToMeters();
            QTest::keyClicks(main.txtInputNumber, QStringLiteral("3"));
            main.cmdConvert->click();
        } else if (name == QLatin1String("frmInDefinition")) {
            feetToMeters();
            main.mnuHelpDefInput->trigger();
        } else if (name == QLatin1String("frmOutDefinition")) {
            feetToMeters();
            main.mnuHelpDefOutput->trigger();
        } else if (name == QLatin1String("frmGenDefinition")) {
            main.mnuHelpDefGen->trigger();
            if (QWidget* g = window(name))
                choose(control<QComboBox>(g, "dbcGenDef"), QStringLiteral("foot"));
        } else if (name == QLatin1String("frmReadMe")) {
            main.mnuHelpReadMe->trigger();
        } else if (name == QLatin1String("frmSources")) {
            main.mnuHelpSources->trigger();
        } else if (name == QLatin1String("frmConversions")) {
            main.mnuHelpAdd->trigger();
        } else if (name == QLatin1String("frmAbout")) {
            main.mnuHelpAbout->trigger();
        } else if (name == QLatin1String("frmAddSimple")) {
            main.mnuAddPrimary->trigger();
            if (QWidget* s = window(name)) {
                type(s, "txtMeasureClass", QStringLiteral("Speed"));
                type(s, "txtInputName", QStringLiteral("furlongs per fortnight"));
                type(s, "txtConversionMult", QStringLiteral("0.000166"));
                type(s, "txtOutputName", QStringLiteral("meters per second"));
                type(s, "txtInputTest", QStringLiteral("2"));
            }
        } else if (name == QLatin1String("frmAddSecondary")) {
            main.mnuAddSecondary->trigger();
            if (QWidget* s = window(name)) {
                choose(control<QComboBox>(s, "dbcMeasureClass"), QStringLiteral("Length"));
                type(s, "txtInputName", QStringLiteral("hands"));
                type(s, "txtConversionMult", QStringLiteral("0.3333"));
                choose(control<QComboBox>(s, "dbcOutputName"), QStringLiteral("feet"));
                type(s, "txtInputTest", QStringLiteral("2"));
            }
        } else if (name == QLatin1String("frmAllconversions")) {
            main.mnuAddReview->trigger();
            if (QWidget* r = window(name))
                choose(control<QComboBox>(r, "DBUnitName"), QStringLiteral("cubits"));
        }
        QWidget* opened = window(name);
        if (opened && !activate(opened))
            return nullptr;
        QCoreApplication::processEvents(); // names that follow the window's texts
        return opened;
    }
};

} // namespace qx::test
