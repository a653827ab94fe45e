// The exact values of the shipped database, generated from data/units into a temporary
// program folder: every stored double is the nearest to the exact value stored for it (and
// that value is the one the sources define), the answers of well-known definitions are exact,
// and every round trip A -> B -> A between units of a linear class returns its input exactly.

#include "database/connection.h"
#include "database/conversionkinds.h"
#include "database/exactvalues.h"
#include "database/settings.h"
#include "engine/names.h"
#include "engine/nonlinear.h"
#include "exact/answer.h"
#include "exact/stored.h"
#include "unitsource/writer.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <optional>

using namespace qx::exact;
namespace f = qx::db::field;

namespace {

// The comparison is of raw bytes, stricter than ==: 0.0 and -0.0 count as different, and a NaN
// would equal an identical NaN.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// One row of Allconversions with its factors in exact form. roundTrips fills it by position, so
// the order of the members must stay as it is there.
struct ExactUnit {
    QString plural, cls, primaryKey;
    ExactFactors factors;
};

} // namespace

// Both sides of the comparison are made once, in initTestCase: catalogue_ holds what the sources
// define and db_ reads what was written to the file. Qt Test runs initTestCase before the other
// slots and skips them when it fails, so they use both without checking.
class TestExactData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // The same password encrypts the new file and opens it again below, so it is read once and
        // passed to both calls.
        const QString password =
            qx::db::Settings::load(QStringLiteral(QUANTIX_SOURCE_DIR "/data")).password;
        const QString path = QDir(dir_.path()).filePath(QStringLiteral("conversions.mdb"));
        try {
            catalogue_ = qx::units::generateDatabase(
                QStringLiteral(QUANTIX_SOURCE_DIR "/data/units"), path, password);
        } catch (const qx::units::SourceError& e) {
            // QFAIL returns from the slot, so a refused source leaves db_ empty. All refusal lines
            // are joined, not just the first.
            QFAIL(qPrintable(e.lines().join(QLatin1Char('\n'))));
        }
        db_.emplace(qx::db::Connection::open(path, password));
    }

    // Each stored double is the nearest double to the exact value stored for it, and the
    // exact value is the one of the sources. A number without a row is its double exactly.
    void storedDoublesAreNearest() {
        const auto exact = qx::db::ExactValues::read(*db_);
        int rows = 0;
        // Compares one stored number with its exact text and with the source. The check macros
        // return from this lambda only, so a failure is recorded and the remaining numbers are
        // still checked.
        const auto check = [&](const qx::db::ExactRows& r, const QString& name,
                               const QString& field, double stored, const Real& source) {
            // Three outcomes are told apart: no value means a row that no longer fits the stored
            // double, an empty text means there is no row and the double stands for itself, and
            // other text is the exact value.
            const auto text = r.of(field, stored, false);
            QVERIFY2(text, qPrintable(name + u' ' + field + QStringLiteral(": stale row")));
            const auto v = storedValue(text, stored);
            QVERIFY2(v, qPrintable(name + u' ' + field + u' ' + *text));
            QCOMPARE(v->toString(), source.toString());
            const auto nearest = v->toDouble();
            // Zero is left out of the bit comparison, where 0.0 and -0.0 would differ; its value
            // was already compared with the source just above. For other numbers a missing nearest
            // double also fails.
            QVERIFY2(stored == 0 || (nearest && sameBits(*nearest, stored)),
                     qPrintable(name + u' ' + field));
            if (!text->isEmpty())
                ++rows;
        };
        for (const auto& u : catalogue_.units) {
            const auto r = exact.rowsOf(u.plural);
            check(r, u.plural, f::kInputConversion, u.inConversion, u.inputConversionExact);
            check(r, u.plural, f::kInputAddition, u.inAddition, u.inputAdditionExact);
            check(r, u.plural, f::kOutputConversion, u.outConversion, u.outputConversionExact);
            check(r, u.plural, f::kOutputAddition, u.outAddition, u.outputAdditionExact);
        }
        // The two lists run in parallel by index, so their sizes must agree before the loop reads
        // both at i.
        QCOMPARE(catalogue_.primaryExacts.size(), catalogue_.primaries.size());
        for (qsizetype i = 0; i < catalogue_.primaries.size(); ++i) {
            const auto& p = catalogue_.primaries[i];
            const auto& e = catalogue_.primaryExacts[i];
            const QString name = p.name();
            const auto r = exact.rowsOf(name);
            check(r, name, f::kConversion, p.conversion.factor, e.conversion);
            check(r, name, f::kAddition, p.conversion.addition, e.addition);
            check(r, name, f::kScale, p.conversion.scale, e.scale);
            check(r, name, f::kReverseScale, p.conversion.reverseScale, e.reverseScale);
        }
        // The table may hold no rows beyond those met above. A row filed under an unknown name or
        // field would not be counted in the loops and would make this total larger.
        QCOMPARE(
            rows,
            db_->query(QStringLiteral("SELECT COUNT(*) FROM Exactvalues")).valueAt(0, 0).toInt());
        qInfo("%d exact rows", rows);
    }

    void answers_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("answer"); // exactAnswer, or the digits asked for
        QTest::addColumn<int>("digits");     // 0: the exact answer
        QTest::newRow("mile") << "1"
                              << "miles"
                              << "kilometers"
                              << "1.609344" << 0;
        QTest::newRow("square foot") << "1"
                                     << "sq feet"
                                     << "sq meters"
                                     << "0.09290304" << 0;
        QTest::newRow("pound") << "1"
                               << "pounds"
                               << "kilograms"
                               << "0.45359237" << 0;
        // The answer is a whole number although both units are defined by long decimals:
        // 0.45359237 kg over 0.00006479891 kg is 7000 with nothing left over.
        QTest::newRow("pound in grains") << "1"
                                         << "pounds"
                                         << "grains"
                                         << "7000" << 0;
        QTest::newRow("US gallon") << "1"
                                   << "gallons (US)"
                                   << "liters"
                                   << "3.785411784" << 0;
        // Exact fractions let the offset cancel completely: 32 * 5/9 - 160/9 = 0. Rounded factors
        // could leave a tiny remainder instead.
        QTest::newRow("32 F") << "32"
                              << "degrees Fahrenheit"
                              << "degrees Celsius"
                              << "0" << 0;
        QTest::newRow("-40 C") << "-40"
                               << "degrees Celsius"
                               << "degrees Fahrenheit"
                               << "-40" << 0;
        // The value is typed as a fraction because one tenth has no exact double; 1/10 * 12 gives
        // exactly 1.2.
        QTest::newRow("tenth of a foot") << "1/10"
                                         << "feet"
                                         << "inches"
                                         << "1.2" << 0;
        // 3937 = 31 * 127 shares no factor with 10, so the decimal repeats from its first place.
        // The expected text fixes the opening "0.(" and takes only the long period from
        // expansion().
        QTest::newRow("US survey foot")
            << "1"
            << "feet (US survey)"
            << "meters"
            << "1200/3937 = 0.(" + expansion(mpq_class(1200, 3937))->mid(3) << 0;
        // 2*pi has no finite or repeating decimal, so this row asks for 100 rounded digits instead
        // of an exact answer.
        QTest::newRow("revolution in radians")
            << "1"
            << "revolutions"
            << "radians"
            << "6.283185307179586476925286766559005768394338798750211641949889184615632812572417"
               "997256069650684234136"
            << 100;
        QTest::newRow("mpg in L/100 km to 30 digits") << "1"
                                                      << "miles per gallon (US)"
                                                      << "liters per 100 kilometers"
                                                      << "235.214583333333333333333333333" << 30;
        // 480 = 2^5 * 3 * 5: the factor 2^5 gives five decimals before the period, and the 3 makes
        // the last digit repeat, hence 235.21458(3).
        QTest::newRow("mpg in L/100 km") << "1"
                                         << "miles per gallon (US)"
                                         << "liters per 100 kilometers"
                                         << "112903/480 = 235.21458(3)" << 0;
        // A conversion that is not linear can still end in a rational number: the tangent of 45
        // degrees is 1, thus 100 %.
        QTest::newRow("slope of 45 degrees") << "45"
                                             << "circ. degrees"
                                             << "% (slope)"
                                             << "100" << 0;
    }
    void answers() {
        QFETCH(QString, value);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, answer);
        QFETCH(int, digits);
        // The conversion reads its numbers from the database file, not from catalogue_, so the row
        // tests what was really written.
        const auto r = convertStored(*db_, from, to, *Real::parse(value));
        QVERIFY2(r, "a number on the way is not exact");
        QVERIFY(r->ok());
        if (digits == 0) {
            // The text alone is not enough: the answer must also be flagged as exact, or a rounded
            // text that happens to look the same would pass.
            QVERIFY(exactAnswer(r->value).exact);
            QCOMPARE(exactAnswer(r->value).text, answer);
        } else {
            QCOMPARE(roundedText(r->value, digits), answer);
        }
    }

    // A -> B -> A returns the input exactly, for every ordered pair of units of every class
    // whose primary conversions are linear, on a few values.
    void roundTrips() {
        const auto exact = qx::db::ExactValues::read(*db_);
        QList<ExactUnit> units;
        const auto all = db_->query(QStringLiteral(
            "SELECT [input units], [Class], [USmetric], [input conversion], [input addition], "
            "[output conversion], [output addition] FROM Allconversions"));
        for (int i = 0; i < all.rowCount(); ++i) {
            ExactUnit u{all.valueAt(i, 0).toString(),
                        all.valueAt(i, 1).toString(),
                        all.valueAt(i, 2).toString(),
                        {}};
            const qx::engine::UnitFactors stored{
                all.valueAt(i, 3).toDouble(), all.valueAt(i, 4).toDouble(),
                all.valueAt(i, 5).toDouble(), all.valueAt(i, 6).toDouble()};
            const auto factors = exactFactors(exact.rowsOf(u.plural), stored, false);
            QVERIFY2(factors, qPrintable(u.plural));
            u.factors = *factors;
            units.append(u);
        }
        const auto kinds = qx::db::readConversionKinds(*db_);
        QHash<QString, ExactPrimary> primaries;
        const auto prim =
            db_->query(QStringLiteral("SELECT [conversion name], [Conversion], [Addition] FROM "
                                      "Primaryconversion"));
        for (int i = 0; i < prim.rowCount(); ++i) {
            const QString key = prim.valueAt(i, 0).toString();
            // The entry from readConversionKinds is taken first and the two numbers from this
            // table are set on it afterwards; the other order would overwrite them.
            qx::engine::PrimaryConversion stored = kinds.value(qx::engine::nameKey(key));
            stored.factor = prim.valueAt(i, 1).toDouble();
            stored.addition = prim.valueAt(i, 2).toDouble();
            const auto p = exactPrimary(exact.rowsOf(key), stored, false);
            QVERIFY2(p, qPrintable(key));
            primaries.insert(qx::engine::nameKey(key), *p);
        }
        QHash<QString, QList<int>> byClass;
        for (int i = 0; i < units.size(); ++i)
            byClass[qx::engine::nameKey(units[i].cls)].append(i);
        // One plain value, one negative and one, 7/3, that has neither a finite decimal nor a
        // finite binary form, so rounding anywhere on the way would show.
        const Real values[] = {Real(1), Real(-40), *Real::parse(QStringLiteral("7/3"))};
        long pairs = 0;
        for (const QList<int>& members : std::as_const(byClass)) {
            for (const int a : members) {
                // Both loops run over the whole class, so each pair is met in both directions and
                // a unit is also paired with itself: a class of 10 units gives 100 pairs.
                for (const int b : members) {
                    const ExactUnit& A = units[a];
                    const ExactUnit& B = units[b];
                    const auto there = primaries.constFind(qx::engine::nameKey(
                        qx::engine::primaryConversionKey(A.cls, A.primaryKey, B.primaryKey)));
                    const auto back = primaries.constFind(qx::engine::nameKey(
                        qx::engine::primaryConversionKey(A.cls, B.primaryKey, A.primaryKey)));
                    // Two units that share a primary unit need a row as well, the conversion of
                    // that primary unit to itself.
                    QVERIFY(there != primaries.cend() && back != primaries.cend());
                    if (there->kind != qx::engine::ConversionKind::Linear)
                        continue;
                    ++pairs;
                    for (const Real& x : values) {
                        const ExactResult r = convert(x, A.factors, B.factors, *there);
                        QVERIFY(r.ok());
                        // The way back uses the stored reverse conversion and the output factors,
                        // not an inverse computed here, so the two stored directions are tested
                        // against each other.
                        const ExactResult y = convert(r.value, B.factors, A.factors, *back);
                        QVERIFY(y.ok());
                        QVERIFY2(y.value.isRational() && y.value.rational() == x.rational(),
                                 qPrintable(QStringLiteral("%1 %2 -> %3 -> %4")
                                                .arg(x.toString(), A.plural, B.plural,
                                                     y.value.toString())));
                    }
                }
            }
        }
        qInfo("%ld pairs of units round-trip exactly", pairs);
        // Guards against passing with little or nothing tested, for instance if the classes were
        // grouped wrongly or most kinds were read as not linear.
        QVERIFY(pairs > 10000);
    }

private:
    QTemporaryDir dir_;
    qx::units::Catalogue catalogue_;
    // Declared after dir_ and therefore destroyed before it, so the connection is gone when the
    // temporary folder is removed.
    std::optional<qx::db::Connection> db_;
};

QTEST_GUILESS_MAIN(TestExactData)
#include "tst_exactdata.moc"
