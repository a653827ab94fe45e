// The shipped conversion database, generated from data/units into a temporary program
// folder: the rules its rows obey, what it must hold, and every factor that GNU units also
// knows, compared through the whole conversion chain.

#include "database/connection.h"
#include "database/conversionkinds.h"
#include "database/nocase.h"
#include "database/settings.h"
#include "engine/conversion.h"
#include "engine/names.h"
#include "support/shippedkinds.h"
#include "unitsource/writer.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <optional>

namespace {

const QString kUnitsFolder = QStringLiteral(QUANTIX_SOURCE_DIR "/data/units");

struct Unit {
    int index = 0;
    QString plural, singular;
    double inConv = 0, inAdd = 0, outConv = 0, outAdd = 0;
    QVariant primaryField;
    bool primary = false;
    QString primaryUnit, cls, usmetric, comments, user;
    QVariant indexField;
    // From the sources: the GNU units expression and where the unit is written.
    QString gnu, gnuException, where;
    QList<qx::engine::UnitAlias> aliases;
};

struct Primary {
    QString key, input, output;
    double conversion = 0, addition = 0;
    QString description, cls;
    QVariant user;
    qx::engine::PrimaryConversion kind; // kind and scales from Conversionkinds
};

const QStringList kClasses{
    QStringLiteral("Acceleration"),
    QStringLiteral("Areal Density"),
    QStringLiteral("Data Rate"),
    QStringLiteral("Data Size"),
    QStringLiteral("Density"),
    QStringLiteral("Frequency/Rotation"),
    QStringLiteral("Linear Density"),
    QStringLiteral("Torque"),
    QStringLiteral("Absorbed Dose"),
    QStringLiteral("Amount of Substance"),
    QStringLiteral("Area"),
    QStringLiteral("Heat Flux Density"),
    QStringLiteral("Solid Angle"),
    QStringLiteral("Specific Energy"),
    QStringLiteral("Specific Heat Capacity"),
    QStringLiteral("Temperature Difference"),
    QStringLiteral("Thermal Conductivity"),
    QStringLiteral("Concentration (Amount)"),
    QStringLiteral("Dynamic Viscosity"),
    QStringLiteral("Kinematic Viscosity"),
    QStringLiteral("Ratio"),
    QStringLiteral("Equivalent Dose"),
    QStringLiteral("Illuminance"),
    QStringLiteral("Luminance"),
    QStringLiteral("Radiation Exposure"),
    QStringLiteral("Radioactivity"),
    QStringLiteral("Capacitance"),
    QStringLiteral("Electric Charge"),
    QStringLiteral("Electric Conductance"),
    QStringLiteral("Electric Current"),
    QStringLiteral("Electric Resistance"),
    QStringLiteral("Inductance"),
    QStringLiteral("Magnetic Flux"),
    QStringLiteral("Magnetic Flux Density"),
    QStringLiteral("Voltage"),
    QStringLiteral("Circular"),
    QStringLiteral("Circular Area"),
    QStringLiteral("Basal Area (Forestry)"),
    QStringLiteral("dbh (Forestry)"),
    QStringLiteral("Energy"),
    QStringLiteral("Flow"),
    QStringLiteral("Force"),
    QStringLiteral("Length"),
    QStringLiteral("Power"),
    QStringLiteral("Pressure/Stress"),
    QStringLiteral("Temperature"),
    QStringLiteral("Time"),
    QStringLiteral("Velocity"),
    QStringLiteral("Volume"),
    QStringLiteral("Weight/Mass"),
    QStringLiteral("Fuel Economy/Consumption"),
    QStringLiteral("Energy Economy/Consumption"),
};

// The class of frequency and rotational speed, where a revolution per second is one hertz.
const QString kRotationClass = QStringLiteral("Frequency/Rotation");

QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// GNU units run once in batch for a list of expressions, each of which should come out as a
// plain number. After every expression an unknown name is asked for: its error message marks
// where the answer to one expression ends, whatever GNU units printed for it.
class GnuUnits {
public:
    struct Answer {
        std::optional<double> value;
        QString text; // what GNU units printed
        // A number left with the radian ("0.104719755119660 radian", "/ radian"): its power.
        std::optional<double> angleValue;
        int radianPower = 0;
    };

    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("units")); }

    static QList<Answer> ask(const QStringList& expressions, QString* error) {
        static const QString mark = QStringLiteral("qxsyncmark");
        QByteArray input;
        for (const QString& e : expressions)
            input += (e + QStringLiteral("\n\n") + mark + QLatin1Char('\n')).toUtf8();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("UNITS_ENGLISH"), QStringLiteral("US")); // not the locale's
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program(), {QStringLiteral("-t"), QStringLiteral("-d"), QStringLiteral("15")});
        if (!p.waitForStarted()) {
            *error = QStringLiteral("GNU units did not start: ") + p.errorString();
            return {};
        }
        p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
            *error = QStringLiteral("GNU units did not finish: ") + p.errorString();
            return {};
        }
        const QStringList lines = QString::fromUtf8(p.readAll()).split(QLatin1Char('\n'));
        const QString markLine = QStringLiteral("Unknown unit '%1'").arg(mark);
        QList<Answer> answers;
        QStringList pending;
        for (const QString& line : lines) {
            if (line.trimmed() == markLine) {
                Answer a;
                a.text = pending.join(QLatin1Char('\n')).trimmed();
                bool ok = false;
                const double v = a.text.toDouble(&ok);
                if (ok && pending.size() == 1)
                    a.value = v;
                static const QRegularExpression angle(QStringLiteral("^(\\S+) (/ )?radian$"));
                if (const auto m = angle.match(a.text); pending.size() == 1 && m.hasMatch()) {
                    const double n = m.captured(1).toDouble(&ok);
                    if (ok) {
                        a.angleValue = n;
                        a.radianPower = m.capturedLength(2) > 0 ? -1 : 1;
                    }
                }
                answers.append(a);
                pending.clear();
            } else if (!line.isEmpty()) {
                pending.append(line);
            }
        }
        if (answers.size() != expressions.size()) {
            *error = QStringLiteral("GNU units gave %1 answers to %2 questions")
                         .arg(answers.size())
                         .arg(expressions.size());
            return {};
        }
        return answers;
    }
};

// "tempF()" -> "tempF": a GNU units function for a scale with an offset.
QString gnuFunction(const QString& gnu) {
    return gnu.endsWith(QLatin1String("()")) ? gnu.chopped(2).trimmed() : QString();
}

} // namespace

class TestDatabaseContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void uniqueNames();
    void wellFormedRows();
    void primaryKeysNamePrimaryUnits();
    void primaryConversionPerPair();
    void lookUpsIgnoreCase();
    void indexField();

    void classNames();
    void unitCounts();
    void namedUnits_data();
    void namedUnits();
    void primaryUnits_data();
    void primaryUnits();
    void specialPairRows();
    void noSlopeUnitsButPercent();
    void temperaturePrimaryConversions();
    void temperatureScales_data();
    void temperatureScales();
    void everydayConversions_data();
    void everydayConversions();

    void agreesWithGnuUnits();
    void aliasRows();
    void namedSymbols_data();
    void namedSymbols();
    void symbolsAgreeWithGnuUnits();
    void defaultReadingsAgreeWithGnuUnits();
    void unitFactors_data();
    void unitFactors();
    void definitions_data();
    void definitions();
    void roundTrips();

