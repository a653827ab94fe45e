#pragma once
// The two tables of the conversion database. Text columns compare with NOCASE, which
// the database layer widens to ignore case beyond ASCII; yes/no fields hold 0 or 1.

#include <QString>

namespace qx::db {

inline const QString kCreateAllconversions = QStringLiteral("CREATE TABLE Allconversions ("
                                                            "[Index] SMALLINT, "
                                                            "[input units] TEXT COLLATE NOCASE, "
                                                            "[input unit] TEXT COLLATE NOCASE, "
                                                            "[input conversion] DOUBLE, "
                                                            "[input addition] DOUBLE, "
                                                            "[output conversion] DOUBLE, "
                                                            "[output addition] DOUBLE, "
                                                            "[Primary] BOOLEAN DEFAULT 0, "
                                                            "[Primary unit] TEXT COLLATE NOCASE, "
                                                            "[Class] TEXT COLLATE NOCASE, "
                                                            "[USmetric] TEXT COLLATE NOCASE, "
                                                            "[Comments] TEXT COLLATE NOCASE, "
                                                            "[User] TEXT COLLATE NOCASE)");

inline const QString kCreatePrimaryconversion =
    QStringLiteral("CREATE TABLE Primaryconversion ("
                   "[conversion name] TEXT COLLATE NOCASE, "
                   "[Input] TEXT COLLATE NOCASE, "
                   "[Output] TEXT COLLATE NOCASE, "
                   "[Conversion] DOUBLE, "
                   "[Addition] DOUBLE, "
                   "[Description] TEXT COLLATE NOCASE, "
                   "[Class] TEXT COLLATE NOCASE, "
                   "[User] BOOLEAN DEFAULT 0)");

} // namespace qx::db
