#include "engine/defaultcaption.h"

#include "engine/names.h"

namespace qx::engine {

namespace {
bool isDegrees(const QString& name) {
    return name.left(6).compare(QLatin1String("degree"), Qt::CaseInsensitive) == 0;
}
QString withoutDegrees(const QString& name) {
    return QStringLiteral("\u00b0 ") + name.mid(7).trimmed();
}
} // namespace

QString defaultCaption(const QString& cls, const QString& input, const QString& output) {
    // Only a name that begins with "degree" is shortened: a default from degrees Celsius
    // into kelvin reads "° Celsius ---> Kelvin".
    if (isDegrees(input))
        return withoutDegrees(input) + QStringLiteral(" ---> ") +
               (isDegrees(output) ? withoutDegrees(output) : capitalised(output));
    if (cls.compare(QLatin1String("undefined"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Undefined");
    return capitalised(input) + QStringLiteral(" ---> ") + capitalised(output);
}

} // namespace qx::engine
