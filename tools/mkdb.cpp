// quantix_mkdb: writes conversions.mdb from the unit sources.
//
//   quantix_mkdb <units folder> <quantix.ini> <output .mdb>
//
// Reads every *.units file of the folder, refuses sources that break a rule of the format
// (each refusal printed as "file:line: what is wrong", exit status 1) and otherwise writes
// the encrypted database with the password of the settings file. The line it prints ends
// with the digest of what the database holds (database/shippedcontents.h): two runs on the
// same sources print the same digest although their files differ.

#include "database/error.h"
#include "database/settings.h"
#include "database/shippedcontents.h"
#include "unitsource/writer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

namespace {

void print(FILE* out, const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), out);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3) {
        print(stderr,
              QStringLiteral("usage: quantix_mkdb <units folder> <quantix.ini> <output .mdb>"));
        return 2;
    }
    const QString& unitsFolder = args[0];
    const QFileInfo ini(args[1]);
    const QString& output = args[2];
    if (ini.fileName() != qx::db::Settings::fileName() || !ini.isFile()) {
        print(stderr, QStringLiteral("%1: not a settings file named %2")
                          .arg(args[1], qx::db::Settings::fileName()));
        return 2;
    }
    const QString password = qx::db::Settings::load(ini.absolutePath()).password;
    try {
        const auto catalogue = qx::units::generateDatabase(unitsFolder, output, password);
        const QByteArray contents = qx::db::contentsDigest(output, password);
        print(stdout, QStringLiteral("%1: %2 units, %3 primary conversions, contents %4")
                          .arg(output)
                          .arg(catalogue.units.size())
                          .arg(catalogue.primaries.size())
                          .arg(QString::fromLatin1(contents)));
    } catch (const qx::units::SourceError& e) {
        for (const QString& line : e.lines())
            print(stderr, line);
        print(stderr, QStringLiteral("%1 refusal(s): %2 not written")
                          .arg(e.diagnostics().size())
                          .arg(output));
        return 1;
    } catch (const qx::db::DbError& e) {
        print(stderr, QStringLiteral("%1: %2").arg(output, e.description()));
        return 1;
    }
    return 0;
}
