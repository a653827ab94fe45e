#include "engine/unitedits.h"

#include "engine/numbertext.h"

#include <QRegularExpression>
#include <cmath>

namespace qx::engine {

bool isNumericText(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (!number.match(text).hasMatch())
        return false;
    bool overflow = false;
    numericValue(text, &overflow);
    return !overflow;
}

namespace {
// A number box against its loaded value as the box shows it (the general form).
bool numberDiffers(const QString& box, double loaded) {
    return numericValue(box) != numericValue(generalForm(loaded));
}
} // namespace

bool hasChanges(const Unit& loaded, const EditTexts& shown) {
    if (loaded.plural.isEmpty() || shown.unitList == kUndefined ||
        shown.primaryUnit == kUndefined || shown.measureClass == kUndefined ||
        loaded.comments == kUndefined || loaded.singular == kUndefined)
        return false;
    return numberDiffers(shown.outAddition, loaded.outAddition) ||
           numberDiffers(shown.outConversion, loaded.outConversion) ||
           shown.single != loaded.singular ||
           numberDiffers(shown.inConversion, loaded.inConversion) ||
           numberDiffers(shown.inAddition, loaded.inAddition) ||
           shown.primaryUnit != loaded.primaryUnit || shown.definition != loaded.comments;
}

bool gridCellEditable(int column, bool loadedIsPrimary, bool rowIsUser, bool rowInLoadedClass,
                      bool rowIsSelfPair) {
    return (column == ColConversion || column == ColAddition) && loadedIsPrimary && rowIsUser &&
           rowInLoadedClass && !rowIsSelfPair;
}

CellEdit judgeCellEdit(int column, double oldValue, const QString& newText) {
    if (newText.trimmed().isEmpty())
        return CellEdit::PutBack;
    if (!isNumericText(newText))
        return CellEdit::NotNumeric;
    const double value = numericValue(newText);
    if (value == oldValue)
        return CellEdit::Unchanged;
    if (column == ColConversion && value == 0)
        return CellEdit::ZeroFactor;
    return CellEdit::Ask;
}

} // namespace qx::engine
