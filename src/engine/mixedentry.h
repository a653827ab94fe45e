#pragma once
// The converter's input box while a mixed unit ("feet and inches", data/units/mixed.units) is
// the input unit: the number is typed in the unit's parts, largest first.
//
//   blanks     5 7 1/2        one number per part, from the first part on ("5 7" is 5 ft 7 in,
//                             "5" is 5 ft); the last number may be a fraction or a whole
//                             number and a fraction ("5 1/2" is 5 1/2 ft, "5 0 1/2" is
//                             5 ft 1/2 in); the others are whole or decimal numbers
//   marks      5' 7 1/2"      each number followed by its part's mark: ' and " (or ′ ″) for
//                             feet and inches and for minutes and seconds of arc, ° for
//                             degrees; the last number may go without its mark
//   clock      1:30:15, 1:30  hours, minutes and seconds (only for a unit whose parts are
//                             hours, minutes and perhaps seconds)
// A "-" may stand first and makes the whole quantity negative. Exponents are not typed here.
//
// The key filter takes a key only when the text it leaves can still become such a quantity:
// within each part the plain box's rules hold (digits, one decimal separator, one "/" after a
// digit, no letters), and the blank, the parts' marks and ":" are the separators. The value is
// read by the quantity reader (engine/quantity.h), exactly, into the first part: the unit
// converts as its first part does.

#include "engine/keyfilter.h"
#include "engine/pasterule.h"
#include "engine/quantity.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace qx::engine {

// What a mixed unit's parts allow in the input box.
struct MixedEntryRules {
    QList<Unit> parts;    // largest first; fewer than two: not a mixed unit
    QList<QString> marks; // per part, the mark characters that stand for it ("'′", "\"″", "°")
    bool clock = false;   // h:min:s
    bool mixed() const { return parts.size() > 1; }
};

// The rules of a mixed unit with these parts (in the class of the first), the marks as the
// quantity reader reads them.
MixedEntryRules mixedEntryRules(const QList<Unit>& parts, const QuantityUnits& units);

// The caption beside the box that names the parts: "ft, in"; "h:min:s" for a clock.
QString mixedCaption(const MixedEntryRules& rules);

// Whether `text` is a mixed quantity as typed so far (complete or a beginning of one), or
// complete only.
bool mixedPrefix(const QString& text, const MixedEntryRules& rules, const QLocale& locale);
bool mixedComplete(const QString& text, const MixedEntryRules& rules, const QLocale& locale);

// One key typed into the box: as filterKey (keyfilter.h) for Backspace, Enter and the
// clipboard keys; a character is inserted at the caret when the text stays a beginning of a
// mixed quantity, refused otherwise. A typed "." gives the locale's decimal separator.
KeyResult filterMixedKey(const InputBox& box, char16_t key, const MixedEntryRules& rules,
                         const QLocale& locale = QLocale::c());

// The keypad buttons a text enables: the exponent buttons never, the decimal point and "/"
// where they can follow.
KeypadEnabling mixedKeypadEnabling(const QString& text, const MixedEntryRules& rules,
                                   const QLocale& locale = QLocale::c());

struct MixedValue {
    QString problem;  // empty when read
    double value = 0; // the quantity in the first part
    QString exact;    // the same exactly, "num/den" or a whole number, as a fraction is typed
    QString shown;    // the parts with their units: "5 ft 7 1/2 in"
    bool ok() const { return problem.isEmpty(); }
};

// Whether a text holds what only the parts of a mixed unit are typed with (a mark, ":", or
// more than one blank): left in the box when another unit is chosen, it is no number.
bool looksLikeParts(const QString& text);

// Reads the box's text. An empty text is 1 of the first part.
MixedValue readMixedValue(const QString& text, const MixedEntryRules& rules,
                          const QuantityUnits& units, const QLocale& locale = QLocale::c());

// Paste to INPUT while a mixed unit is the input unit: a text that reads as a quantity of the
// parts and could have been typed (runs of blanks taken as one) is taken; anything else is
// refused (NotANumber) and the box keeps what it held. Blanks alone give the empty text.
PastedNumber pasteIntoMixedInput(const QString& text, const MixedEntryRules& rules,
                                 const QuantityUnits& units, const QLocale& locale = QLocale());

} // namespace qx::engine