private:
    const Unit* unit(const QString& plural) const {
        const auto it = byPlural_.constFind(plural);
        return it == byPlural_.cend() ? nullptr : &units_[*it];
    }
    const Primary* primaryConversion(const Unit& in, const Unit& out) const {
        const auto it = byKey_.constFind((in.cls + in.usmetric + out.usmetric).toLower());
        return it == byKey_.cend() ? nullptr : &primaries_[*it];
    }
    // A pair whose primary conversion is not linear: the linear checks leave it out.
    bool nonLinear(const Unit& in, const Unit& out) const {
        const Primary* p = primaryConversion(in, out);
        return p && p->kind.kind != qx::engine::ConversionKind::Linear;
    }
    // The conversion of x from one unit to another as the converter window runs it.
    std::optional<double> convert(const Unit& in, const Unit& out, double x) const {
        const Primary* p = primaryConversion(in, out);
        if (!p)
            return std::nullopt;
        qx::engine::PrimaryConversion primary = p->kind;
        primary.factor = p->conversion;
        primary.addition = p->addition;
        return qx::engine::convert(x, {in.inConv, in.inAdd, 0, 0}, {0, 0, out.outConv, out.outAdd},
                                   primary)
            .value;
    }
    QList<const Unit*> primariesOf(const QString& cls) const {
        QList<const Unit*> out;
        for (const int i : byClass_.value(cls)) {
            if (units_[i].primary)
                out.append(&units_[i]);
        }
        return out;
    }

    QTemporaryDir programDir_;
    std::optional<qx::db::Connection> db_;
    QList<Unit> units_;
    QList<Primary> primaries_;
    QHash<QString, int> byPlural_;
    QHash<QString, int> byKey_; // lower-case conversion name
    QMap<QString, QList<int>> byClass_;

    // Figures for the table printed at the end.
    QMap<QString, int> gnuChecked_, gnuExceptions_;
    int gnuComparisons_ = 0;
    int unitsWithSymbol_ = 0, symbols_ = 0, otherNames_ = 0, ambiguous_ = 0;
    int symbolsChecked_ = 0, symbolsUnknownToGnu_ = 0, symbolsReadOtherwise_ = 0;
    double largestRelative_ = 0;
    QString largestRelativeAt_;
    double largestScaleDifference_ = 0;
    qint64 roundTripPairs_ = 0;
    double largestRoundTrip_ = 0;
};

void TestDatabaseContent::initTestCase() {
    QVERIFY(programDir_.isValid());
    const QString password =
        qx::db::Settings::load(QStringLiteral(QUANTIX_SOURCE_DIR "/data")).password;
    const QString path = QDir(programDir_.path()).filePath(QStringLiteral("conversions.mdb"));
    qx::units::Catalogue catalogue;
    try {
        catalogue = qx::units::generateDatabase(kUnitsFolder, path, password);
    } catch (const qx::units::SourceError& e) {
        QFAIL(qPrintable(QStringLiteral("the unit sources are refused:\n") +
                         e.lines().join(QLatin1Char('\n'))));
    }
    db_.emplace(qx::db::Connection::open(path, password));

    QHash<QString, const qx::units::CatalogueUnit*> sources;
    for (const auto& row : catalogue.units)
        sources.insert(row.plural, &row);

    auto all = db_->query(QStringLiteral("SELECT * FROM Allconversions"));
    for (int r = 0; r < all.rowCount(); ++r) {
        const auto field = [&](const char* name) {
            return all.valueAt(r, all.columnIndex(QLatin1String(name)));
        };
        Unit u;
        u.indexField = field("Index");
        u.plural = field("input units").toString();
        u.singular = field("input unit").toString();
        u.inConv = field("input conversion").toDouble();
        u.inAdd = field("input addition").toDouble();
        u.outConv = field("output conversion").toDouble();
        u.outAdd = field("output addition").toDouble();
        u.primaryField = field("Primary");
        u.primary = u.primaryField.toInt() == 1;
        u.primaryUnit = field("Primary unit").toString();
        u.cls = field("Class").toString();
        u.usmetric = field("USmetric").toString();
        u.comments = field("Comments").toString();
        u.user = field("User").toString();
        if (const auto* s = sources.value(u.plural)) {
            u.gnu = s->gnu;
            u.gnuException = s->gnuException;
            u.aliases = s->aliases;
            u.where = QStringLiteral("%1:%2").arg(QFileInfo(s->file).fileName()).arg(s->line);
        }
        byPlural_.insert(u.plural, int(units_.size()));
        byClass_[u.cls].append(int(units_.size()));
        units_.append(u);
    }
    const auto kinds = qx::db::readConversionKinds(*db_);
    auto prim = db_->query(QStringLiteral("SELECT * FROM Primaryconversion"));
    for (int r = 0; r < prim.rowCount(); ++r) {
        const auto field = [&](const char* name) {
            return prim.valueAt(r, prim.columnIndex(QLatin1String(name)));
        };
        Primary p;
        p.key = field("conversion name").toString();
        p.input = field("Input").toString();
        p.output = field("Output").toString();
        p.conversion = field("Conversion").toDouble();
        p.addition = field("Addition").toDouble();
        p.description = field("Description").toString();
        p.cls = field("Class").toString();
        p.user = field("User");
        p.kind = kinds.value(qx::engine::nameKey(p.key));
        byKey_.insert(p.key.toLower(), int(primaries_.size()));
        primaries_.append(p);
    }
    QVERIFY(!units_.isEmpty());
}

void TestDatabaseContent::cleanupTestCase() {
    int units = 0, primaries = 0, checked = 0, exceptions = 0;
    qInfo().noquote() << QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(QStringLiteral("class"), -24)
                             .arg(QStringLiteral("units"), 6)
                             .arg(QStringLiteral("primary"), 8)
                             .arg(QStringLiteral("GNU-checked"), 12)
                             .arg(QStringLiteral("exceptions"), 11);
    for (auto it = byClass_.cbegin(); it != byClass_.cend(); ++it) {
        const int p = int(primariesOf(it.key()).size());
        qInfo().noquote() << QStringLiteral("%1 %2 %3 %4 %5")
                                 .arg(it.key(), -24)
                                 .arg(it.value().size(), 6)
                                 .arg(p, 8)
                                 .arg(gnuChecked_.value(it.key()), 12)
                                 .arg(gnuExceptions_.value(it.key()), 11);
        units += int(it.value().size());
        primaries += p;
        checked += gnuChecked_.value(it.key());
        exceptions += gnuExceptions_.value(it.key());
    }
    qInfo().noquote() << QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(QStringLiteral("all %1 classes").arg(byClass_.size()), -24)
                             .arg(units, 6)
                             .arg(primaries, 8)
                             .arg(checked, 12)
                             .arg(exceptions, 11);
    qInfo().noquote() << QStringLiteral("units checked against GNU units: %1 (%2 comparisons); "
                                        "largest relative difference %3%4")
                             .arg(checked)
                             .arg(gnuComparisons_)
                             .arg(largestRelative_, 0, 'g', 3)
                             .arg(largestRelativeAt_.isEmpty()
                                      ? QString()
                                      : QStringLiteral(" (") + largestRelativeAt_ +
                                            QLatin1Char(')'));
    qInfo().noquote() << QStringLiteral("symbols and aliases: %1 units with a symbol, %2 symbols, "
                                        "%3 other names, %4 of them ambiguous; %5 symbols agree "
                                        "with GNU units, %6 it does not know, %7 ambiguous ones "
                                        "it reads as another quantity")
                             .arg(unitsWithSymbol_)
                             .arg(symbols_)
                             .arg(otherNames_)
                             .arg(ambiguous_)
                             .arg(symbolsChecked_)
                             .arg(symbolsUnknownToGnu_)
                             .arg(symbolsReadOtherwise_);
    qInfo().noquote() << QStringLiteral("temperature scales: largest difference %1 degrees")
                             .arg(largestScaleDifference_, 0, 'g', 3);
    qInfo().noquote() << QStringLiteral("round trips: %1 unit pairs, largest relative error %2")
                             .arg(roundTripPairs_)
                             .arg(largestRoundTrip_, 0, 'g', 3);
    qInfo().noquote()
        << QStringLiteral("possible conversions (sum of units per class squared): %1").arg([this] {
               qint64 s = 0;
               for (const auto& l : byClass_)
                   s += qint64(l.size()) * l.size();
               return s;
           }());
}

