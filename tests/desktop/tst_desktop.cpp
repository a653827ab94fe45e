// The converter window on a real desktop: long unit names in the closed lists, the summary
// panel's rule and factor lines, the keypad faces on light and dark palettes, captions that
// fit the theme's font (run again at 120 dpi), and the desktop's keys.

#include "converter/frmquantix.h"
#include "converter/keypadfaces.h"
#include "platform/boundlist.h"
#include "platform/contrast.h"
#include "platform/fittext.h"
#include "support/choose.h"
#include "support/windowfixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

using qx::platform::BoundList;
using qx::platform::contrastRatio;
using qx::test::choose;
using qx::test::ConverterWindow;

namespace {

QPalette darkPalette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x24, 0x24, 0x24), text(0xee, 0xee, 0xee);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Text, text);
    }
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

QPalette lightPalette() {
    QPalette p;
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Button, QColor(0xef, 0xef, 0xef));
        p.setColor(group, QPalette::ButtonText, Qt::black);
    }
    return p;
}

} // namespace

// The test drives the converter window of its fixture.
class TestDesktop : public QObject, ConverterWindow {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(open());
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    void cleanup() {
        close();
        QApplication::setPalette(QPalette());
    }

    // Names that differ only at the end stay apart in the narrow closed lists.
    void longNamesAreElidedInTheMiddle() {
        choose(w->dbcUnitClass, QStringLiteral("Flow"));
        choose(w->dbcInputUnits, QStringLiteral("thousand cubic feet (Mcf) per hour"));
        choose(w->dbcOutputUnits, QStringLiteral("thousand cubic feet (Mcf) per year"));
        const QString in = w->dbcInputUnits->shownText();
        const QString out = w->dbcOutputUnits->shownText();
        QVERIFY2(in.contains(QChar(0x2026)), qPrintable(in));
        QVERIFY2(in.startsWith(QLatin1String("thou")) && in.endsWith(QLatin1String("hour")),
                 qPrintable(in));
        QVERIFY2(out.endsWith(QLatin1String("year")), qPrintable(out));
        QVERIFY(in != out);
        // A short name is shown whole.
        choose(w->dbcInputUnits, QStringLiteral("cubic feet per day"));
        QCOMPARE(w->dbcInputUnits->shownText(), QStringLiteral("cubic feet per day"));
    }

