#pragma once
// A conversion's result as the command line prints it without --exact or --digits, one rule
// for `--convert` and for queries (and so for the desktop search): the double's general form
// where its shortest form has at most 13 significant digits (the chain's few rounding errors
// change the 16th or 17th digit, never one of the first 13); else the exact value where the
// exact chain knows it and it ends within 15 significant digits ("0.1 degrees Delisle" in
// degrees Delisle is 0.1, never 0.0999999999999943), and where it is longer, the general form
// of the double nearest to the exact value (32.1 °F is 0.0555555555555556 °C, where the
// chain's double shows 0.0555555555555571); else the general form of the chain's double.

#include "cli/exactcatalog.h"
#include "cli/unitcatalog.h"
#include "cli/valuetext.h"

#include <QString>
#include <functional>

namespace qx::cli {

// Where the exact values come from, asked only for a result that needs them (the first such
// result may read them); none, or null from it: the double's general form is the result.
using ExactSource = std::function<const ExactCatalog*()>;

// `c` is the catalogue's conversion of `value` from `from` to `to`, and has succeeded.
QString plainResult(const ExactSource& exact, const ValueReading& value, const CatalogUnit& from,
                    const CatalogUnit& to, const Conversion& c);
QString plainResult(const ExactCatalog* exact, const ValueReading& value, const CatalogUnit& from,
                    const CatalogUnit& to, const Conversion& c);

} // namespace qx::cli