// Rule 1: plural names are unique ignoring case, and so are singular names.
void TestDatabaseContent::uniqueNames() {
    QStringList problems;
    for (const char* field : {"input units", "input unit"}) {
        QHash<QString, QString> seen;
        for (const Unit& u : units_) {
            const QString name =
                QLatin1String(field) == QLatin1String("input units") ? u.plural : u.singular;
            const QString key = name.toCaseFolded();
            if (seen.contains(key))
                problems << QStringLiteral("%1 %2 and %3")
                                .arg(QLatin1String(field), quoted(seen[key]), quoted(name));
            seen.insert(key, name);
        }
        // The database's own comparison, which the look-ups use, agrees.
        auto dup =
            db_->query(QStringLiteral("SELECT a.[%1] FROM Allconversions a, Allconversions b "
                                      "WHERE a.[%1] = b.[%1] AND a.rowid < b.rowid")
                           .arg(QLatin1String(field)));
        for (int r = 0; r < dup.rowCount(); ++r)
            problems << QStringLiteral("the database finds %1 twice")
                            .arg(quoted(dup.valueAt(r, 0).toString()));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestDatabaseContent::wellFormedRows() {
    QStringList problems;
    for (const Unit& u : units_) {
        for (const QString& name : {u.plural, u.singular}) {
            if (name.isEmpty() || name.contains(QLatin1Char(',')) || name.trimmed() != name)
                problems << QStringLiteral("bad name %1 (%2)").arg(quoted(name), u.where);
        }
        for (const double f : {u.inConv, u.outConv}) {
            if (!std::isfinite(f) || f == 0)
                problems << QStringLiteral("%1: factor %2").arg(quoted(u.plural)).arg(f);
        }
        if (!std::isfinite(u.inAdd) || !std::isfinite(u.outAdd))
            problems << QStringLiteral("%1: addition not finite").arg(quoted(u.plural));
        // The reverse factor is the reciprocal, each the nearest double of an exact value.
        if (std::fabs(u.inConv * u.outConv - 1) > 1e-15)
            problems << QStringLiteral("%1: factors %2 and %3 are not reciprocal")
                            .arg(quoted(u.plural))
                            .arg(u.inConv, 0, 'g', 17)
                            .arg(u.outConv, 0, 'g', 17);
        if (!u.comments.contains(QLatin1String("\n\nSource: ")) ||
            u.comments.startsWith(QLatin1String("\n\nSource: ")))
            problems << QStringLiteral("%1: comments without a definition and a source")
                            .arg(quoted(u.plural));
        if (u.user != QLatin1String("no"))
            problems << QStringLiteral("%1: User is %2").arg(quoted(u.plural), quoted(u.user));
        if (u.primaryField.toInt() != 0 && u.primaryField.toInt() != 1)
            problems << QStringLiteral("%1: Primary is %2")
                            .arg(quoted(u.plural), u.primaryField.toString());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Rule 2: every USmetric names a primary unit of the same class.
void TestDatabaseContent::primaryKeysNamePrimaryUnits() {
    QStringList problems;
    for (const Unit& u : units_) {
        if (u.usmetric != u.primaryUnit)
            problems << QStringLiteral("%1: USmetric %2 but Primary unit %3")
                            .arg(quoted(u.plural), quoted(u.usmetric), quoted(u.primaryUnit));
        auto found =
            db_->query(QStringLiteral("SELECT [Class] FROM allconversions WHERE "
                                      "[input units] = ? AND [Primary] = 1 AND [Class] = ?"),
                       {u.usmetric, u.cls});
        if (found.rowCount() != 1)
            problems << QStringLiteral("%1 (%2): USmetric %3 is no primary unit of %4")
                            .arg(quoted(u.plural), u.where, quoted(u.usmetric), quoted(u.cls));
        if (u.primary && (u.usmetric != u.plural || u.inConv != 1 || u.outConv != 1 ||
                          u.inAdd != 0 || u.outAdd != 0))
            problems << QStringLiteral("primary unit %1 does not name itself with factor 1")
                            .arg(quoted(u.plural));
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Rule 3: one row per ordered pair of primary units of a class, itself included; rule 4 for
// the key, which the engine looks up in lower case.
void TestDatabaseContent::primaryConversionPerPair() {
    QStringList problems;
    int expectedRows = 0;
    for (auto it = byClass_.cbegin(); it != byClass_.cend(); ++it) {
        const auto primaries = primariesOf(it.key());
        expectedRows += int(primaries.size() * primaries.size());
        for (const Unit* a : primaries) {
            for (const Unit* b : primaries) {
                const QString key = it.key() + a->plural + b->plural;
                auto rows = db_->query(QStringLiteral("SELECT * FROM primaryconversion where "
                                                      "[conversion name] = ? ;"),
                                       {key.toLower()});
                if (rows.rowCount() != 1) {
                    problems
                        << QStringLiteral("%1 rows for %2").arg(rows.rowCount()).arg(quoted(key));
                    continue;
                }
                if (rows.text(QStringLiteral("Input")) != a->plural ||
                    rows.text(QStringLiteral("Output")) != b->plural ||
                    rows.text(QStringLiteral("Class")) != it.key() ||
                    rows.text(QStringLiteral("conversion name")) != key)
                    problems << QStringLiteral("%1: names do not match the key").arg(quoted(key));
                if (rows.value(QStringLiteral("User")).toInt() != 0)
                    problems << QStringLiteral("%1: User is set").arg(quoted(key));
                const QString description = rows.text(QStringLiteral("Description"));
                if (!description.startsWith(
                        QStringLiteral("Base %1 conversion is ").arg(it.key())) ||
                    !description.contains(QLatin1String(" <--> ")))
                    problems << QStringLiteral("%1: description %2")
                                    .arg(quoted(key), quoted(description));
                const double f = rows.number(QStringLiteral("Conversion"));
                const double add = rows.number(QStringLiteral("Addition"));
                if (a == b && (f != 1 || add != 0))
                    problems << QStringLiteral("%1: a unit with itself has factor %2, addition %3")
                                    .arg(quoted(key))
                                    .arg(f)
                                    .arg(add);
                if (!std::isfinite(f) || f == 0 || !std::isfinite(add))
                    problems << QStringLiteral("%1: factor %2, addition %3")
                                    .arg(quoted(key))
                                    .arg(f)
                                    .arg(add);
                // The two directions of a pair undo each other.
                const Primary* back = primaryConversion(*b, *a);
                if (a != b && back && !nonLinear(*a, *b)) {
                    if (std::fabs(f * back->conversion - 1) > 1e-15 ||
                        std::fabs(back->addition + add * back->conversion) >
                            1e-12 * (1 + std::fabs(back->addition)))
                        problems << QStringLiteral("%1: the reverse row does not undo it")
                                        .arg(quoted(key));
                }
            }
        }
    }
    QCOMPARE(primaries_.size(), expectedRows);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Rule 4: text look-ups ignore case, also beyond ASCII.
void TestDatabaseContent::lookUpsIgnoreCase() {
    QStringList problems;
    for (const Unit& u : units_) {
        // Upper-casing that changes the length ("ß" -> "SS") is no longer the same name.
        QStringList names{u.plural.toLower()};
        if (u.plural.toUpper().size() == u.plural.size())
            names << u.plural.toUpper();
        for (const QString& name : names) {
            auto found = db_->query(
                QStringLiteral("SELECT * FROM allconversions where [Input Units] = ? ;"), {name});
            if (found.rowCount() != 1 || found.text(QStringLiteral("input units")) != u.plural)
                problems
                    << QStringLiteral("%1 finds %2 rows").arg(quoted(name)).arg(found.rowCount());
        }
        const QString& cls = u.cls;
        if (db_->query(QStringLiteral("SELECT allconversions.[Input units], allconversions.class "
                                      "FROM allconversions WHERE allconversions.class = ? ORDER BY "
                                      "allconversions.[Input units] ;"),
                       {cls.toUpper()})
                .rowCount() != byClass_.value(cls).size())
            problems
                << QStringLiteral("class %1 in capitals does not find its units").arg(quoted(cls));
    }
    QCOMPARE(
        db_->query(QStringLiteral("SELECT * FROM [allconversions] WHERE [user]= 'yes'")).rowCount(),
        0);
    QCOMPARE(
        db_->query(QStringLiteral("SELECT * FROM [allconversions] WHERE [user]= 'NO'")).rowCount(),
        int(units_.size()));
    QCOMPARE(
        db_->query(QStringLiteral("SELECT * FROM [primaryconversion] WHERE [user]= 1")).rowCount(),
        0);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Rule 5: Index means nothing, but it is a 16-bit whole number in every row.
void TestDatabaseContent::indexField() {
    for (const Unit& u : units_) {
        bool ok = false;
        const qlonglong i = u.indexField.toLongLong(&ok);
        QVERIFY2(ok && i >= -32768 && i <= 32767, qPrintable(u.plural));
    }
}

void TestDatabaseContent::classNames() {
    auto classes =
        db_->query(QStringLiteral("SELECT DISTINCT allconversions.class FROM allconversions"));
    QStringList found;
    for (int r = 0; r < classes.rowCount(); ++r)
        found << classes.valueAt(r, 0).toString();
    QStringList expected = kClasses;
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
}

void TestDatabaseContent::unitCounts() {
    qint64 squares = 0;
    for (const auto& l : byClass_)
        squares += qint64(l.size()) * l.size();
    QVERIFY2(units_.size() >= 1000, qPrintable(QStringLiteral("%1 units").arg(units_.size())));
    QVERIFY2(squares >= 100000, qPrintable(QStringLiteral("%1 possible conversions").arg(squares)));
}

void TestDatabaseContent::namedUnits_data() {
    // Names that the program's texts and special pairs rely on; an empty singular is not fixed.
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QString>("singular");
    QTest::addColumn<QString>("cls");
    QTest::newRow("feet") << "feet"
                          << "foot"
                          << "Length";
    QTest::newRow("meters") << "meters"
                            << "meter"
                            << "Length";
    QTest::newRow("Celsius") << "degrees Celsius"
                             << "degree Celsius"
                             << "Temperature";
    QTest::newRow("Fahrenheit") << "degrees Fahrenheit"
                                << "degree Fahrenheit"
                                << "Temperature";
    QTest::newRow("kelvin") << "kelvin"
                            << ""
                            << "Temperature";
    QTest::newRow("Rankine") << "degrees Rankine"
                             << ""
                             << "Temperature";
    QTest::newRow("circ. degrees") << "circ. degrees"
                                   << ""
                                   << "Circular";
    QTest::newRow("% (slope)") << "% (slope)"
                               << ""
                               << "Circular";
    QTest::newRow("feet diameter") << "feet diameter"
                                   << ""
                                   << "Circular Area";
    QTest::newRow("meters diameter") << "meters diameter"
                                     << ""
                                     << "Circular Area";
    QTest::newRow("sq ft (circular)") << "sq ft (circular)"
                                      << ""
                                      << "Circular Area";
    QTest::newRow("sq m (circular)") << "sq m (circular)"
                                     << ""
                                     << "Circular Area";
    QTest::newRow("feet dbh") << "feet dbh"
                              << ""
                              << "dbh (Forestry)";
    QTest::newRow("sq ft (BA/tree)") << "sq ft (BA/tree)"
                                     << ""
                                     << "dbh (Forestry)";
    QTest::newRow("sq chains (Ramden)") << "sq chains (Ramden)"
                                        << "sq chain (Ramden)"
                                        << "";
    QTest::newRow("sq links (Gunter)") << "sq links (Gunter)"
                                       << ""
                                       << "";
    QTest::newRow("hundredweight...") << "hundredweight*"
                                      << ""
                                      << "";
}

void TestDatabaseContent::namedUnits() {
    QFETCH(QString, plural);
    QFETCH(QString, singular);
    QFETCH(QString, cls);
    if (plural.endsWith(QLatin1Char('*'))) {
        // Only the beginning of the name is fixed.
        const QString start = plural.chopped(1);
        QVERIFY2(
            std::any_of(units_.begin(), units_.end(),
                        [&](const Unit& u) { return u.plural.startsWith(start); }),
            qPrintable(QStringLiteral("no unit whose name begins with %1").arg(quoted(start))));
        return;
    }
    const Unit* u = unit(plural);
    QVERIFY2(u, qPrintable(QStringLiteral("no unit %1").arg(quoted(plural))));
    if (!singular.isEmpty())
        QCOMPARE(u->singular, singular);
    if (!cls.isEmpty())
        QCOMPARE(u->cls, cls);
}

void TestDatabaseContent::primaryUnits_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("exactly");
    QTest::newRow("Length") << "Length" << QStringList{"feet", "meters"} << true;
    QTest::newRow("Temperature") << "Temperature"
                                 << QStringList{"degrees Celsius", "degrees Fahrenheit"} << true;
    QTest::newRow("Circular") << "Circular" << QStringList{"% (slope)", "circ. degrees"} << false;
    QTest::newRow("Circular Area")
        << "Circular Area"
        << QStringList{"feet diameter", "meters diameter", "sq ft (circular)", "sq m (circular)"}
        << true;
    QTest::newRow("dbh (Forestry)")
        << "dbh (Forestry)" << QStringList{"feet dbh", "sq ft (BA/tree)"} << true;
}

void TestDatabaseContent::primaryUnits() {
    QFETCH(QString, cls);
    QFETCH(QStringList, expected);
    QFETCH(bool, exactly);
    QStringList found;
    for (const Unit* u : primariesOf(cls))
        found << u->plural;
    found.sort();
    if (exactly) {
        QCOMPARE(found, expected);
    } else {
        for (const QString& name : expected)
            QVERIFY2(
                found.contains(name),
                qPrintable(
                    QStringLiteral("%1 is no primary unit of %2").arg(quoted(name), quoted(cls))));
    }
}

// The conversions that are not linear are exactly the slope, circle and reciprocal pairs, of the
// kinds and scales the engine's tests convert through; each has its Primaryconversion row.
void TestDatabaseContent::specialPairRows() {
    QStringList missing, wrong;
    const auto kinds = qx::db::readConversionKinds(*db_);
    for (auto it = qx::test::shippedKinds().cbegin(); it != qx::test::shippedKinds().cend(); ++it) {
        if (!byKey_.contains(it.key()))
            missing << quoted(it.key());
        const auto k = kinds.constFind(it.key());
        if (k == kinds.cend() || k->kind != it->kind || k->scale != it->scale ||
            k->reverseScale != it->reverseScale)
            wrong << quoted(it.key());
    }
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
        if (!qx::test::shippedKinds().contains(it.key()))
            wrong << quoted(it.key());
    }
    missing.sort();
    wrong.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no Primaryconversion row for ") +
                                           missing.join(QLatin1String(", "))));
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("kind not as expected: ") +
                                         wrong.join(QLatin1String(", "))));
}

// The slope of a tangent conversion is the result itself, without the output unit's factors:
// no unit but the primary unit is defined against its output primary unit.
void TestDatabaseContent::noSlopeUnitsButPercent() {
    for (const Primary& p : primaries_) {
        if (p.kind.kind != qx::engine::ConversionKind::Tangent)
            continue;
        for (const Unit& u : units_) {
            if (u.plural != p.output && u.cls == p.cls)
                QVERIFY2(u.usmetric != p.output,
                         qPrintable(QStringLiteral("%1 is defined against %2")
                                        .arg(quoted(u.plural), quoted(p.output))));
        }
    }
}

void TestDatabaseContent::temperaturePrimaryConversions() {
    const Unit* c = unit(QStringLiteral("degrees Celsius"));
    const Unit* f = unit(QStringLiteral("degrees Fahrenheit"));
    QVERIFY(c && f);
    const Primary* cf = primaryConversion(*c, *f);
    const Primary* fc = primaryConversion(*f, *c);
    QVERIFY(cf && fc);
    // Exact comparisons: one IEEE division of two integers is the nearest double of the ratio.
    QVERIFY2(cf->conversion == 1.8 && cf->addition == 32, qPrintable(cf->key));
    QVERIFY2(fc->conversion == 5.0 / 9.0, qPrintable(QString::number(fc->conversion, 'g', 17)));
    QVERIFY2(fc->addition == -160.0 / 9.0, qPrintable(QString::number(fc->addition, 'g', 17)));
}

void TestDatabaseContent::temperatureScales_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("boiling water F -> C") << "degrees Fahrenheit"
                                          << "degrees Celsius" << 212.0 << 100.0;
    QTest::newRow("-40 C -> F") << "degrees Celsius"
                                << "degrees Fahrenheit" << -40.0 << -40.0;
    QTest::newRow("body temperature C -> F") << "degrees Celsius"
                                             << "degrees Fahrenheit" << 37.0 << 98.6;
    QTest::newRow("kelvin -> C") << "kelvin"
                                 << "degrees Celsius" << 273.15 << 0.0;
    QTest::newRow("absolute zero kelvin -> F") << "kelvin"
                                               << "degrees Fahrenheit" << 0.0 << -459.67;
    QTest::newRow("Rankine -> F") << "degrees Rankine"
                                  << "degrees Fahrenheit" << 491.67 << 32.0;
    QTest::newRow("absolute zero Rankine -> C") << "degrees Rankine"
                                                << "degrees Celsius" << 0.0 << -273.15;
    QTest::newRow("C -> kelvin") << "degrees Celsius"
                                 << "kelvin" << 100.0 << 373.15;
    QTest::newRow("F -> Rankine") << "degrees Fahrenheit"
                                  << "degrees Rankine" << 0.0 << 459.67;
    QTest::newRow("kelvin -> Rankine") << "kelvin"
                                       << "degrees Rankine" << 100.0 << 180.0;
    // Scales defined on degrees Celsius with a factor other than 1, from the Fahrenheit side:
    // the primary addition is scaled by the output factor.
    QTest::newRow("boiling water F -> Reaumur") << "degrees Fahrenheit"
                                                << "degrees R\u00e9aumur" << 212.0 << 80.0;
    QTest::newRow("boiling water F -> Romer") << "degrees Fahrenheit"
                                              << "degrees R\u00f8mer" << 212.0 << 60.0;
    QTest::newRow("boiling water F -> Delisle") << "degrees Fahrenheit"
                                                << "degrees Delisle" << 212.0 << 0.0;
    QTest::newRow("boiling water F -> Newton") << "degrees Fahrenheit"
                                               << "degrees Newton" << 212.0 << 33.0;
    QTest::newRow("absolute zero Rankine -> Reaumur") << "degrees Rankine"
                                                      << "degrees R\u00e9aumur" << 0.0 << -218.52;
}

void TestDatabaseContent::temperatureScales() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    QFETCH(double, expected);
    const Unit* in = unit(from);
    const Unit* out = unit(to);
    QVERIFY(in && out);
    const auto result = convert(*in, *out, value);
    QVERIFY(result);
    QVERIFY2(std::fabs(*result - expected) <= 1e-9, qPrintable(QString::number(*result, 'g', 17)));
}

