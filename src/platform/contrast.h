#pragma once
// Colours that stay readable on the desktop's palette: the contrast ratio of two colours
// (relative luminance as in WCAG 2) and, for a colour of a given hue, the nearest colour of
// the same hue that reaches a contrast against a background.

#include <QColor>

namespace qx::platform {

double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// `colour` itself when it reaches `minimum` against `background`; otherwise the same hue and
// saturation made darker (on a light background) or lighter (on a dark one) just until it
// does. Every background has a colour of 4.5:1 or more (black or white at the extremes).
QColor readableOn(const QColor& colour, const QColor& background, double minimum = 4.5);

} // namespace qx::platform
