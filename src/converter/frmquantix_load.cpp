// The converter window's load: the database for the rest of the run, the six data
// sources, the three lists, the saved defaults and the summary panel.

#include "converter/frmquantix.h"
#include "database/error.h"
#include "database/programdatabase.h"
#include "database/settings.h"
#include "database/statements.h"
#include "engine/defaultsfile.h"
#include "engine/names.h"
#include "platform/boundlist.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <functional>

namespace qx::converter {

namespace {

// Raised by a step that needs conv_def.txt when the file is missing.
struct FileMissing {};

const QString kDefaultsFile = QStringLiteral("conv_def.txt");

} // namespace

void frmQuantix::Form_Load() {
    if (loaded_)
        return;
    loaded_ = true;
    using namespace qx::db;

    const std::function<void()> steps[] = {
        [&] {
            strOutputStyle = QStringLiteral("Undefined");
            bytDecimals = 3;
            booKeepDecimals = false;
            booUserDecimals = false;
        },
        [&] {
            for (QPushButton* b : {cmdCorrect, cmdEPlus, cmdEMinus, cmdSaveOne, cmdSaveTwo})
                b->setEnabled(false);
            booReversing = false;
        },
        [&] { emit loadStarted(); },
        [&] {
            if (!dbConversions)
                dbConversions = openProgramDatabase(programDir_, dataDir_);
            unitStore_.setConnection(&*dbConversions);
        },
        [&] { dropStalePreload(); },
        [&] { setUnitNames(loadResults(sql::kAllUnitNames)); },
        [&] { InitialSQLFill(); },
        [&] {
            dataClass.setConnection(&*dbConversions);
            dataClass.setStatement(sql::kDistinctClasses);
            loadSource(dataClass);
            dbcUnitClass->bind(&dataClass, QStringLiteral("class"));
            dbcUnitClass->refill();
        },
        [&] {
            dataConversions.setConnection(&*dbConversions);
            dataConversions.setStatement(sql::kAllPrimaryConversions);
            loadSource(dataConversions);
        },
        [&] {
            dataInput.setConnection(&*dbConversions);
            dataInput.setStatement(strAllUnitsSQL_);
            loadSource(dataInput);
            dbcInputUnits->bind(&dataInput, QStringLiteral("input units"));
            dbcInputUnits->refill();
        },
        [&] {
            dataOutput.setConnection(&*dbConversions);
            dataOutput.setStatement(strAllUnitsSQL_);
            loadSource(dataOutput);
            dbcOutputUnits->bind(&dataOutput, QStringLiteral("input units"));
            dbcOutputUnits->refill();
        },
        [&] {
            for (DataSource* s : {&DataInVars, &DataOutVars}) {
                s->setConnection(&*dbConversions);
                s->setStatement(sql::kAllconversionsTable);
            }
        },
        [&] { Read_Defaults(); },
        [&] { Show_Summary(); },
        [&] { Edit_Menu_State(); },
    };

    for (const auto& step : steps) {
        try {
            step();
        } catch (const FileMissing&) {
            // The defaults file is created with both slots undefined and the step runs again.
            QSaveFile file(QDir(dataDir_).filePath(kDefaultsFile));
            if (file.open(QIODevice::WriteOnly) &&
                file.write(qx::engine::defaultsLine(QStringList(6, QStringLiteral("Undefined")))
                               .toLatin1()) > 0 &&
                file.commit()) {
                try {
                    step();
                } catch (...) {
                }
            }
        } catch (...) {
            // Any other failure skips the step; the load goes on with the next one.
        }
    }
    preloaded_.clear();
    preloadState_.reset();
    centreOnScreen();
    // The window's first activation follows its load.
    Form_Activate();
}

void frmQuantix::Preload() {
    if (loaded_ || !dbConversions)
        return;
    using namespace qx::db;
    // Taken before the reads: a write that lands while they run shows as a change too.
    try {
        preloadState_ = dbConversions->dataState();
    } catch (...) {
        return; // without it the rows could not be trusted at the load; it reads them itself
    }
    const QString statements[] = {sql::kAllUnitNames, sql::kDistinctClasses,
                                  sql::kAllPrimaryConversions,
                                  sql::kAllUnitsSelect + sql::kAllUnitsOrder};
    for (const QString& sql : statements) {
        try {
            preloaded_.insert(sql, dbConversions->query(sql));
        } catch (...) {
            // The load reads it itself, and meets the failure in its own step.
        }
    }
    // The unit store reads its rows now too; a failure leaves them to the first look-up.
    try {
        unitStore_.load();
    } catch (...) {
    }
    // Styles and fonts are applied now rather than when the window is first shown.
    ensurePolished();
}

void frmQuantix::dropStalePreload() {
    // The load shows the database as it is now: rows read while the splash waited are used
    // only when nothing was written since (another process's import, the sqlcipher shell).
    if (preloaded_.isEmpty())
        return;
    bool unchanged = false;
    try {
        unchanged = preloadState_ && dbConversions && dbConversions->dataState() == *preloadState_;
    } catch (...) {
    }
    if (!unchanged)
        preloaded_.clear();
}

qx::db::Results frmQuantix::loadResults(const QString& sql) {
    const auto found = preloaded_.constFind(sql);
    return found != preloaded_.cend() ? *found : dbConversions->query(sql);
}

void frmQuantix::loadSource(qx::db::DataSource& source) {
    const auto found = preloaded_.constFind(source.statement());
    if (found != preloaded_.cend() && source.parameters().isEmpty() &&
        source.connection() == &*dbConversions)
        source.setResults(*found);
    else
        source.refresh();
}

void frmQuantix::Read_Defaults() {
    QFile file(QDir(dataDir_).filePath(kDefaultsFile));
    if (!file.exists())
        throw FileMissing{};
    if (!file.open(QIODevice::ReadOnly))
        throw qx::db::DbError(75, QStringLiteral("Path/File access error"));
    // Six fields take a few hundred bytes; the first MiB of a larger file is plenty.
    const QString content = QString::fromLocal8Bit(file.read(1 << 20));
    const QStringList fields = qx::engine::defaultFields(content);
    const QStringList styles = qx::engine::defaultStyles(content);
    strDefOneStyle = styles.value(0, QStringLiteral("Undefined"));
    strDefTwoStyle = styles.value(1, QStringLiteral("Undefined"));
    file.close();
    QString* targets[] = {&strDefOneClass, &strDefOneInput, &strDefOneOutput,
                          &strDefTwoClass, &strDefTwoInput, &strDefTwoOutput};
    for (int i = 0; i < fields.size() && i < 6; ++i)
        *targets[i] = fields.at(i);
    Check_Defaults();
}

void frmQuantix::setUnitNames(qx::db::Results rows) {
    rsUnitNames = std::move(rows);
    // The class of the first row of each name, as a search of the snapshot finds it.
    unitNameClasses_.clear();
    const int name = rsUnitNames.columnIndex(qx::db::sql::kFindPlural);
    const int cls = rsUnitNames.columnIndex(QStringLiteral("class"));
    if (name < 0 || cls < 0)
        return;
    for (int i = 0; i < rsUnitNames.rowCount(); ++i) {
        const QString key = qx::engine::nameKey(rsUnitNames.valueAt(i, name).toString());
        if (!unitNameClasses_.contains(key))
            unitNameClasses_.insert(key, rsUnitNames.valueAt(i, cls).toString());
    }
}

void frmQuantix::Check_Defaults() {
    // A slot whose units are missing, or are not of its class (a hand-edited file, a unit
    // moved to another class), would restore nothing: it is undefined.
    auto check = [this](QString& cls, QString& in, QString& out) {
        for (const QString* unit : {&in, &out}) {
            const auto row = unitNameClasses_.constFind(qx::engine::nameKey(*unit));
            const bool found = row != unitNameClasses_.cend() && qx::engine::sameName(*row, cls);
            if (!found)
                cls.clear();
        }
        if (cls.isEmpty() || in.isEmpty() || out.isEmpty())
            cls = in = out = QStringLiteral("Undefined");
    };
    check(strDefOneClass, strDefOneInput, strDefOneOutput);
    check(strDefTwoClass, strDefTwoInput, strDefTwoOutput);
    // An undefined slot has no style of its own either.
    if (strDefOneClass == QLatin1String("Undefined"))
        strDefOneStyle = strDefOneClass;
    if (strDefTwoClass == QLatin1String("Undefined"))
        strDefTwoStyle = strDefTwoClass;
}

} // namespace qx::converter