// Everyday conversions in the classes of data, rotation, density and mechanics, through the
// whole chain.
void TestDatabaseContent::everydayConversions_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("1 MB -> MiB") << "megabytes"
                                 << "mebibytes" << 1.0 << 1e6 / 1048576;
    QTest::newRow("500 GB -> GiB") << "gigabytes"
                                   << "gibibytes" << 500.0 << 500e9 / 1073741824;
    QTest::newRow("100 Mbit/s -> MB/s") << "megabits per second"
                                        << "megabytes per second" << 100.0 << 12.5;
    QTest::newRow("3000 rpm -> Hz") << "revolutions per minute"
                                    << "hertz" << 3000.0 << 50.0;
    QTest::newRow("3000 rpm -> rad/s") << "revolutions per minute"
                                       << "radians per second" << 3000.0 << 100 * M_PI;
    QTest::newRow("1000 kg/m3 -> g/cm3") << "kilograms per cubic meter"
                                         << "grams per cubic centimeter" << 1000.0 << 1.0;
    QTest::newRow("standard gravity -> ft/s2")
        << "standard gravities"
        << "feet per second squared" << 1.0 << 9.80665 / 0.3048;
    QTest::newRow("a rise of 4 C -> F") << "degrees Celsius (difference)"
                                        << "degrees Fahrenheit (difference)" << 4.0 << 7.2;
    QTest::newRow("a rise of 9 F -> K") << "degrees Fahrenheit (difference)"
                                        << "kelvins (difference)" << 9.0 << 5.0;
    QTest::newRow("Btu/lb -> kJ/kg") << "Btu (IT) per pound"
                                     << "kilojoules per kilogram" << 1.0 << 2.326;
    QTest::newRow("100 lbf ft -> N m")
        << "pound-force feet"
        << "newton meters" << 100.0 << 100 * 0.45359237 * 9.80665 * 0.3048;
    // Fuel economy and consumption are reciprocal: 1 mpg (US) is 100 * 3.785411784 / 1.609344
    // L/100 km = 235.2145833..., and twice the mpg is half the liters.
    const double perMpg = 100 * 3.785411784 / 1.609344;
    QTest::newRow("1 mpg US -> L/100 km") << "miles per gallon (US)"
                                          << "liters per 100 kilometers" << 1.0 << perMpg;
    QTest::newRow("30 mpg US -> L/100 km") << "miles per gallon (US)"
                                           << "liters per 100 kilometers" << 30.0 << perMpg / 30;
    QTest::newRow("7.84 L/100 km -> mpg US") << "liters per 100 kilometers"
                                             << "miles per gallon (US)" << 7.84 << perMpg / 7.84;
    QTest::newRow("50 mpg imperial -> L/100 km")
        << "miles per gallon (imperial)"
        << "liters per 100 kilometers" << 50.0 << 100 * 4.54609 / 1.609344 / 50;
    QTest::newRow("4 gal/100 mi -> mpg US") << "gallons (US) per 100 miles"
                                            << "miles per gallon (US)" << 4.0 << 25.0;
    QTest::newRow("mpg US -> mpg imperial")
        << "miles per gallon (US)"
        << "miles per gallon (imperial)" << 1.0 << 4.54609 / 3.785411784;
    QTest::newRow("gal/100 mi -> L/km") << "gallons (US) per 100 miles"
                                        << "liters per kilometer" << 100.0 << perMpg / 100;
    QTest::newRow("100 MPGe -> kWh/100 mi") << "miles per gallon equivalent"
                                            << "kilowatt-hours per 100 miles" << 100.0 << 33.705;
    QTest::newRow("4 mi/kWh -> Wh/mi") << "miles per kilowatt-hour"
                                       << "watt-hours per mile" << 4.0 << 250.0;
    QTest::newRow("150 Wh/km -> km/kWh") << "watt-hours per kilometer"
                                         << "kilometers per kilowatt-hour" << 150.0 << 1000 / 150.0;
    // Cooking by ingredient, through Weight/Mass.
    QTest::newRow("2 cups flour (spooned) -> g") << "cups of all-purpose flour (spooned)"
                                                 << "grams" << 2.0 << 8.5 * 28.349523125;
    QTest::newRow("1 cup sugar -> g") << "cups of granulated sugar"
                                      << "grams" << 1.0 << 200.0;
    QTest::newRow("1 tbsp honey -> oz") << "tablespoons of honey"
                                        << "ounces" << 1.0 << 11.75 / 16;
    QTest::newRow("1 tsp salt -> g") << "teaspoons of table salt"
                                     << "grams" << 1.0 << 6.0;
    QTest::newRow("1 cup water -> g") << "cups of water"
                                      << "grams" << 1.0 << 236.5882365;
    // USDA household weights (NDB numbers), the tablespoon a 16th and the teaspoon a 48th of
    // the cup, or the cup 48 of the teaspoons where the table weighs only a teaspoon. USDA's
    // cup of granulated sugar (NDB No. 19335) is the 200 g above.
    QTest::newRow("2 cups all-purpose flour (USDA) -> g") << "cups of all-purpose flour (USDA)"
                                                          << "grams" << 2.0 << 250.0;
    QTest::newRow("1 cup whole milk -> g") << "cups of whole milk"
                                           << "grams" << 1.0 << 244.0;
    QTest::newRow("1 cup salted butter -> g") << "cups of salted butter"
                                              << "grams" << 1.0 << 227.0;
    QTest::newRow("1 cup packed brown sugar -> g") << "cups of brown sugar (packed)"
                                                   << "grams" << 1.0 << 220.0;
    QTest::newRow("1 tbsp grated Parmesan -> g") << "tablespoons of grated Parmesan"
                                                 << "grams" << 1.0 << 100 / 16.0;
    QTest::newRow("1 cup baking soda -> g") << "cups of baking soda"
                                            << "grams" << 1.0 << 4.6 * 48;
    QTest::newRow("16 tbsp olive oil -> cups") << "tablespoons of olive oil"
                                               << "cups of olive oil" << 16.0 << 1.0;
    QTest::newRow("1 cup whole milk -> cups of milk (GNU units)")
        << "cups of whole milk"
        << "cups of milk" << 1.0 << 244 / 242.0;
    QTest::newRow("1 cup chopped onion -> g") << "cups of chopped onion"
                                              << "grams" << 1.0 << 160.0;
    QTest::newRow("2 cups cooked white rice -> g") << "cups of cooked white rice"
                                                   << "grams" << 2.0 << 316.0;
    QTest::newRow("1 cup blueberries -> oz") << "cups of blueberries"
                                             << "ounces" << 1.0 << 148 / 28.349523125;
    QTest::newRow("1 tbsp tomato paste -> g") << "tablespoons of tomato paste"
                                              << "grams" << 1.0 << 262 / 16.0;
    QTest::newRow("1 tsp paprika -> g") << "teaspoons of paprika"
                                        << "grams" << 1.0 << 6.9 / 3;
    QTest::newRow("1 cup dried oregano -> g") << "cups of dried oregano"
                                              << "grams" << 1.0 << 1.0 * 48;
    QTest::newRow("48 tsp canned kidney beans -> cups")
        << "teaspoons of canned kidney beans"
        << "cups of canned kidney beans" << 48.0 << 1.0;
}

