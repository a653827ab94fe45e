#pragma once
// A small conversion database written row by row, for tests that need exact control over
// the rows (odd names, missing pairs). Tests of the shipped units use the generated file.

#include "database/connection.h"
#include "database/schema.h"

#include <QString>

namespace qx::test {

struct FixtureUnit {
    QString plural, singular, primaryUnit, cls;
    double inConv = 1, inAdd = 0, outConv = 1, outAdd = 0;
    bool primary = false;
    QString comments = {};
    QString user = QStringLiteral("no"); // "Yes" on the rows the user entered
};

inline void addUnit(qx::db::Connection& c, const FixtureUnit& u) {
    c.exec(QStringLiteral("INSERT INTO Allconversions ([Index], [input units], [input unit], "
                          "[input conversion], [input addition], [output conversion], "
                          "[output addition], [Primary], [Primary unit], [Class], [USmetric], "
                          "[Comments], [User]) VALUES (0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {u.plural, u.singular, u.inConv, u.inAdd, u.outConv, u.outAdd, u.primary ? 1 : 0,
            u.primaryUnit, u.cls, u.primaryUnit, u.comments, u.user});
}

// user: a row the user entered (User true), as the primary worksheet writes it.
inline void addPrimary(qx::db::Connection& c, const QString& cls, const QString& in,
                       const QString& out, double factor, double addition = 0, bool user = false) {
    c.exec(QStringLiteral("INSERT INTO Primaryconversion ([conversion name], [Input], [Output], "
                          "[Conversion], [Addition], [Description], [Class], [User]) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
           {cls + in + out, in, out, factor, addition,
            QStringLiteral("Base %1 conversion is %2 <--> %3").arg(cls, in, out), cls,
            user ? 1 : 0});
}

// The first value a query gives (a count of rows).
inline int count(qx::db::Connection& c, const QString& sql, const QVariantList& params = {}) {
    return c.query(sql, params).valueAt(0, 0).toInt();
}

// Length with feet and meters, Temperature with Celsius and Fahrenheit, and a unit with
// letters beyond ASCII.
inline qx::db::Connection createFixture(const QString& path, const QString& password) {
    auto c = qx::db::Connection::create(path, password);
    c.exec(qx::db::kCreateAllconversions);
    c.exec(qx::db::kCreatePrimaryconversion);
    const QString L = QStringLiteral("Length"), T = QStringLiteral("Temperature");
    qx::test::addUnit(c, {QStringLiteral("feet"), QStringLiteral("foot"), QStringLiteral("feet"), L,
                          1, 0, 1, 0, true});
    qx::test::addUnit(c, {QStringLiteral("meters"), QStringLiteral("meter"),
                          QStringLiteral("meters"), L, 1, 0, 1, 0, true});
    qx::test::addUnit(c, {QStringLiteral("Ångströms"), QStringLiteral("Ångström"),
                          QStringLiteral("meters"), L, 1e-10, 0, 1e10, 0});
    qx::test::addUnit(c, {QStringLiteral("inches"), QStringLiteral("inch"), QStringLiteral("feet"),
                          L, 1.0 / 12, 0, 12, 0});
    qx::test::addUnit(c, {QStringLiteral("degrees Celsius"), QStringLiteral("degree Celsius"),
                          QStringLiteral("degrees Celsius"), T, 1, 0, 1, 0, true});
    qx::test::addUnit(c, {QStringLiteral("degrees Fahrenheit"), QStringLiteral("degree Fahrenheit"),
                          QStringLiteral("degrees Fahrenheit"), T, 1, 0, 1, 0, true});
    addPrimary(c, L, QStringLiteral("feet"), QStringLiteral("meters"), 0.3048);
    addPrimary(c, L, QStringLiteral("meters"), QStringLiteral("feet"), 1 / 0.3048);
    addPrimary(c, L, QStringLiteral("feet"), QStringLiteral("feet"), 1);
    addPrimary(c, L, QStringLiteral("meters"), QStringLiteral("meters"), 1);
    addPrimary(c, T, QStringLiteral("degrees Celsius"), QStringLiteral("degrees Fahrenheit"), 1.8,
               32);
    addPrimary(c, T, QStringLiteral("degrees Fahrenheit"), QStringLiteral("degrees Celsius"),
               5.0 / 9, -160.0 / 9);
    addPrimary(c, T, QStringLiteral("degrees Celsius"), QStringLiteral("degrees Celsius"), 1);
    addPrimary(c, T, QStringLiteral("degrees Fahrenheit"), QStringLiteral("degrees Fahrenheit"), 1);
    return c;
}

} // namespace qx::test
