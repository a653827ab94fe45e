// The controls both worksheets share, in their places (twips) and with their captions and
// tool tips.

#include "platform/fittext.h"
#include "platform/named.h"
#include "platform/points.h"
#include "platform/twips.h"
#include "worksheets/worksheet.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qx::worksheets {

using platform::named;
using platform::setPoints;
using platform::twipRect;

namespace {

// Makes a caption owned by `parent`. With `points` left at 0 the label keeps the font it inherits
// and `bold` has no effect, since both are applied by setPoints.
QLabel* label(QWidget* parent, const char* name, const QString& text, QRect place, qreal points = 0,
              bool centred = false, bool bold = false) {
    auto* l = named(new QLabel(text, parent), name);
    l->setGeometry(place);
    if (points > 0)
        setPoints(l, points, bold);
    if (centred)
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A centred caption with an access-key mark gets wrapping, as "&Input Unit Name (Plural)"
    // needs in a place 525 twips high. A heading with a mark that must stay on one line, such as
    // lblAddition, has to switch wrapping off again after this call.
    if (centred && text.contains(u'&'))
        l->setWordWrap(true);
    return l;
}

QLineEdit* box(QWidget* parent, const char* name, const QString& tip, QRect place) {
    auto* e = named(new QLineEdit(parent), name);
    e->setGeometry(place);
    e->setToolTip(tip);
    return e;
}

QPlainTextEdit* memo(QWidget* parent, const char* name, const QString& tip, QRect place) {
    auto* m = named(new QPlainTextEdit(parent), name);
    m->setGeometry(place);
    m->setToolTip(tip);
    // A bar that is always there keeps the width for the text constant, so the lines do not wrap
    // anew when the definition outgrows the box.
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // By default a text edit takes Tab as a character; then the keyboard focus could not leave the
    // box with that key.
    m->setTabChangesFocus(true);
    return m;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip,
                    QRect place) {
    auto* b = named(new QPushButton(caption, parent), name);
    b->setGeometry(place);
    b->setToolTip(tip);
    // In a dialog, Qt lets Enter pressed in another field click an auto-default button. Turning
    // that off leaves Enter to the boxes' own handling.
    b->setAutoDefault(false);
    return b;
}

// A line has to remain a plain QFrame: fitCaptions tells backdrops from real neighbours by that
// exact class.
QFrame* line(QWidget* parent, const char* name, QRect place) {
    auto* l = named(new QFrame(parent), name);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    l->setGeometry(place);
    return l;
}

// The caption without its access-key marks, as it is drawn.
QString drawnText(const QString& caption) {
    QString t = caption;
    // Doubled marks are set aside first, because removing every single & would take them too.
    // "Save && E&xit" becomes "Save \x01 E&xit", then "Save \x01 Exit", then "Save & Exit".
    t.replace(QLatin1String("&&"), QLatin1String("\x01"));
    t.remove(u'&');
    t.replace(u'\x01', u'&');
    return t;
}

// Steps a button's font down until its caption fits (the desktop's font may be wider than
// the one these places were made for).
void fitButton(QAbstractButton* b, qreal extra) {
    QFont f = b->font();
    const QString text = drawnText(b->text());
    // The size goes down by 0.25 point at a time and stops at 6.5 or just below, so a very long
    // caption can still be wider than its button. From 9 points that is at most ten steps. A font
    // sized in pixels reports -1 points and is left as it is.
    while (f.pointSizeF() > 6.5 && QFontMetrics(f).horizontalAdvance(text) + extra > b->width())
        f.setPointSizeF(f.pointSizeF() - 0.25);
    b->setFont(f);
}

} // namespace

