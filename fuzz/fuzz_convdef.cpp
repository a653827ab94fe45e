// The saved-defaults file, conv_def.txt: any bytes read as the file's text (as the program
// reads it, in the local 8-bit encoding), and six names from the input written as the
// file's line, read back and renamed as an upgrade renames them.
//
// Invariants: at most six fields, each a piece of the text in order, without a comma or a
// line end and not starting with a blank; reading twice gives the same; once six fields and
// their line end are read, whatever follows changes nothing; the line written for six fields
// read (or for six names a user can store) reads back as the same six; and renaming the
// classes and units of that line changes exactly the fields whose name was renamed, found
// by the one name rule, and nothing else.

#include "database/carryover.h"
#include "engine/defaultsfile.h"
#include "engine/names.h"
#include "fuzzinput.h"

#include <QRegularExpression>

using namespace qx::engine;
using qx::fuzz::check;

namespace {

QString shown(const QStringList& fields) {
    return QLatin1Char('[') + fields.join(QStringLiteral("|")) + QLatin1Char(']');
}

// What the program writes and reads again.
QStringList writtenAndRead(const QStringList& fields) {
    return defaultFields(QString::fromLocal8Bit(defaultsLine(fields).toLocal8Bit()));
}

// A name that can stand in the file: no comma, no line end and no leading blank (the
// program's names are trimmed, and the database refuses commas).
bool storable(const QString& name) {
    return !name.contains(u',') && !name.contains(u'\r') && !name.contains(u'\n') &&
           !name.startsWith(u' ');
}

void fileText(const QByteArray& bytes) {
    const QString content = QString::fromLocal8Bit(bytes);
    const QStringList fields = defaultFields(content);
    check(fields.size() <= 6, "at most six fields", shown(fields));
    qsizetype at = 0;
    for (const QString& f : fields) {
        check(storable(f), "a field holds no comma or line end and starts with no blank",
              shown(fields));
        const qsizetype found = content.indexOf(f, at);
        check(found >= 0, "the fields are pieces of the text, in order", shown(fields));
        at = found + f.size();
    }
    check(defaultFields(content) == fields, "reading twice gives the same", shown(fields));
    if (fields.size() == 6)
        check(writtenAndRead(fields) == fields, "six fields read back from their line",
              shown(fields));
    // An empty field is found at any place, so the end of the sixth field's line is only
    // known when none is empty.
    if (fields.size() == 6 && !fields.contains(QString())) {
        const qsizetype lineEnd = content.indexOf(QRegularExpression(QStringLiteral("[\r\n]")), at);
        if (lineEnd >= 0)
            check(defaultFields(content.left(lineEnd + 1) + QStringLiteral("x,y\r\nz")) == fields,
                  "what follows the sixth field's line changes nothing", shown(fields));
    }
}

void namesWritten(qx::fuzz::Input& in) {
    QStringList names;
    for (int i = 0; i < 6; ++i)
        names << in.text(24);
    for (const QString& n : names)
        if (!storable(n))
            return;
    const QString line = defaultsLine(names);
    check(writtenAndRead(names) == names, "six names read back from their line", shown(names));

    // Renames of some of the names (changed case or composition allowed), as an upgrade
    // gives them; keys that are the same name by the name rule are given once.
    qx::db::CarryOver carried;
    QStringList keys;
    while (!in.empty() && keys.size() < 4) {
        const int field = in.choice(6);
        QString from = names[field];
        switch (in.choice(3)) {
        case 1:
            from = from.toUpper();
            break;
        case 2:
            from = from.normalized(QString::NormalizationForm_D);
            break;
        default:
            break;
        }
        const QString to = in.text(16);
        if (!storable(to) || to.contains(QLatin1String(", ")))
            return;
        if (keys.contains(nameKey(from)))
            continue;
        keys << nameKey(from);
        (field % 3 == 0 ? carried.classNames : carried.unitNames).insert(from, to);
    }
    const QStringList renamed = defaultFields(qx::db::renameInDefaults(line, carried));
    QStringList expected = names;
    for (int i = 0; i < 6; ++i) {
        const auto& map = i % 3 == 0 ? carried.classNames : carried.unitNames;
        for (auto it = map.begin(); it != map.end(); ++it)
            if (sameName(it.key(), names[i]))
                expected[i] = it.value();
    }
    check(renamed == expected, "renaming changes exactly the renamed fields",
          shown(names) + QStringLiteral(" -> ") + shown(renamed) + QStringLiteral(" not ") +
              shown(expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0;
    fileText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    qx::fuzz::Input in(data, size);
    namesWritten(in);
    return 0;
}
