#include "platform/resources.h"

static void initQuantixResources() {
    Q_INIT_RESOURCE(quantix);
}

namespace qx::platform {

QIcon programIcon() {
    static const bool loaded = (initQuantixResources(), true);
    Q_UNUSED(loaded);
    return QIcon(QStringLiteral(":/quantix/icons/quantix.png"));
}

} // namespace qx::platform
