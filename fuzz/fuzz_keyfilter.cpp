// Number entry: any sequence of typed keys, keypad buttons, selections and pastes, each
// followed by the change handling as the window runs it. Every byte chooses one action; the
// bytes after it give its key, selection or pasted text.
//
// Invariants: the value of the box is always a finite number; the change handling is
// idempotent (handling its own result changes nothing and shows no range message); the
// selection stays inside the text; the keypad's enabling follows the text.

#include "engine/keyfilter.h"
#include "engine/numbertext.h"
#include "fuzzinput.h"

#include <array>

using namespace qx::engine;
using qx::fuzz::check;

namespace {

const std::array<char16_t, 22> kKeys{
    u'0', u'1', u'5',  u'9',          u'.',      u'/',      u' ',      u'e',
    u'E', u'+', u'-',  kKeyBackspace, kKeyEnter, kKeyCtrlC, kKeyCtrlV, kKeyCtrlX,
    u'a', u',', u'\t', 0x00B0,        u'3',      u'0'};

// The change handling as the window runs it: a changed text is written back, which runs the
// handling again.
EntryChange settle(InputBox& box) {
    EntryChange c = inputChanged(box.text);
    for (int rounds = 0; c.textChanged; ++rounds) {
        check(rounds < 2, "the change handling settles at once", box.text);
        box.text = c.text;
        box.selStart = int(box.text.size());
        box.selLength = 0;
        c = inputChanged(box.text);
    }
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 512)
        return 0;
    qx::fuzz::Input in(data, size);
    InputBox box;
    while (!in.empty()) {
        switch (in.choice(7)) {
        case 0:
        case 1: {
            const char16_t key = kKeys[size_t(in.choice(int(kKeys.size())))];
            const KeyResult r = filterKey(box, key);
            box = r.box;
            break;
        }
        case 2: {
            static const char16_t kAppended[] = {u'0', u'7', u'.', u'/'};
            box = appendCharacter(box, QChar(kAppended[in.choice(4)]));
            break;
        }
        case 3:
            box = appendExponent(box, in.choice(2) == 1);
            break;
        case 4:
            box = in.choice(2) ? keypadBackspace(box) : changeSign(box);
            break;
        case 5: {
            const int n = int(box.text.size());
            box.selStart = n ? in.choice(n + 1) : 0;
            box.selLength = in.choice(n - box.selStart + 1);
            break;
        }
        case 6: // a paste replaces the text
            box.text = in.text(40);
            box.selStart = int(box.text.size());
            box.selLength = 0;
            break;
        }
        check(box.selStart >= 0 && box.selLength >= 0 &&
                  box.selStart + box.selLength <= box.text.size(),
              "the selection stays inside the text", box.text);

        const EntryChange c = settle(box);
        check(std::isfinite(c.inputNumber), "the value of the box is finite", box.text);
        check(box.text.isEmpty() ? c.inputNumber == 1 : c.inputNumber == numericValue(box.text),
              "the value is the text's value", box.text);
        const EntryChange again = inputChanged(c.text);
        check(!again.textChanged && !again.rangeMessage && again.text == c.text &&
                  again.inputNumber == c.inputNumber,
              "the change handling is idempotent", c.text);
        const KeypadEnabling e = keypadEnabling(c.text);
        check(e.correct == !c.text.isEmpty(), "Backspace is enabled for a text", c.text);
        if (c.text.contains(u'/'))
            check(!e.slash && !e.exponents, "no second slash and no exponent after one", c.text);
    }
    return 0;
}
