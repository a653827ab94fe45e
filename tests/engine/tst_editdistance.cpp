// The bounded edit distance behind the suggestions for an unknown unit: exact within the
// bound, bound + 1 beyond it, for texts of any length.

#include "engine/editdistance.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace {

// The whole table, row by row: the textbook definition, to check the banded one against.
int fullDistance(const QString& a, const QString& b) {
    std::vector<int> row(size_t(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            row[size_t(j)] = std::min(
                {above + 1, row[size_t(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[size_t(b.size())];
}

} // namespace

class tst_editdistance : public QObject {
    Q_OBJECT

private slots:
    void distances_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("bound");
        QTest::addColumn<int>("expected");
        const auto row = [](const char* name, const QString& a, const QString& b, int bound,
                            int expected) { QTest::newRow(name) << a << b << bound << expected; };
        row("both empty", "", "", 2, 0);
        row("equal", "psi", "psi", 0, 0);
        row("one substitution", "feat", "feet", 1, 1);
        row("one deletion", "psii", "psi", 1, 1);
        row("insertions from nothing", "", "abc", 5, 3);
        row("deletions to nothing, beyond the bound", "abc", "", 1, 2);
        row("transposed letters are two edits", "Lenght", "Length", 2, 2);
        row("within the bound", "kitten", "sitting", 3, 3);
        row("beyond the bound", "kitten", "sitting", 2, 3);
        row("nothing allowed", "abc", "abd", 0, 1);
        row("lengths apart by more than the bound", "ft", "feet", 1, 2);
        row("shifted by one", "flaw", "lawn", 2, 2);
        row("long texts, one letter apart", QString(1000, 'a') + 'b', QString(1000, 'a') + 'c', 1,
            1);
        row("long texts, far apart", QString(5000, 'a'), QString(5000, 'b'), 4, 5);
        row("letters beyond ASCII", QStringLiteral("ångström"), QStringLiteral("angstrom"), 2, 2);
    }
    void distances() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, bound);
        QFETCH(int, expected);
        QCOMPARE(qx::engine::boundedDistance(a, b, bound), expected);
        QCOMPARE(qx::engine::boundedDistance(b, a, bound), expected);
    }

    // Many short texts of a small alphabet (so that they often come close), every bound:
    // the banded distance is the full one, capped at bound + 1.
    void agreesWithTheFullTable() {
        QRandomGenerator random(27);
        const auto text = [&] {
            QString s;
            for (int n = int(random.bounded(13)); n > 0; --n)
                s += QChar(u'a' + random.bounded(3));
            return s;
        };
        for (int k = 0; k < 3000; ++k) {
            const QString a = text(), b = text();
            const int full = fullDistance(a, b);
            for (int bound = 0; bound <= 6; ++bound)
                QVERIFY2(qx::engine::boundedDistance(a, b, bound) == std::min(full, bound + 1),
                         qPrintable(QStringLiteral("%1 / %2, bound %3").arg(a, b).arg(bound)));
        }
    }
};

QTEST_APPLESS_MAIN(tst_editdistance)
#include "tst_editdistance.moc"
