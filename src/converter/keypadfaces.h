#pragma once
// The drawn faces of the keypad and of the decimal buttons: crisp vector drawings at
// 32 x 32, with a grey version for the disabled state.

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
// ".00" under an arrow pointing right (increase) or left (decrease).
QIcon decimalsFace(bool increase);

} // namespace qx::converter
