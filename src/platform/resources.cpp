#include "platform/resources.h"

static void initQuantixResources() {
    Q_INIT_RESOURCE(quantix);
}

namespace qx::platform {

namespace {

const QString& programPicturePath() {
    static const QString path =
        (initQuantixResources(), QStringLiteral(":/quantix/icons/quantix.png"));
    return path;
}

} // namespace

QIcon programIcon() {
    return QIcon(programPicturePath());
}

QImage programPicture() {
    // Read as a PNG by name: no image format plugin is loaded to find out what it is.
    static const QImage picture =
        QImage(programPicturePath(), "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

} // namespace qx::platform