void TestDatabaseContent::everydayConversions() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    QFETCH(double, expected);
    const Unit* in = unit(from);
    const Unit* out = unit(to);
    QVERIFY2(in && out, qPrintable(from + QStringLiteral(" / ") + to));
    QCOMPARE(in->cls, out->cls);
    const auto result = convert(*in, *out, value);
    QVERIFY(result);
    QVERIFY2(std::fabs(*result - expected) <= 1e-13 * std::fabs(expected),
             qPrintable(QString::number(*result, 'g', 17)));
}

void TestDatabaseContent::agreesWithGnuUnits() {
    if (GnuUnits::program().isEmpty())
        QFAIL("GNU units is not installed: the factors are checked against it. Install the Debian "
              "package \"units\" (apt-get install units) and run the tests again.");

    struct Question {
        const Unit* unit;
        const Unit* primary;
        double value;
        bool scale;
    };
    QList<Question> questions;
    QStringList expressions;
    QStringList problems, exceptions;
    const auto reciprocal = [this](const Unit& in, const Unit& out) {
        const Primary* p = primaryConversion(in, out);
        return p && p->kind.kind == qx::engine::ConversionKind::Reciprocal;
    };
    QSet<const Unit*> compared;

    // Values on each temperature scale; those below absolute zero GNU units refuses.
    const QList<double> scaleValues{-40, 0, 100, 212, 1000};
    for (const Unit& u : units_) {
        if (u.gnu.isEmpty())
            continue;
        bool any = false;
        for (const Unit* r : primariesOf(u.cls)) {
            if (r->gnu.isEmpty())
                continue;
            // A reciprocal pair (km/L and L/100 km): one unit of u is 1/u of the other
            // quantity, which GNU units evaluates as a plain number in r.
            if (reciprocal(u, *r)) {
                questions.append({&u, r, 1.0, false});
                expressions << QStringLiteral("(1/(%1))/(%2)").arg(u.gnu, r->gnu);
                continue;
            }
            if (nonLinear(u, *r))
                continue;
            const Primary* p = primaryConversion(u, *r);
            if (!p)
                continue; // reported by primaryConversionPerPair
            any = true;
            const QString fu = gnuFunction(u.gnu), fr = gnuFunction(r->gnu);
            const bool scale = !fu.isEmpty() || !fr.isEmpty() || u.inAdd != 0 || p->addition != 0;
            if (!scale) {
                questions.append({&u, r, 1.0, false});
                expressions << QStringLiteral("(%1)/(%2)").arg(u.gnu, r->gnu);
                continue;
            }
            for (const double v : scaleValues) {
                const QString n = QString::number(v, 'g', 17);
                const QString in = fu.isEmpty() ? QStringLiteral("(%1)*(%2)").arg(n, u.gnu)
                                                : QStringLiteral("%1(%2)").arg(fu, n);
                questions.append({&u, r, v, true});
                expressions << (fr.isEmpty() ? QStringLiteral("(%1)/(%2)").arg(in, r->gnu)
                                             : QStringLiteral("~%1(%2)").arg(fr, in));
            }
        }
        if (!any)
            problems << QStringLiteral("%1 (%2): has gnu: %3 but no primary unit of its class "
                                       "to compare it in")
                            .arg(quoted(u.plural), u.where, u.gnu);
    }

    QString error;
    const auto answers = GnuUnits::ask(expressions, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QHash<QPair<const Unit*, const Unit*>, int> scaleValuesChecked;
    for (int i = 0; i < questions.size(); ++i) {
        const Question& q = questions[i];
        const Unit& u = *q.unit;
        auto a = answers[i];
        // GNU units takes Hz as 1/s and keeps the radian as a unit, so a rotational speed in
        // hertz comes out as a number of radians. Here one revolution per second is one hertz
        // (a rotation's frequency), so 2π radians count as one revolution.
        if (!a.value && a.angleValue && u.cls == kRotationClass)
            a.value = *a.angleValue / std::pow(2 * M_PI, a.radianPower);
        const QString what = QStringLiteral("%1 (%2) in %3")
                                 .arg(quoted(u.plural), u.where, quoted(q.primary->plural));
        if (!a.value) {
            if (q.scale && a.text.contains(QLatin1String("outside domain")))
                continue; // below absolute zero on one of the scales
            problems << QStringLiteral("%1: GNU units cannot evaluate %2: %3")
                            .arg(what, expressions[i], a.text.simplified());
            continue;
        }
        const double g = *a.value;
        const double ours = *convert(u, *q.primary, q.value);
        const double diff = std::fabs(ours - g);
        const bool bad = q.scale ? diff > 1e-9 + 1e-12 * std::fabs(g) : diff > 1e-12 * std::fabs(g);
        if (!u.gnuException.isEmpty()) {
            exceptions << QStringLiteral("%1: ours %2, GNU units %3 (%4); reason: %5")
                              .arg(what)
                              .arg(ours, 0, 'g', 15)
                              .arg(g, 0, 'g', 15)
                              .arg(u.gnu, u.gnuException);
            continue;
        }
        compared.insert(&u);
        ++gnuComparisons_;
        if (q.scale) {
            ++scaleValuesChecked[{&u, q.primary}];
            largestScaleDifference_ = std::max(largestScaleDifference_, diff);
        } else if (g != 0 && diff / std::fabs(g) > largestRelative_) {
            largestRelative_ = diff / std::fabs(g);
            largestRelativeAt_ = QStringLiteral("%1 in %2").arg(u.plural, q.primary->plural);
        }
        if (bad)
            problems << QStringLiteral("%1: %2 of it is %3 by the chain, %4 by GNU units (%5)")
                            .arg(what)
                            .arg(q.value)
                            .arg(ours, 0, 'g', 17)
                            .arg(g, 0, 'g', 17)
                            .arg(expressions[i]);
    }
    for (auto it = scaleValuesChecked.cbegin(); it != scaleValuesChecked.cend(); ++it) {
        if (it.value() < 3)
            problems << QStringLiteral("%1 in %2: only %3 values on its scale could be compared")
                            .arg(quoted(it.key().first->plural), quoted(it.key().second->plural))
                            .arg(it.value());
    }
    for (const Unit* u : compared)
        ++gnuChecked_[u->cls];
    QSet<const Unit*> excepted;
    for (const Unit& u : units_) {
        if (!u.gnu.isEmpty() && !u.gnuException.isEmpty() && !excepted.contains(&u)) {
            excepted.insert(&u);
            ++gnuExceptions_[u.cls];
        }
    }
    exceptions.sort();
    for (const QString& e : exceptions)
        qInfo().noquote() << "exception:" << e;
    if (!problems.isEmpty()) {
        const int shown = std::min<int>(int(problems.size()), 60);
        QFAIL(
            qPrintable(QStringLiteral("%1 disagreement(s) with GNU units:\n").arg(problems.size()) +
                       problems.mid(0, shown).join(QLatin1Char('\n')) +
                       (shown < problems.size() ? QStringLiteral("\n...") : QString())));
    }
}

// The table of symbols and aliases: every row names a unit of the database in its class and
// agrees with the sources; the units' own tables keep their fields.
void TestDatabaseContent::aliasRows() {
    auto rows = db_->query(QStringLiteral(
        "SELECT [input units], [Class], [Alias], [Symbol], [Ambiguous] FROM Unitaliases"));
    QVERIFY(rows.rowCount() > 0);
    QSet<QString> withSymbol;
    int expected = 0;
    for (const Unit& u : units_)
        expected += int(u.aliases.size());
    QCOMPARE(rows.rowCount(), expected);
    for (int i = 0; i < rows.rowCount(); ++i) {
        const Unit* u = unit(rows.valueAt(i, 0).toString());
        QVERIFY2(u, qPrintable(rows.valueAt(i, 0).toString()));
        QCOMPARE(rows.valueAt(i, 1).toString(), u->cls);
        const QString text = rows.valueAt(i, 2).toString();
        QVERIFY(!text.isEmpty() && text == text.simplified() && !text.contains(QLatin1Char(',')));
        const bool symbol = rows.valueAt(i, 3).toInt() == 1;
        QVERIFY(symbol || rows.valueAt(i, 3).toInt() == 0);
        // 0 plain, 1 ambiguous, 2 ambiguous and the text's default reading.
        const int ambiguity = rows.valueAt(i, 4).toInt();
        QVERIFY(ambiguity >= 0 && ambiguity <= 2);
        QVERIFY(std::any_of(u->aliases.begin(), u->aliases.end(), [&](const auto& a) {
            return a.text == text && a.symbol == symbol && a.ambiguous == (ambiguity != 0) &&
                   a.defaultReading == (ambiguity == 2);
        }));
        if (symbol) {
            withSymbol.insert(u->plural);
            ++symbols_;
        } else {
            ++otherNames_;
        }
        if (rows.valueAt(i, 4).toInt() == 1)
            ++ambiguous_;
    }
    unitsWithSymbol_ = int(withSymbol.size());
    QCOMPARE(db_->query(QStringLiteral("SELECT * FROM Allconversions LIMIT 1")).columnCount(), 13);
    QCOMPARE(db_->query(QStringLiteral("SELECT * FROM Primaryconversion LIMIT 1")).columnCount(),
             8);
}

// Symbols of the SI Brochure, NIST SP 811 and Handbook 44, and everyday names, each on its unit.
void TestDatabaseContent::namedSymbols_data() {
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("symbol");
    QTest::addColumn<bool>("ambiguous");
    const auto row = [](const char* plural, const char* text, bool symbol, bool ambiguous) {
        QTest::addRow("%s: %s", text, plural)
            << QString::fromUtf8(plural) << QString::fromUtf8(text) << symbol << ambiguous;
    };
    row("meters", "m", true, false);
    row("meters", "metre", false, false);
    row("feet", "ft", true, false);
    row("inches", "in", true, false);
    row("miles", "mi", true, false);
    row("micrometers", "µm", true, false);
    row("micrometers", "um", true, false);
    row("sq meters", "m²", true, false);
    row("sq meters", "m2", true, false);
    row("sq meters", "m^2", true, false);
    row("sq meters", "sq m", true, false);
    row("sq feet", "square feet", false, false);
    row("cubic feet", "cu ft", true, false);
    row("cubic centimeters", "cc", true, false);
    row("liters", "L", true, false);
    row("liters", "litre", false, false);
    row("hectares", "ha", true, false);
    row("kilograms", "kg", true, false);
    row("milligrams", "mg", true, false);
    row("megagrams", "Mg", true, false);
    row("tonnes", "t", true, false);
    row("tons (metric)", "metric ton", false, false);
    row("pounds", "lb", true, false);
    row("degrees Celsius", "°C", true, false);
    row("degrees Celsius", "C", true, true);
    row("degrees Fahrenheit", "degF", true, false);
    row("kelvin", "K", true, false);
    row("kilometers per hour", "km/h", true, false);
    row("kilometers per hour", "kph", true, false);
    row("miles per hour", "mph", true, false);
    row("pounds-force per sq inch", "psi", true, false);
    row("kilopascals", "kPa", true, false);
    row("kilowatt-hours", "kWh", true, false);
    row("British thermal units (IT)", "Btu", true, false);
    row("calories (IT)", "cal", true, true);
    row("calories (thermochemical)", "cal", true, true);
    row("horsepower (mechanical)", "hp", true, true);
    row("pints (US)", "pt", true, true);
    row("points (DTP)", "pt", true, true);
    row("gallons (US)", "gal", true, true);
    row("gallons (imperial)", "gal", true, true);
    row("tons (short)", "ton", true, true);
    row("tons (long)", "ton", true, true);
    row("newtons", "N", true, false);
    row("joules", "J", true, false);
    row("watts", "W", true, false);
    row("seconds", "s", true, false);
    row("hours", "h", true, false);
    row("knots (international)", "kn", true, false);
    row("nautical miles (international)", "nmi", true, false);
    row("radians", "rad", true, false);
}

void TestDatabaseContent::namedSymbols() {
    QFETCH(QString, plural);
    QFETCH(QString, text);
    QFETCH(bool, symbol);
    QFETCH(bool, ambiguous);
    const Unit* u = unit(plural);
    QVERIFY(u);
    auto rows = db_->query(QStringLiteral("SELECT [Symbol], [Ambiguous] FROM Unitaliases WHERE "
                                          "[input units] = ? AND [Alias] = ?"),
                           {plural, text});
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.valueAt(0, 0).toInt() == 1, symbol);
    QCOMPARE(rows.valueAt(0, 1).toInt() != 0, ambiguous);
}

