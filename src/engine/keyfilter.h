#pragma once
// Number entry of the converter's input box: the filter that every typed key passes, the
// keypad's Backspace, Change sign and append buttons, and the handling of every change of
// the text (its value, the range check, which keypad buttons are enabled). The window keeps
// the box; these functions take its text and selection and return what it should become.
//
// The filter lets one "/", one blank, one "E" and one "+" be typed; "e" or "E" becomes " E",
// a digit after a bare "E" gets the exponent's "+", a "+" or "-" after a number starts an
// exponent (5, -, 3 gives "5 E-3"), and "-" once there is an exponent sign changes the sign
// of the number ("-" into "5 E-3" gives "-5 E-3").
//
// Numbers are written in the user's locale: a typed "." and the locale's decimal separator
// both give that separator (in German "2", "." and "5" type "2,5"), and the text is read with
// it. In English the separator is "." and nothing changes.

#include <QLocale>
#include <QString>

namespace qx::engine {

// Character codes of the keys the filter knows besides printable characters.
inline constexpr char16_t kKeyCtrlC = 3;
inline constexpr char16_t kKeyBackspace = 8;
inline constexpr char16_t kKeyEnter = 13;
inline constexpr char16_t kKeyCtrlV = 22;
inline constexpr char16_t kKeyCtrlX = 24;

// The range message shown (title "Please Note:") when the text's value is beyond a double.
inline const QString kRangeTitle = QStringLiteral("Please Note:");
inline const QString kRangeMessage =
    QStringLiteral("Values must be between -1.79 E+308 and 179 E+308");

// The text of the box and its selection (selStart is the caret when selLength is 0).
struct InputBox {
    QString text;
    int selStart = 0;
    int selLength = 0;
};

enum class KeyOutcome {
    Refused,   // nothing inserted for the key (the box may still have changed)
    Typed,     // the key was inserted at the caret, or Backspace deleted before it
    Clipboard, // Ctrl+C, Ctrl+X or Ctrl+V passed: the window copies, cuts or pastes on `box`
};

struct KeyResult {
    InputBox box; // the box after the key
    KeyOutcome outcome = KeyOutcome::Refused;
};

// One key typed into the box, through the fifteen steps of the filter in order. A selection
// is deleted first for every key but Ctrl+C and Ctrl+X (also for a key refused because the box
// holds nothing or only "-", or because it repeats a "/").
KeyResult filterKey(const InputBox& box, char16_t key, const QLocale& locale = QLocale::c());

// Keypad digits, "." and "/": the selection is deleted and the character appended at the end
// (the window appends the locale's decimal separator for ".").
InputBox appendCharacter(const InputBox& box, QChar c);
// Keypad E+ and E-: " E+" or " E-" appended at the end; a selected part stays in the text.
InputBox appendExponent(const InputBox& box, bool negative);
// Keypad Backspace: the selection is deleted, then a trailing " E+", " E-" (any case of E),
// else a trailing "E+"/"E-", else the last character is removed.
InputBox keypadBackspace(const InputBox& box);
// Change sign: a leading "-" is removed, otherwise one is put in front ("" becomes "-").
// The exponent's sign is not touched. The caret goes to the end.
InputBox changeSign(const InputBox& box);

// Which keypad buttons a text enables (the digits and Change sign always are).
struct KeypadEnabling {
    bool correct = false;   // Backspace: the text is not empty
    bool exponents = false; // E+ and E-: a number without "/" or an exponent, not "0"
    bool decimal = true;    // ".": no decimal separator and no exponent yet
    bool slash = false;     // "/": a number without "/" or an exponent
};
KeypadEnabling keypadEnabling(const QString& text, const QLocale& locale = QLocale::c());

// The handling of a change of the box's text.
struct EntryChange {
    QString text;              // the text the box should hold (leading blanks removed, and
                               // the last characters of an out-of-range number cut off)
    bool textChanged = false;  // text differs from the text handed in: write it, caret at end
    bool rangeMessage = false; // the value was beyond a double: show kRangeMessage once
    double inputNumber = 1;    // the number to convert: the text's value, 1 for an empty text
    KeypadEnabling enabling;
};
EntryChange inputChanged(const QString& text, const QLocale& locale = QLocale::c());

} // namespace qx::engine
