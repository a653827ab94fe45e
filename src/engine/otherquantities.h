#pragma once
// Texts that name units of quantities the program has no units for (currencies, sound
// levels, acidity, print resolution): a look-up that finds no unit says what the text is,
// instead of suggesting units of other quantities that happen to be spelled alike.

#include <QString>
#include <optional>

namespace qx::engine {

// The quantity a text names a unit of ("USD": "currencies"), where it is one of those the
// program has no units for. The text is compared as a name (ignoring case) except for the
// symbols of a few letters whose case tells units apart, which must be written as listed.
std::optional<QString> otherQuantity(const QString& text);

} // namespace qx::engine
