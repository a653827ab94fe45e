#pragma once
// The drawn faces of the keypad and of the decimal buttons: crisp vector drawings at
// 32 x 32, with a grey version for the disabled state. Their colours come from the
// application's palette, so a dark theme gets light faces of the same hues.

#include <QIcon>

namespace qx::converter {

enum class KeyFace {
    Zero,
    One,
    Two,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Point,
    Slash,
    EPlus,
    EMinus,
    ChangeSign,
    Backspace
};

QIcon keyFace(KeyFace face);
// The colour a face of this hue is drawn in: readable (4.5:1) on the palette's button colour,
// or the palette's disabled text colour.
QColor faceColour(const QColor& hue, bool disabled = false);
// ".00" under an arrow pointing right (increase) or left (decrease).
QIcon decimalsFace(bool increase);

} // namespace qx::converter
