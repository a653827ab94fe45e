#pragma once
// Failures of the engine's arithmetic that the converter window reports to the user.
// Overflow is shown in the "Can't Calculate!" box; a reciprocal of 0 in the window's error
// line, as a problem with the input number; the other failures in the "Problem:" box as
// "some kind of error:  " + failureNumber() + failureText().

#include <QString>

namespace qx::engine {

enum class Failure {
    None,
    Overflow,       // a result beyond the range of a double
    DivisionByZero, // a factor that divides by zero (a primary factor of 0)
    NegativeRoot,   // the square root of a negative number (an area below zero)
    NoReciprocal,   // a reciprocal conversion (mpg <-> L/100 km) of 0, which has no reciprocal
};

// The number shown before the text in the "Problem:" box (EDOM: 33 on Linux).
int failureNumber(Failure f);
// A short description of the failure, in English.
QString failureText(Failure f);

} // namespace qx::engine
