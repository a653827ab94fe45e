// Mixed units in the unit sources: a 'mixed:' block read, checked against the units of its
// class, written as a unit row with its first part's factors and as the rows of Mixedunits,
// and every refusal with its file and line.

#include "database/connection.h"
#include "database/mixedunits.h"
#include "database/shippedcontents.h"
#include "engine/unit.h"
#include "unitsource/unitsource.h"
#include "unitsource/writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList kLength{"class: Length",  "unit: feet",     "singular: foot", "primary: yes",
                          "source: S.",     "definition: D.", "unit: inches",   "singular: inch",
                          "of: feet",       "factor: 1/12",   "symbol: in",     "source: S.",
                          "definition: D.", "unit: yards",    "singular: yard", "of: feet",
                          "factor: 3",      "source: S.",     "definition: D."};
const QStringList kTemperature{
    "class: Temperature", "unit: kelvins",   "singular: kelvin",   "primary: yes", "source: S.",
    "definition: D.",     "unit: degrees C", "singular: degree C", "of: kelvins",  "factor: 1",
    "addition: 273.15",   "source: S.",      "definition: D."};

QStringList mixed(const QString& name, const QString& cls, const QString& parts) {
    return {"mixed: " + name,  "class: " + cls, "singular: " + name + " one",
            "parts: " + parts, "source: S.",    "definition: D."};
}

class Sources {
public:
    void write(const QString& name, const QStringList& lines) {
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join(u'\n').toUtf8() + '\n');
    }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace

class TestMixedSource : public QObject {
    Q_OBJECT
private slots:
    void readAndWritten();
    void refusals_data();
    void refusals();
    void notInAnImport();
};

void TestMixedSource::readAndWritten() {
    Sources s;
    s.write("length.units", kLength);
    s.write("mixed.units", mixed("feet and inches", "length", "Feet, inches") + QStringList{""} +
                               mixed("yards feet and inches", "Length", "yards, feet, inches"));
    const qx::units::Catalogue cat = qx::units::readUnitSources(s.path());
    QCOMPARE(cat.mixed.size(), 2);
    QCOMPARE(cat.mixed[0].plural, QStringLiteral("feet and inches"));
    QCOMPARE(cat.mixed[0].cls, QStringLiteral("Length"));          // as its file
    QCOMPARE(cat.mixed[0].parts, QStringList({"feet", "inches"})); // as their rows
    const qx::units::CatalogueUnit& row = cat.units[cat.units.size() - 1];
    QCOMPARE(row.plural, QStringLiteral("yards feet and inches"));
    // The unit converts as its first part: the factors and the primary unit of yards.
    QCOMPARE(row.inConversion, 3.0);
    QCOMPARE(row.outConversion, 1.0 / 3);
    QCOMPARE(row.primaryUnit, QStringLiteral("feet"));
    QVERIFY(!row.primary);
    QVERIFY(row.aliases.isEmpty());
    QCOMPARE(row.comments, QStringLiteral("D.\n\nSource: S."));

    // Written: the parts in Mixedunits, covered by the contents digest.
    const QString db = s.file("conversions.mdb");
    qx::units::writeDatabase(cat, db, QStringLiteral("pw"));
    auto c = qx::db::Connection::open(db, QStringLiteral("pw"));
    const auto stored = qx::db::readMixedUnits(c);
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored
                 .value(qx::engine::unitKey(QStringLiteral("length"),
                                            QStringLiteral("YARDS FEET AND INCHES")))
                 .parts,
             QStringList({"yards", "feet", "inches"}));
    const QByteArray digest = qx::db::contentsDigest(c);
    qx::units::Catalogue other = cat;
    other.mixed[1].parts.swapItemsAt(0, 1);
    const QString otherDb = s.file("other.mdb");
    qx::units::writeDatabase(other, otherDb, QStringLiteral("pw"));
    QVERIFY(qx::db::contentsDigest(otherDb, QStringLiteral("pw")) != digest);
}

void TestMixedSource::refusals_data() {
    QTest::addColumn<QStringList>("mixedFile");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("a part of no unit") << mixed("feet and hands", "Length", "feet, hands") << 4
                                       << "the part \"hands\" is no unit of the class \"Length\"";
    QTest::newRow("smallest first") << mixed("inches and feet", "Length", "inches, feet") << 1
                                    << "the parts must go from the largest unit to the smallest";
    QTest::newRow("one part") << mixed("just feet", "Length", "feet") << 4
                              << "needs two parts or more";
    QTest::newRow("a part with an addition")
        << mixed("kelvins and degrees", "Temperature", "kelvins, degrees C") << 1
        << "can't be one of several parts";
    QTest::newRow("no such class") << mixed("a and b", "Lengths", "feet, inches") << 1
                                   << "no file defines the class \"Lengths\"";
    QTest::newRow("no class") << QStringList{"mixed: x", "singular: y", "parts: feet, inches",
                                             "source: S.", "definition: D."}
                              << 1 << "has no 'class:'";
    QTest::newRow("a name taken") << mixed("yards", "Length", "feet, inches") << 1
                                  << "plural name \"yards\" is already used";
    QTest::newRow("a name that is a symbol")
        << mixed("in", "Length", "feet, inches") << 1 << "is a symbol or other name of \"inches\"";
    QTest::newRow("a key of units")
        << QStringList(mixed("x", "Length", "feet, inches") + QStringList{"factor: 2"}) << 7
        << "'factor:' does not belong in a 'mixed:' block";
}

void TestMixedSource::refusals() {
    QFETCH(QStringList, mixedFile);
    QFETCH(int, line);
    QFETCH(QString, message);
    Sources s;
    s.write("length.units", kLength);
    s.write("temperature.units", kTemperature);
    s.write("mixed.units", mixedFile);
    try {
        qx::units::readUnitSources(s.path());
        QFAIL("the sources were taken");
    } catch (const qx::units::SourceError& e) {
        const auto& d = e.diagnostics();
        const bool found = std::any_of(d.begin(), d.end(), [&](const qx::units::Diagnostic& x) {
            return x.file.endsWith(QLatin1String("mixed.units")) && x.line == line &&
                   x.message.contains(message);
        });
        QVERIFY2(found, qPrintable(e.lines().join(u'\n')));
    }
}

void TestMixedSource::notInAnImport() {
    // A file of the user's own units cannot define a mixed unit; a class file may hold one of
    // its own class only.
    qx::units::Diagnostics d;
    qx::units::ParseOptions options;
    options.mixedUnits = false;
    qx::units::parseUnitFile(
        "mine.units",
        (kLength + mixed("feet and inches", "Length", "feet, inches")).join(u'\n').toUtf8(), d,
        options);
    QCOMPARE(d.size(), 1);
    QVERIFY(d[0].message.contains(QStringLiteral("cannot define one")));
    d.clear();
    qx::units::parseUnitFile(
        "length.units",
        (kLength + mixed("hours and feet", "Time", "feet, inches")).join(u'\n').toUtf8(), d);
    QCOMPARE(d.size(), 1);
    QVERIFY(d[0].message.contains(QStringLiteral("not of this file's class")));
}

QTEST_GUILESS_MAIN(TestMixedSource)
#include "tst_mixedsource.moc"
