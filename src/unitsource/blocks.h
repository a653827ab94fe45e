#pragma once
// The first pass over a unit source file: its lines into the class line and blocks of raw
// fields ("key: value", continuation lines joined), every malformed line reported. The
// second pass (unitsource.cpp) reads units and conversions from the blocks.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>

namespace qx::units {

struct Field {
    QString value;
    int line = 0;
};

struct Block {
    enum Kind { Unit, Convert, Mixed } kind = Unit;
    int line = 0;
    QMap<QString, Field> fields; // the header ("unit" / "convert" / "mixed") included
    bool has(const QString& key) const { return fields.contains(key); }
    Field get(const QString& key) const { return fields.value(key); }
};

// The keys a unit block and a conversion block may hold, beside their header.
const QSet<QString>& unitKeys();
const QSet<QString>& convertKeys();
// A mixed unit's block ("mixed: feet and inches"): its class is a key of the block.
const QSet<QString>& mixedKeys();

// A value of one line (a source): a carriage return inside it is a blank, as the line break
// before a continuation line is.
QString singleLine(const QString& value);

struct SplitSource {
    bool hasClass = false;
    Field classField;
    QList<Block> blocks;
};

using Reporter = std::function<void(int line, const QString& message)>;

// The lines of content (numbered from firstLine) as a class line and blocks; the names in
// them composed, as the program stores names.
SplitSource splitIntoBlocks(const QByteArray& content, int firstLine, const Reporter& report);

} // namespace qx::units
