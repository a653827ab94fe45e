#include "engine/nonlinear.h"

#include "engine/names.h"

namespace qx::engine {

QString primaryConversionKey(const QString& currentClass, const QString& inputPrimary,
                             const QString& outputPrimary) {
    return nameKey(currentClass + inputPrimary + outputPrimary);
}

} // namespace qx::engine
