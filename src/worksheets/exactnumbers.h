#pragma once
// The exact values of a worksheet's four numbers as typed (a fraction or a terminating
// decimal), and the rows of Exactvalues (database/exactvalues.h) that keep them beside the
// doubles a saved unit or class stores. A number is kept only where its exact value agrees
// with the double the worksheet stores; a number typed by the lenient rule of the boxes
// ("1 000", "2x") is known only as its double.

#include "database/connection.h"
#include "exact/real.h"

#include <QString>
#include <optional>

class QLineEdit;

namespace qx::worksheets {

struct ExactNumbers {
    // value x conversion + addition = output units; output x inverse + inverse addition = input
    std::optional<qx::exact::Real> conversion, addition, inverseConversion, inverseAddition;
};

// From the boxes' texts and the doubles kept for them; `derived`: the inverse pair is derived
// from the conversion pair (1 / conversion, -(inverse x addition)).
ExactNumbers readExactNumbers(const QLineEdit* conversion, double conversionKept,
                              const QLineEdit* addition, double additionKept,
                              const QLineEdit* inverse, double inverseKept,
                              const QLineEdit* inverseAddition, double inverseAdditionKept,
                              bool derived);

// Writes the exact row of a number when it is known; a failure leaves the number known only
// as its double (the unit or class is saved either way).
void keepExact(qx::db::Connection& connection, const QString& name, const QString& field,
               const std::optional<qx::exact::Real>& value, double stored);

} // namespace qx::worksheets