    // The tool tip keeps the list's hint and adds the whole chosen name.
    void toolTipShowsTheWholeName() {
        choose(w->dbcUnitClass, QStringLiteral("Flow"));
        choose(w->dbcOutputUnits, QStringLiteral("thousand cubic feet (Mcf) per hour"));
        BoundList* list = w->dbcOutputUnits;
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Output:  Right-click for Definitions\n"
                                                  "Ctrl+F:  Find a Unit\n"
                                                  "thousand cubic feet (Mcf) per hour"));
        QCOMPARE(list->toolTip(),
                 QStringLiteral("Output:  Right-click for Definitions\nCtrl+F:  Find a Unit"));
        QToolTip::hideText();
    }

    // A blank typed during a type-ahead search continues it; Space alone opens the list.
    void blankContinuesTypeAhead() {
        choose(w->dbcUnitClass, QStringLiteral("Temperature"));
        choose(w->dbcInputUnits, QStringLiteral("kelvin"));
        BoundList* list = w->dbcInputUnits;
        list->setFocus();
        QTest::keyClicks(list, QStringLiteral("degrees F"));
        QCOMPARE(list->text(), QStringLiteral("degrees Fahrenheit"));
        QVERIFY(!list->view()->isVisible());
        QCOMPARE(w->strUserInputUnits, QStringLiteral("degrees Fahrenheit"));

        QTest::qWait(QApplication::keyboardInputInterval() + 100);
        QTest::keyClick(list, Qt::Key_Space);
        QTRY_VERIFY(list->view()->isVisible());
        list->hidePopup();
    }

    // The open list shows about twenty rows with its scroll bar, at the current entry.
    void openListShowsTwentyRows() {
        choose(w->dbcUnitClass, QStringLiteral("Length"));
        BoundList* list = w->dbcInputUnits;
        QVERIFY(list->count() > 40);
        choose(list, list->itemText(list->count() - 5));
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        const int row = view->sizeHintForRow(0);
        QVERIFY2(view->viewport()->height() <= 21 * row,
                 qPrintable(QStringLiteral("%1 px, rows of %2").arg(view->height()).arg(row)));
        QVERIFY(view->viewport()->height() >= 15 * row);
        QVERIFY(view->verticalScrollBar()->isVisible());
        const QRect current = view->visualRect(view->model()->index(list->currentIndex(), 0));
        QVERIFY(view->viewport()->rect().intersects(current));
        list->hidePopup();
    }

    // Alt+F and Alt+E open their menus; a second press goes to the control; F10 opens the
    // menu bar.
    void menuKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("control"); // reached by a second press, if any
        QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier) << "mnuFile"
                               << "dbcInputUnits";
        QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Qt::AltModifier) << "mneEdit"
                               << "cmdSigDigMinus";
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "mnuFile"
                             << "";
    }
    void menuKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, menu);
        QFETCH(QString, control);
        // Decimal controls enabled, as after a conversion, so that Alt+E is ambiguous.
        w->cmdSigDigMinus->setEnabled(true);
        w->lblSigDigMinus->setEnabled(true);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->cmdConvert->setFocus();
        auto* m = w->findChild<QMenu*>(menu);
        QVERIFY(m);
        QTest::keyClick(w.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(m->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), m);
        if (control.isEmpty()) {
            m->hide();
            return;
        }
        QTest::keyClick(m, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(!m->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), control);
    }

    // Every caption written once fits its control in the theme's font (run also at 120 dpi).
    void captionsFitTheirControls() {
        qInfo("font dpi %d", w->logicalDpiY());
        const QList<QWidget*> controls = w->findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* c : controls) {
            const bool caption = (qobject_cast<QAbstractButton*>(c) &&
                                  !static_cast<QAbstractButton*>(c)->text().isEmpty()) ||
                                 (qobject_cast<QLabel*>(c) && c->isVisible() &&
                                  !static_cast<QLabel*>(c)->text().isEmpty());
            if (!caption || c->objectName().isEmpty())
                continue;
            ++checked;
            QVERIFY2(qx::platform::captionFits(c), qPrintable(c->objectName()));
        }
        QVERIFY(checked >= 15);
        // The radio button that clipped to "Scientifi" in a wide font.
        QVERIFY(qx::platform::captionFits(w->optScientific));
    }

    // The rule lies under the caption's two lines; each factor line keeps one line, whole.
    void summaryPanel() {
        choose(w->dbcUnitClass, QStringLiteral("Temperature"));
        choose(w->dbcInputUnits, QStringLiteral("degrees Fahrenheit"));
        choose(w->dbcOutputUnits, QStringLiteral("degrees Celsius"));
        QVERIFY(w->lblConversionFactors->isVisible());
        const QFontMetrics fm(w->lblResultBox->font());
        // The framed label sets its text in by half an 'x' from the top.
        const int textBottom = w->lblResultBox->y() + w->lblResultBox->contentsRect().top() +
                               fm.horizontalAdvance(QLatin1Char('x')) / 2 + fm.lineSpacing() +
                               fm.height();
        QVERIFY2(
            w->Line1->y() >= textBottom,
            qPrintable(QStringLiteral("rule %1, text to %2").arg(w->Line1->y()).arg(textBottom)));
        QVERIFY(w->lblConversionFactors->y() > w->Line1->y());
        QVERIFY(w->lblConversionFactors->geometry().bottom() <=
                w->lblResultBox->geometry().bottom());
        const QString factors = w->lblConversionFactors->text();
        QCOMPARE(factors.count(QLatin1Char('\n')), 1);
        QVERIFY(!factors.contains(QChar(0x2026)));
        QVERIFY2(qx::platform::captionFits(w->lblConversionFactors), qPrintable(factors));
        QVERIFY(!w->lblConversionFactors->wordWrap());
    }

    // The faces' colours keep their hue and reach 4.5:1 on light and dark buttons.
    void faceColours_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QColor>("hue");
        const QList<QColor> hues = {QColor(0, 0, 200), QColor(128, 0, 160), QColor(150, 0, 0),
                                    QColor(Qt::black)};
        for (const QColor& hue : hues) {
            QTest::addRow("light %s", qPrintable(hue.name())) << lightPalette() << hue;
            QTest::addRow("dark %s", qPrintable(hue.name())) << darkPalette() << hue;
        }
    }
    void faceColours() {
        QFETCH(QPalette, palette);
        QFETCH(QColor, hue);
        QApplication::setPalette(palette);
        const QColor button = palette.color(QPalette::Active, QPalette::Button);
        const QColor face = qx::converter::faceColour(hue);
        QVERIFY2(contrastRatio(face, button) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3")
                                .arg(face.name(), button.name())
                                .arg(contrastRatio(face, button))));
        if (hue.hslHue() >= 0)
            QVERIFY(qAbs(face.toHsl().hslHue() - hue.toHsl().hslHue()) <= 3);
        // Already readable on a light button: the colour itself.
        if (button.lightness() > 200)
            QCOMPARE(face, hue);
    }

    // The drawn face uses that colour: its solid pixels read on a dark button.
    void facesAreDrawnInThePaletteColours() {
        QApplication::setPalette(darkPalette());
        const QImage image =
            qx::converter::keyFace(qx::converter::KeyFace::Seven).pixmap(QSize(64, 64)).toImage();
        const QColor button = darkPalette().color(QPalette::Button);
        int solid = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() == 255) {
                    ++solid;
                    QVERIFY2(contrastRatio(c, button) >= 4.5, qPrintable(c.name()));
                }
            }
        QVERIFY(solid > 10);
    }

    // Pictures to look at, not a check: with QX_SHOTS_DIR set, the window in the light and the
    // dark palette with long names in both lists and Temperature's summary, and an open list.
    void screenshots() {
        const QString shots = qEnvironmentVariable("QX_SHOTS_DIR");
        if (shots.isEmpty())
            QSKIP("QX_SHOTS_DIR not set");
        const QString tag = qEnvironmentVariable("QX_SHOTS_TAG", QStringLiteral("default"));
        for (const bool dark : {false, true}) {
            w.reset();
            QApplication::setPalette(dark ? darkPalette() : QPalette());
            reopen();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            const QString scheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
            choose(w->dbcUnitClass, QStringLiteral("Flow"));
            choose(w->dbcInputUnits, QStringLiteral("thousand cubic feet (Mcf) per hour"));
            choose(w->dbcOutputUnits, QStringLiteral("thousand cubic feet (Mcf) per year"));
            w->txtInputNumber->setText(QStringLiteral("2.5"));
            QTest::mouseClick(w->cmdConvert, Qt::LeftButton);
            QVERIFY(w->grab().save(QStringLiteral("%1/%2-%3-flow.png").arg(shots, tag, scheme)));
            choose(w->dbcUnitClass, QStringLiteral("Temperature"));
            choose(w->dbcInputUnits, QStringLiteral("degrees Fahrenheit"));
            choose(w->dbcOutputUnits, QStringLiteral("degrees Celsius"));
            w->txtInputNumber->setText(QStringLiteral("212"));
            QTest::mouseClick(w->cmdConvert, Qt::LeftButton);
            QVERIFY(
                w->grab().save(QStringLiteral("%1/%2-%3-temperature.png").arg(shots, tag, scheme)));
            choose(w->dbcUnitClass, QStringLiteral("Length"));
            w->dbcInputUnits->setCurrentIndex(w->dbcInputUnits->count() / 2);
            w->dbcInputUnits->showPopup();
            QTRY_VERIFY(w->dbcInputUnits->view()->isVisible());
            QTest::qWait(200);
            QVERIFY(w->dbcInputUnits->view()->window()->grab().save(
                QStringLiteral("%1/%2-%3-openlist.png").arg(shots, tag, scheme)));
            w->dbcInputUnits->hidePopup();
        }
    }

    void contrastRatios_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    }
    void contrastRatios() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY(qAbs(contrastRatio(a, b) - ratio) < 0.01);
        QVERIFY(qAbs(contrastRatio(b, a) - ratio) < 0.01);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
