#pragma once
// The rules of the review window's edits, kept apart from its widgets: when the edit boxes
// differ from the unit they were loaded from, which texts count as numbers, which grid cells
// may be changed and what happens to a changed cell.

#include "engine/unit.h"

#include <QString>

namespace qx::engine {

// The whole text is one decimal number: blanks around it, an optional sign, digits with at
// most one decimal point, an optional exponent ("E" or "e", an optional sign, digits). A
// magnitude beyond the range of a double is not a number the database can hold.
bool isNumericText(const QString& text);

// The unit as it was read from its row (engine/unit.h): the reference that edits are
// measured against. Its input addition is the one the boxes show (value x input conversion +
// input addition = primary units), its comments the definition.
// The texts the window shows: the unit list, the class box, the edit boxes and the
// primary-unit list.
struct EditTexts {
    QString unitList, measureClass;
    QString single, definition, primaryUnit;
    QString inConversion, inAddition, outConversion, outAddition;
};

// The name every box and value holds while nothing is loaded.
inline const QString kUndefined = QStringLiteral("Undefined");

// True when the boxes differ from the loaded unit: texts exactly (case counts), numbers as
// read from their boxes against the loaded value as the box shows it (2.50 equals 2.5).
// Never true while no unit is loaded or while a name or list shows "Undefined".
bool hasChanges(const Unit& loaded, const EditTexts& shown);

// Grid columns in the order of the review query.
enum GridColumn { ColInput, ColOutput, ColConversion, ColAddition, ColClass, ColUser };

// A grid cell can be changed only in the two factor columns of a user-entered row of the
// loaded unit's class, and only while that unit is a primary unit. A unit with itself always
// converts with 1 and 0: its row is never changed.
bool gridCellEditable(int column, bool loadedIsPrimary, bool rowIsUser, bool rowInLoadedClass,
                      bool rowIsSelfPair);

// What becomes of a cell the user has edited, before it is stored.
enum class CellEdit {
    Unchanged,  // the same number as before: nothing happens
    PutBack,    // emptied: the old value comes back without a word
    NotNumeric, // refused with a message; the old value comes back
    ZeroFactor, // a factor (column ColConversion) that reads as 0: refused likewise
    Ask,        // a new number: ask whether to store it
};
CellEdit judgeCellEdit(int column, double oldValue, const QString& newText);

} // namespace qx::engine
