#pragma once
// The exact value of a number as the window's boxes hold it: a decimal (with an exponent,
// "1.5E+3", "1.5 E+3"), a fraction ("3/4", "1/2.54") or a mixed number ("1 3/4", "-2 1/2"),
// in the locale's decimal separator, and, where `grouped`, with its group separators (the
// output box's "1,609.344"). Nothing for any other text: a text the window reads by its
// lenient rule (the longest leading number) is not taken as exact.

#include "exact/real.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace qx::exact {

std::optional<Real> typedValue(const QString& text, const QLocale& locale, bool grouped = false);

// A decimal as the exact expressions write it: no blanks, a digit on both sides of the point
// (".5" is "0.5", "2." is "2.0").
QString exactDecimal(QString text);

} // namespace qx::exact