// Where GNU units knows a symbol, it names the same quantity there: the unit's own GNU
// expression, or for a temperature scale a temperature. A symbol marked ambiguous passes when
// one of the units that claim it is GNU's reading, or when GNU reads it as another quantity
// altogether (C, the coulomb there); it fails when GNU reads it as a quantity of its class that
// none of its units is.
void TestDatabaseContent::symbolsAgreeWithGnuUnits() {
    if (GnuUnits::program().isEmpty())
        QFAIL("GNU units is not installed: install the Debian package \"units\".");
    struct Question {
        const Unit* unit;
        QString symbol;
        bool ambiguous;
        bool scale;
    };
    QList<Question> questions;
    QStringList expressions;
    for (const Unit& u : units_) {
        if (u.gnu.isEmpty())
            continue;
        for (const auto& a : u.aliases) {
            if (!a.symbol)
                continue;
            const bool scale = !gnuFunction(u.gnu).isEmpty();
            questions.append({&u, a.text, a.ambiguous, scale});
            expressions << (scale ? QStringLiteral("(%1)/K").arg(a.text)
                                  : QStringLiteral("(%1)/(%2)").arg(a.text, u.gnu));
        }
    }
    QString error;
    const auto answers = GnuUnits::ask(expressions, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // GNU units answers a plain number when the symbol is of the unit's kind, the symbol's
    // make-up ("1 A s / K") when it is of another kind, and an error when it does not know it
    // (or reads "ft-lb" as a difference).
    enum Reading { Same, OtherValue, OtherQuantity, Unknown };
    QMap<QString, QList<std::pair<int, Reading>>> bySymbol; // symbol -> questions
    for (int i = 0; i < questions.size(); ++i) {
        const auto& a = answers[i];
        Reading r = Unknown;
        if (a.value)
            r = questions[i].scale || std::fabs(*a.value - 1) <= 1e-12 ? Same : OtherValue;
        else if (!a.text.isEmpty() && !a.text.contains(QLatin1String("Unknown unit")) &&
                 !a.text.contains(QLatin1String("Parse error")) &&
                 !a.text.contains(QLatin1String("Invalid sum")) &&
                 !a.text.contains(QLatin1Char('^')))
            r = OtherQuantity; // a quantity of another kind: GNU prints what it is made of
        bySymbol[questions[i].symbol].append({i, r});
    }
    QStringList problems;
    for (auto it = bySymbol.cbegin(); it != bySymbol.cend(); ++it) {
        const auto& claims = it.value();
        const auto has = [&](Reading r) {
            return std::any_of(claims.begin(), claims.end(),
                               [&](const auto& c) { return c.second == r; });
        };
        if (!has(Same) && !has(OtherValue) && !has(OtherQuantity)) {
            ++symbolsUnknownToGnu_;
            continue;
        }
        const bool ambiguous = questions[claims.first().first].ambiguous;
        if (has(Same)) {
            ++symbolsChecked_;
            if (ambiguous)
                continue;
        } else if (ambiguous && !has(OtherValue)) {
            ++symbolsReadOtherwise_;
            continue;
        }
        for (const auto& [i, r] : claims) {
            if (r == Same || r == Unknown)
                continue;
            const Question& q = questions[i];
            problems << QStringLiteral("%1 (%2): symbol %3 is %4 in GNU units (%5: %6)")
                            .arg(quoted(q.unit->plural), q.unit->where, quoted(q.symbol),
                                 r == OtherValue ? QStringLiteral("another amount of this quantity")
                                                 : QStringLiteral("another quantity"),
                                 expressions[i], answers[i].text.simplified());
        }
    }
    if (!problems.isEmpty())
        QFAIL(qPrintable(
            QStringLiteral("%1 symbol(s) disagree with GNU units:\n").arg(problems.size()) +
            problems.join(QLatin1Char('\n'))));
}

// An ambiguous text read by default as one unit is read as that unit by GNU units too,
// wherever GNU units knows the text: "gallon" is the US gallon, "ton" the short ton, "hp"
// the mechanical horsepower, "kcal" 4184 J, "year" the tropical year. Texts of one word
// only: GNU units reads "h" in "gal/h" as Planck's constant and "fl oz" as a product, and
// a compound's reading follows from its words'.
void TestDatabaseContent::defaultReadingsAgreeWithGnuUnits() {
    if (GnuUnits::program().isEmpty())
        QFAIL("GNU units is not installed: install the Debian package \"units\".");
    QList<std::pair<const Unit*, QString>> questions;
    QStringList expressions;
    for (const Unit& u : units_) {
        for (const auto& a : u.aliases) {
            static const QRegularExpression compound(QStringLiteral("[ /·⋅-]"));
            if (!a.defaultReading || a.text.contains(compound))
                continue;
            QVERIFY2(!u.gnu.isEmpty() && gnuFunction(u.gnu).isEmpty(), qPrintable(u.plural));
            questions.append({&u, a.text});
            expressions << QStringLiteral("(%1)/(%2)").arg(a.text, u.gnu);
        }
    }
    QVERIFY(!questions.isEmpty());
    QString error;
    const auto answers = GnuUnits::ask(expressions, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList problems, same;
    int unknown = 0;
    for (int i = 0; i < questions.size(); ++i) {
        const auto& a = answers[i];
        if (a.value && std::fabs(*a.value - 1) <= 1e-12) {
            same << questions[i].second;
        } else if (a.value || (!a.text.contains(QLatin1String("Unknown unit")) &&
                               !a.text.contains(QLatin1String("Parse error")) &&
                               !a.text.contains(QLatin1String("Invalid sum")))) {
            problems << QStringLiteral("%1 is read as %2 here, otherwise by GNU units (%3: %4)")
                            .arg(quoted(questions[i].second), quoted(questions[i].first->plural),
                                 expressions[i], a.text.simplified());
        } else {
            ++unknown;
        }
    }
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems.join(QLatin1Char('\n'))));
    for (const char* text : {"gallon", "cup", "tablespoon", "ton", "hp", "kcal", "year"})
        QVERIFY2(same.contains(QString::fromUtf8(text)), text);
    qInfo("default readings: %lld, as GNU units reads them: %lld, unknown to it: %d",
          qlonglong(questions.size()), qlonglong(same.size()), unknown);
}

