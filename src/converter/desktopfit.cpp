#include "converter/desktopfit.h"

#include "converter/frmquantix.h"
#include "platform/boundlist.h"
#include "platform/fittext.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

namespace qx::converter {

namespace {

// Alt+F and Alt+E open the File and Edit menus, as everywhere on the desktop, although the
// "From:" and "Decrease Decimal" captions underline the same letters. The same keys pressed
// again while that menu is open close it and go to the control, as Qt's cycling of
// ambiguous access keys would.
class MenuKeys : public QObject {
public:
    explicit MenuKeys(frmQuantix& window) : QObject(&window), window_(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
            return false;
        QMenu* menu = nullptr;
        QWidget* control = nullptr;
        if (key->key() == Qt::Key_F) {
            menu = window_.mnuFile;
            control = window_.dbcInputUnits;
        } else if (key->key() == Qt::Key_E) {
            menu = window_.mneEdit;
            control = window_.cmdSigDigMinus;
        } else {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || (widget->window() != &window_ && widget != menu))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Taken as a key press rather than as one of the ambiguous shortcuts.
            event->accept();
            return true;
        }
        if (widget == menu) {
            if (!control->isEnabled())
                return true;
            menu->hide();
            window_.menuBar()->setActiveAction(nullptr);
            control->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        window_.menuBar()->setActiveAction(menu->menuAction());
        return true;
    }

private:
    frmQuantix& window_;
};

// Places the rule again whenever the panel's caption is fitted in another font.
class RuleFollower : public QObject {
public:
    explicit RuleFollower(frmQuantix& window) : QObject(&window), window_(window) {
        window.lblResultBox->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::Resize)
            placeSummaryRule(window_);
        return false;
    }

private:
    frmQuantix& window_;
};

} // namespace

void placeSummaryRule(frmQuantix& w) {
    const QFontMetrics fm(w.lblResultBox->font());
    const QRect box = w.lblResultBox->geometry();
    // A framed label without an indent of its own sets its text in by half an 'x'.
    const int indent = w.lblResultBox->indent() >= 0 ? w.lblResultBox->indent()
                       : w.lblResultBox->frameWidth() > 0
                           ? fm.horizontalAdvance(QLatin1Char('x')) / 2
                           : 0;
    const int textTop = box.top() + w.lblResultBox->contentsRect().top() + indent;
    const int textBottom = textTop + fm.lineSpacing() + fm.height();
    const int ruleY = textBottom + 2;
    w.Line1->setGeometry(w.Line1->x(), ruleY, w.Line1->width(), 1);
    const int factorsTop = ruleY + 2;
    const int factorsBottom = box.bottom() - w.lblResultBox->lineWidth();
    w.lblConversionFactors->setGeometry(w.lblConversionFactors->x(), factorsTop,
                                        w.lblConversionFactors->width(),
                                        std::max(0, factorsBottom - factorsTop + 1));
}

void fitToDesktop(frmQuantix& w) {
    // Captions written once: stepped down until they fit the theme's font.
    const QList<QWidget*> captions = {
        w.lblClass,     w.lblFrom,     w.lblTo,      w.lblArrow,       w.cmdReverse,
        w.cmdConvert,   w.cmdClear,    w.cmdExit,    w.optDecimal,     w.optScientific,
        w.optFraction,  w.cmdSaveOne,  w.cmdSaveTwo, w.lblSigDigMinus, w.lblSigDigPlus,
        w.cmdUseDefOne, w.cmdUseDefTwo};
    for (QWidget* control : captions)
        platform::fitCaption(control);

    // The factor lines keep one line each, fitted as the unit labels are.
    w.lblConversionFactors->setWordWrap(false);
    placeSummaryRule(w);
    new RuleFollower(w);

    new MenuKeys(w);
    // F10 opens the menu bar at its first menu, from which the arrow keys go on.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &w);
    f10->setObjectName(QStringLiteral("menuBarKey"));
    QObject::connect(f10, &QShortcut::activated, &w, [&w] {
        w.menuBar()->setFocus(Qt::ShortcutFocusReason);
        w.menuBar()->setActiveAction(w.mnuFile->menuAction());
    });
}

} // namespace qx::converter
