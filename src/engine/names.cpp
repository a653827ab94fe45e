#include "engine/names.h"

namespace qx::engine {

namespace {

bool isAscii(const QString& s) {
    for (QChar c : s) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString storedName(const QString& name) {
    // ASCII text is already composed; normalizing it would only copy it.
    return isAscii(name) ? name : name.normalized(QString::NormalizationForm_C);
}

QString nameKey(const QString& name) {
    return storedName(name).toCaseFolded();
}

int compareNames(const QString& a, const QString& b) {
    // ASCII names (nearly all of them) are composed already and fold to lower case: Qt's
    // case-insensitive comparison gives the same answer and order without copying them.
    if (isAscii(a) && isAscii(b))
        return QString::compare(a, b, Qt::CaseInsensitive);
    return QString::compare(nameKey(a), nameKey(b), Qt::CaseSensitive);
}

QString capitalised(QString name) {
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

} // namespace qx::engine