// Units whose factor GNU units cannot check: the stored factor to the primary unit is the
// nearest double of the exact value of their legal basis.
void TestDatabaseContent::unitFactors_data() {
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<double>("factor");
    const QString area = QStringLiteral("Area"), sqm = QStringLiteral("sq meters");
    QTest::newRow("feddan") << "feddans" << area << sqm << 4200.0;
    QTest::newRow("Prussian morgen") << "morgens (Prussian)" << area << sqm << 2553.2241427672393;
    QTest::newRow("manzana") << "manzanas (Central America)" << area << sqm << 6987.2881;
    QTest::newRow("cuerda") << "cuerdas (Puerto Rico)" << area << sqm << 3930.395625;
    QTest::newRow("circular mil") << "circular mils"
                                  << "Circular Area"
                                  << "sq ft (circular)" << 5.4541539124822799e-9;
    QTest::newRow("kcmil") << "kcmil (thousand circular mils)"
                           << "Circular Area"
                           << "sq ft (circular)" << 5.4541539124822799e-6;
    QTest::newRow("Bohr radius") << "Bohr radii"
                                 << "Length"
                                 << "meters" << 5.29177210544e-11;
}

void TestDatabaseContent::unitFactors() {
    QFETCH(QString, plural);
    QFETCH(QString, cls);
    QFETCH(QString, primary);
    QFETCH(double, factor);
    const Unit* u = unit(plural);
    QVERIFY2(u, qPrintable(QStringLiteral("no unit %1").arg(quoted(plural))));
    QCOMPARE(u->cls, cls);
    QCOMPARE(u->usmetric, primary);
    QCOMPARE(u->inConv, factor);
    QCOMPARE(u->inAdd, 0.0);
    QVERIFY2(std::fabs(u->outConv * factor - 1) <= 1e-15,
             qPrintable(QString::number(u->outConv, 'g', 17)));
    QVERIFY(u->comments.contains(QStringLiteral("\n\nSource: ")));
}

