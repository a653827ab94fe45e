#pragma once
// The caption of a saved default conversion on its label and Use button.

#include <QString>

namespace qx::engine {

// "Feet ---> Meters" (first letters in upper case), "° Celsius ---> ° Fahrenheit" for an
// input unit beginning "degree" (an output unit that does not begin so keeps its whole name:
// "° Celsius ---> Kelvin"), or "Undefined" for an undefined slot.
QString defaultCaption(const QString& cls, const QString& input, const QString& output);

} // namespace qx::engine
