// The converter window's load: the database for the rest of the run, the six data
// sources, the three lists, the saved defaults and the summary panel.

#include "converter/frmquantix.h"
#include "database/error.h"
#include "database/programdatabase.h"
#include "database/settings.h"
#include "database/statements.h"
#include "engine/defaultsfile.h"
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
        },
        [&] { rsUnitNames = dbConversions->query(sql::kAllUnitNames); },
        [&] { InitialSQLFill(); },
        [&] {
            dataClass.setConnection(&*dbConversions);
            dataClass.setStatement(sql::kDistinctClasses);
            dataClass.refresh();
            dbcUnitClass->bind(&dataClass, QStringLiteral("class"));
            dbcUnitClass->refill();
        },
        [&] {
            dataConversions.setConnection(&*dbConversions);
            dataConversions.setStatement(sql::kAllPrimaryConversions);
            dataConversions.refresh();
        },
        [&] {
            dataInput.setConnection(&*dbConversions);
            dataInput.setStatement(strAllUnitsSQL_);
            dataInput.refresh();
            dbcInputUnits->bind(&dataInput, QStringLiteral("input units"));
            dbcInputUnits->refill();
        },
        [&] {
            dataOutput.setConnection(&*dbConversions);
            dataOutput.setStatement(strAllUnitsSQL_);
            dataOutput.refresh();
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
    centreOnScreen();
    // The window's first activation follows its load.
    Form_Activate();
}

void frmQuantix::Read_Defaults() {
    QFile file(QDir(dataDir_).filePath(kDefaultsFile));
    if (!file.exists())
        throw FileMissing{};
    if (!file.open(QIODevice::ReadOnly))
        throw qx::db::DbError(75, QStringLiteral("Path/File access error"));
    // Six fields take a few hundred bytes; the first MiB of a larger file is plenty.
    const QStringList fields =
        qx::engine::defaultFields(QString::fromLocal8Bit(file.read(1 << 20)));
    file.close();
    QString* targets[] = {&strDefOneClass, &strDefOneInput, &strDefOneOutput,
                          &strDefTwoClass, &strDefTwoInput, &strDefTwoOutput};
    for (int i = 0; i < fields.size() && i < 6; ++i)
        *targets[i] = fields.at(i);
    Check_Defaults();
}

void frmQuantix::Check_Defaults() {
    auto check = [this](QString& cls, QString& in, QString& out) {
        for (const QString* unit : {&in, &out}) {
            bool found = false;
            try {
                found = rsUnitNames.findFirst(qx::db::sql::kFindPlural, *unit);
            } catch (...) {
            }
            if (!found)
                cls.clear();
        }
        if (cls.isEmpty() || in.isEmpty() || out.isEmpty())
            cls = in = out = QStringLiteral("Undefined");
    };
    check(strDefOneClass, strDefOneInput, strDefOneOutput);
    check(strDefTwoClass, strDefTwoInput, strDefTwoOutput);
}

} // namespace qx::converter