// Definitions that must state their legal basis rightly.
void TestDatabaseContent::definitions_data() {
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("saysNot");
    QTest::newRow("standard atmosphere")
        << "atmospheres (standard)" << QStringList{"Resolution 4", "general use"}
        << QStringList{"as the mean atmospheric pressure"};
    QTest::newRow("food Calorie") << "Calories (food)"
                                  << QStringList{"FAO Food and Nutrition Paper 77"}
                                  << QStringList{"21 CFR"};
    QTest::newRow("food Calorie per day")
        << "Calories (food) per day" << QStringList{"FAO Food and Nutrition Paper 77"}
        << QStringList{"21 CFR"};
    QTest::newRow("thermie") << "thermies" << QStringList{"71/354/EEC", "31 December 1977"}
                             << QStringList{"1961"};
    QTest::newRow("thermie per hour")
        << "thermies per hour" << QStringList{"71/354/EEC", "31 December 1977"}
        << QStringList{"1961"};
}

void TestDatabaseContent::definitions() {
    QFETCH(QString, plural);
    QFETCH(QStringList, says);
    QFETCH(QStringList, saysNot);
    const Unit* u = unit(plural);
    QVERIFY2(u, qPrintable(QStringLiteral("no unit %1").arg(quoted(plural))));
    const QString text = u->comments.simplified();
    for (const QString& s : says)
        QVERIFY2(text.contains(s), qPrintable(quoted(s) + QStringLiteral(" missing: ") + text));
    for (const QString& s : saysNot)
        QVERIFY2(!text.contains(s), qPrintable(quoted(s) + QStringLiteral(" still in: ") + text));
}

void TestDatabaseContent::roundTrips() {
    QStringList problems;
    for (auto it = byClass_.cbegin(); it != byClass_.cend(); ++it) {
        const QList<int>& members = it.value();
        for (const int i : members) {
            const Unit& u = units_[i];
            if (u.inAdd != 0 || u.outAdd != 0)
                continue;
            for (const int j : members) {
                const Unit& w = units_[j];
                if (i == j || w.inAdd != 0 || w.outAdd != 0 || nonLinear(u, w) || nonLinear(w, u))
                    continue;
                const Primary* there = primaryConversion(u, w);
                const Primary* back = primaryConversion(w, u);
                if (!there || !back || there->addition != 0 || back->addition != 0)
                    continue;
                ++roundTripPairs_;
                for (const double x : {1.0, 1e-6, 1e6}) {
                    const double y = *convert(u, w, x);
                    const double z = *convert(w, u, y);
                    const double rel = std::fabs(z - x) / x;
                    largestRoundTrip_ = std::max(largestRoundTrip_, rel);
                    if (rel > 1e-13 && problems.size() < 60)
                        problems << QStringLiteral("%1 %2 -> %3 -> %4 (relative error %5)")
                                        .arg(x)
                                        .arg(quoted(u.plural), quoted(w.plural))
                                        .arg(z, 0, 'g', 17)
                                        .arg(rel, 0, 'g', 3);
                }
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestDatabaseContent)
#include "tst_database_content.moc"
