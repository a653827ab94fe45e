// Importing a file of the user's own units (quantix --import) into a copy of the shipped
// database: 30,000 units of one class, each with a symbol and an other name, defined against a
// primary unit the database holds; and a new class of 1,000 primary units chained by
// conversions. Each run imports into a fresh copy.

#include "benchsupport.h"
#include "cli/commandline.h"

#include <QFile>
#include <QTextStream>

namespace {

QByteArray unitsFile(int units) {
    QByteArray text = "class: Length\n";
    for (int i = 0; i < units; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "\nunit: zogs " + n + "\nsingular: zog " + n + "\nof: meters\nfactor: " + n +
                "/7 + 1\nsymbol: zg" + n + "\nalias: zoggle " + n + "\nsource: bench " + n +
                "\ndefinition: one zog, number " + n + "\n";
    }
    return text;
}

void BM_ImportUnits(benchmark::State& state) {
    const int units = int(state.range(0));
    const QByteArray content = unitsFile(units);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString folder = qx::bench::programFolder(dir);
        const QString path = dir.filePath(QStringLiteral("mine.units"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            state.SkipWithError("cannot write the import file");
        file.close();
        QString inText, outText, errText;
        QTextStream in(&inText), out(&outText), err(&errText);
        state.ResumeTiming();
        const int code = qx::cli::run({QStringLiteral("--import"), path}, folder, in, out, err);
        if (code != 0) {
            err.flush();
            state.SkipWithError(qPrintable(errText.left(500)));
        }
    }
    state.SetItemsProcessed(state.iterations() * units);
}
BENCHMARK(BM_ImportUnits)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace

QX_BENCHMARK_MAIN()