// Needs the controls of buildSharedControls and their final captions, since it measures the texts
// as they stand. Labels are widened first, then the option buttons, and buttons only have their
// font reduced. The three labels in `dynamic` are passed over because their text changes while the
// sheet is in use.
void Worksheet::fitCaptions() {
    // A caption on one line is sized to its text, as wide as the desktop's font needs (a
    // centred one grows on both sides) as far as its neighbours leave room; past that, and for
    // a caption that wraps, its font steps down.
    const QList<QLabel*> dynamic{lblConversionEquation, lblInverseEquation, lblTestConversion};
    // Gives the x coordinate `w` may reach on one side: the window's edge, or 4 pixels short of
    // the nearest neighbour. It reads the current geometry, so a caption widened earlier limits
    // the ones after it. Coordinates are compared directly, which is valid only for direct
    // children of the window.
    const auto room = [this](QWidget* w, bool leftSide) {
        int limit = leftSide ? 0 : width();
        for (QWidget* other : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Frames and lines lie behind the controls.
            const bool backdrop =
                qobject_cast<QGroupBox*>(other) || other->metaObject() == &QFrame::staticMetaObject;
            // The backdrop test compares the exact class because QLabel and QPlainTextEdit also
            // derive from QFrame. A cast to QFrame would skip them as well, and captions would
            // grow across them.
            if (other == w || backdrop)
                continue;
            // The vertical spans must really overlap: a widget that ends at y 40 is not beside one
            // that starts at y 40.
            const bool beside =
                other->y() < w->y() + w->height() && w->y() < other->y() + other->height();
            if (!beside)
                continue;
            // Sides are judged from the middle of `w`, not from its edge, so a neighbour that
            // already reaches a little into `w` still sets a limit. One that spans the middle
            // belongs to neither side.
            if (!leftSide && other->x() >= w->x() + w->width() / 2)
                limit = std::min(limit, other->x() - 4);
            if (leftSide && other->x() + other->width() <= w->x() + w->width() / 2)
                limit = std::max(limit, other->x() + other->width() + 4);
        }
        return limit;
    };
    const auto widen = [&room](QWidget* w, int needed, bool centred) {
        if (needed <= w->width())
            return;
        int left = w->x(), right = w->x() + w->width();
        if (centred) {
            const int centre = w->x() + w->width() / 2;
            // The smaller free side decides for both halves, so growth stays even. A label at x
            // 100, 60 wide, that needs 100 has its centre at 130 and would run from 80 to 180.
            // With a neighbour at x 170 the right limit is 166, half becomes 36, and the label
            // runs from 94 to 166.
            const int half =
                std::min({needed / 2, centre - room(w, true), room(w, false) - centre});
            left = centre - half;
            right = centre + half;
        } else {
            right = std::min(w->x() + needed, room(w, false));
        }
        // The width never falls below the one the place was given, even when a neighbour's limit
        // lies inside the widget.
        w->setGeometry(left, w->y(), std::max(right - left, w->width()), w->height());
    };
    for (QLabel* l : findChildren<QLabel*>()) {
        if (dynamic.contains(l) || l->text().isEmpty())
            continue;
        // The text is measured without its access-key marks, which take no width when drawn, and 4
        // pixels are added as a margin. A wrapping caption keeps its width, as its full length on
        // one line says nothing about the room it needs.
        if (!l->wordWrap())
            widen(l, l->fontMetrics().horizontalAdvance(drawnText(l->text())) + 4,
                  l->alignment() & Qt::AlignHCenter);
        // This comes after widening, so that the font is reduced only for what the new width still
        // cannot hold.
        platform::setFittedText(l, l->text(), l->font().pointSizeF());
    }
    // The size hint covers the round indicator and its gap as well as the text, which a measure of
    // the text alone would miss.
    for (QRadioButton* b : findChildren<QRadioButton*>())
        widen(b, b->sizeHint().width(), false);
    for (QPushButton* b : findChildren<QPushButton*>())
        fitButton(b, 12);
    // The two buttons of the Worksheets frame sit below its title.
    const int top = frmWorksheet->fontMetrics().height() + 2;
    // Two equal buttons share what the title leaves, with 2 pixels between them and at least 4
    // below. In a frame 64 pixels high with a 15-pixel font, top is 17 and height (64 - 17 - 6) /
    // 2 = 20, so the second button runs from 39 to 59.
    const int height = (frmWorksheet->height() - top - 6) / 2;
    cmdPrimary->setGeometry(cmdPrimary->x(), top, cmdPrimary->width(), height);
    cmdReview->setGeometry(cmdReview->x(), top + height + 2, cmdReview->width(), height);
}

