#include "engine/failure.h"

#include <cerrno>

namespace qx::engine {

int failureNumber(Failure f) {
    switch (f) {
    case Failure::None:
        return 0;
    case Failure::Overflow:
        return ERANGE;
    case Failure::DivisionByZero:
    case Failure::NegativeRoot:
    case Failure::NoReciprocal:
        return EDOM;
    }
    return 0;
}

QString failureText(Failure f) {
    switch (f) {
    case Failure::None:
        return {};
    case Failure::Overflow:
        return QStringLiteral("Number is too large to calculate!");
    case Failure::DivisionByZero:
        return QStringLiteral("Division by zero");
    case Failure::NegativeRoot:
        return QStringLiteral("Square root of a negative number");
    case Failure::NoReciprocal:
        return QStringLiteral("0 has no reciprocal");
    }
    return {};
}

} // namespace qx::engine