// Creates and places the controls but connects no signals. The member pointers have no value until
// this has run, so it must come before anything that uses them. The window, or frmWorksheet for
// its two buttons, is the parent and deletes them.
void Worksheet::buildSharedControls() {
    setFixedSize(platform::tw(9015), platform::tw(7545));

    lblEnterClass =
        label(this, "lblEnterClass",
              QStringLiteral("Enter Name of &Measurement Class (e.g. Weight, Volume, etc.):  "),
              twipRect(150, 150, 5595, 240), 9.75);

    // The frame is drawn behind the controls, which sit in window coordinates.
    frmEquations = named(new QGroupBox(this), "frmEquations");
    frmEquations->setGeometry(twipRect(105, 510, 8730, 3150));
    // The frame is a sibling of the controls on it, not their parent, so stacking alone decides
    // what is seen. Being a sibling also means that disabling or hiding it would not affect them.
    frmEquations->lower();

    const QString unitTip = QStringLiteral("Enter a new measurement unit");
    const QString multTip =
        QStringLiteral("Multiplicative conversion from Input Unit to Output Unit");
    const QString addTip =
        QStringLiteral("Additive conversion (in Output Units) from Input Unit to Output Unit");
    lblInputName = label(this, "lblInputName", QStringLiteral("&Input Unit Name (Plural)"),
                         twipRect(360, 690, 1650, 525), 9.75, true);
    lblInputName->setToolTip(unitTip);
    lblConversionFactors = label(this, "lblConversionFactors", QStringLiteral("Conversion Factors"),
                                 twipRect(3600, 690, 1740, 240), 9.75);
    lblMultiplication = label(this, "lblMultiplication", QStringLiteral("Mu&ltiplication"),
                              twipRect(2880, 990, 915, 195));
    lblMultiplication->setToolTip(multTip);
    lblAddition = label(this, "lblAddition", QStringLiteral("&Addition (in Output Units)"),
                        twipRect(4695, 990, 1770, 195), 0, true);
    // label() turned wrapping on because the caption is centred and has a mark, but this place is
    // only 195 twips high.
    lblAddition->setWordWrap(false);
    lblAddition->setToolTip(addTip);
    lblOutputName = label(this, "lblOutputName", QStringLiteral("&Output Unit Name (Plural)"),
                          twipRect(6960, 690, 1635, 525), 9.75, true);
    lblOutputName->setToolTip(unitTip);

    // The boxes of this row and of the inverse row below share their x positions and widths, so
    // move them in pairs. The output unit's control at the right end is not made here, because it
    // is a box on one worksheet and a list on the other.
    txtInputName = box(this, "txtInputName", unitTip, twipRect(270, 1260, 1770, 315));
    lblTimesOne = label(this, "lblTimesOne", QStringLiteral("X"), twipRect(2115, 1305, 150, 240),
                        9.75, false, true);
    txtConversionMult = box(this, "txtConversionMult", multTip, twipRect(2310, 1260, 1995, 315));
    lblPlusOne =
        label(this, "lblPlusOne", QStringLiteral("+"), twipRect(4365, 1245, 165, 360), 13.5);
    txtConversionAddition =
        box(this, "txtConversionAddition", addTip, twipRect(4605, 1260, 1995, 315));
    lblEqualsOne =
        label(this, "lblEqualsOne", QStringLiteral("="), twipRect(6645, 1245, 165, 360), 13.5);

    // The equation lines are as wide as the frame and centred where their places put them;
    // a long line steps its font down (RefreshWorksheet).
    lblConversionEquation =
        label(this, "lblConversionEquation", QString(), twipRect(165, 1815, 8610, 240), 0, true);
    lblConversionEquation->setWordWrap(false);
    lblConversionEquation->setToolTip(
        QStringLiteral("Conversion Equation from Input Unit to Output Unit"));
    linEquations = line(this, "linEquations", twipRect(105, 2205, 8730, 30));
    lblInverseQuery =
        label(this, "lblInverseQuery", QStringLiteral("Does the Inverse Relationship apply?"),
              twipRect(345, 2355, 3345, 240), 9.75);
    // Option buttons with the same parent exclude each other in Qt without a button group. Another
    // one placed directly on the window would join this pair.
    optYes = named(new QRadioButton(QStringLiteral("&Yes"), this), "optYes");
    optYes->setGeometry(twipRect(4110, 2355, 645, 255));
    optYes->setChecked(true);
    optNo = named(new QRadioButton(QStringLiteral("&No"), this), "optNo");
    optNo->setGeometry(twipRect(4875, 2355, 525, 255));
    lblInverseEquation =
        label(this, "lblInverseEquation", QString(), twipRect(165, 2745, 8610, 240), 0, true);
    lblInverseEquation->setWordWrap(false);
    lblInverseEquation->setToolTip(
        QStringLiteral("Conversion Equation from Output Unit to Input Unit"));

    txtOutputInverse = box(this, "txtOutputInverse", QStringLiteral("Output Unit Name"),
                           twipRect(270, 3135, 1770, 315));
    // Read-only rather than merely disabled: when the inverse row is enabled, the name can be
    // selected and copied but not typed over. txtInputInverse follows the same rule.
    txtOutputInverse->setReadOnly(true);
    lblTimesTwo = label(this, "lblTimesTwo", QStringLiteral("X"), twipRect(2115, 3180, 150, 240),
                        9.75, false, true);
    txtInverseMult = box(this, "txtInverseMult",
                         QStringLiteral("Multiplicative conversion from Output Unit to Input Unit"),
                         twipRect(2310, 3135, 1995, 315));
    lblPlusTwo =
        label(this, "lblPlusTwo", QStringLiteral("+"), twipRect(4365, 3120, 165, 360), 13.5);
    txtInverseAdd =
        box(this, "txtInverseAdd",
            QStringLiteral("Additive conversion (in Input Units) from Output Unit to Input Unit"),
            twipRect(4605, 3135, 1995, 315));
    lblEqualsTwo =
        label(this, "lblEqualsTwo", QStringLiteral("="), twipRect(6645, 3120, 165, 360), 13.5);
    txtInputInverse = box(this, "txtInputInverse", QStringLiteral("Input Unit name"),
                          twipRect(6885, 3135, 1770, 315));
    txtInputInverse->setReadOnly(true);

    shpTest = named(new QFrame(this), "shpTest");
    shpTest->setFrameShape(QFrame::Box);
    shpTest->setFrameShadow(QFrame::Plain);
    shpTest->setGeometry(twipRect(105, 3765, 8730, 615));
    // Like the equations frame, the box goes behind the controls of the test strip, which are its
    // siblings.
    shpTest->lower();
    cmdTestConversion =
        button(this, "cmdTestConversion", QStringLiteral("&Test Conversion"),
               QStringLiteral("Test conversion with known values"), twipRect(210, 3885, 1410, 390));
    txtInputTest = box(this, "txtInputTest", QStringLiteral("Enter known value to test conversion"),
                       twipRect(1920, 3900, 1410, 360));
    txtInputTest->setAlignment(Qt::AlignRight);
    // Sized to its text: it may run up to the Reverse button.
    lblTestConversion =
        label(this, "lblTestConversion", QString(), twipRect(3390, 3990, 3990, 240));
    cmdReverse = button(this, "cmdReverse", QStringLiteral("&Reverse Units"),
                        QStringLiteral("Switch Input and Output Units to test inverse equation"),
                        twipRect(7440, 3885, 1275, 405));

    linAdditional = line(this, "linAdditional", twipRect(105, 4455, 8730, 30));
    lblAdditionalInformation =
        label(this, "lblAdditionalInformation",
              QStringLiteral("Additional Information for Database (Not Required):"),
              twipRect(2190, 4545, 4560, 240), 9.75, true);
    lblInputSingular =
        label(this, "lblInputSingular", QStringLiteral("Input &Unit Name - Singular:"),
              twipRect(105, 4860, 1905, 195));
    lblInputSingular->setToolTip(QStringLiteral("Singular version of Input Unit"));
    txtInputSingle = box(this, "txtInputSingle", QStringLiteral("Singular version of Input Unit"),
                         twipRect(105, 5100, 1965, 330));
    lblInputDescription =
        label(this, "lblInputDescription", QStringLiteral("Input Unit De&finition"),
              twipRect(2580, 4860, 1395, 195));
    lblInputDescription->setToolTip(QStringLiteral("Definition of Input Unit"));
    txtInDescription = memo(this, "txtInDescription", QStringLiteral("Definition of Input Unit"),
                            twipRect(2580, 5100, 6300, 690));
    lblOutputNameSingular =
        label(this, "lblOutputNameSingular", QStringLiteral("Output Unit Name - &Singular:"),
              twipRect(105, 5865, 2025, 195));
    lblOutputNameSingular->setToolTip(QStringLiteral("Singular version of Output Unit"));
    txtOutputSingle =
        box(this, "txtOutputSingle", QStringLiteral("Singular version of Output Unit"),
            twipRect(105, 6120, 1965, 330));
    lblOutputDefinition =
        label(this, "lblOutputDefinition", QStringLiteral("Out&put Unit Definition"),
              twipRect(2580, 5865, 1515, 195));
    lblOutputDefinition->setToolTip(QStringLiteral("Definition of Output Unit"));
    txtOutDescription = memo(this, "txtOutDescription", QStringLiteral("Definition of Output Unit"),
                             twipRect(2580, 6105, 6300, 690));
    // Short lines link each singular box to its definition box.
    line(this, "linInputLink", twipRect(2070, 5265, 510, 15));
    // The line starts at the right edge of txtOutputSingle (105 + 1965 = 2070), runs 510 twips to
    // the definition box at 2580 and lies at half the small box's height (6120 + 330 / 2 = 6285).
    // Moving either box means moving the line.
    line(this, "linOutputLink", twipRect(2070, 6285, 510, 15));

    frmWorksheet = named(new QGroupBox(QStringLiteral("Worksheets"), this), "frmWorksheet");
    frmWorksheet->setGeometry(twipRect(105, 6510, 2265, 960));
    // These two places are relative to the frame, unlike the others, which are relative to the
    // window. fitCaptions later replaces their tops and heights and keeps x and width.
    cmdPrimary = button(frmWorksheet, "cmdPrimary", QStringLiteral("Secondary &Conversion"),
                        QStringLiteral("Open Secondary Conversions worksheet"),
                        twipRect(120, 225, 2025, 300));
    cmdReview = button(frmWorksheet, "cmdReview", QStringLiteral("Review User Con&versions"),
                       QStringLiteral("Review and edit user-entered conversions"),
                       twipRect(120, 570, 2025, 300));
    cmdHelp = button(this, "cmdHelp", QStringLiteral("&Help"),
                     QStringLiteral("Instructions on entering and editing conversions"),
                     twipRect(2760, 6975, 1380, 420));
    cmdClear =
        button(this, "cmdClear", QStringLiteral("Cl&ear"),
               QStringLiteral("Cancel and clear all edits"), twipRect(4275, 6975, 1380, 420));
    cmdSave = button(this, "cmdSave", QStringLiteral("Add to &Database"),
                     QStringLiteral("Add conversion to database"), twipRect(5790, 6975, 1380, 420));
    cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"),
                     QStringLiteral("Exit Primary Conversion Worksheet"),
                     twipRect(7305, 6975, 1380, 420));

    // Qt treats the & in a label as an access key only once the label has a buddy, which must
    // exist by then. lblEnterClass and lblOutputName get none here, since their controls differ
    // between the worksheets. The letters marked in this function are all different; a repeated
    // one would make its shortcut ambiguous.
    lblInputName->setBuddy(txtInputName);
    lblMultiplication->setBuddy(txtConversionMult);
    lblAddition->setBuddy(txtConversionAddition);
    lblInputSingular->setBuddy(txtInputSingle);
    lblInputDescription->setBuddy(txtInDescription);
    lblOutputNameSingular->setBuddy(txtOutputSingle);
    lblOutputDefinition->setBuddy(txtOutDescription);

    // Disabled when the window opens.
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtOutputInverse, lblTimesTwo, txtInverseMult, lblPlusTwo, txtInverseAdd, lblEqualsTwo,
             txtInputInverse, cmdTestConversion, txtInputTest, lblTestConversion, cmdReverse,
             cmdSave})
        w->setEnabled(false);
}

} // namespace qx::worksheets
