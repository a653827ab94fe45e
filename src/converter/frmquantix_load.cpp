// The converter window's load: the database for the rest of the run, the six data
// sources, the three lists, the saved defaults and the summary panel.

#include "converter/frmquantix.h"
#include "database/error.h"
#include "database/settings.h"
#include "database/statements.h"
#include "platform/boundlist.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include <functional>

namespace qx::converter {

namespace {

// Raised by a step that needs conv_def.txt when the file is missing.
struct FileMissing {};

const QString kDefaultsFile = QStringLiteral("conv_def.txt");
const QString kUndefinedLine =
    QStringLiteral("Undefined, Undefined, Undefined, Undefined, Undefined, Undefined");

} // namespace

void frmQuantix::Form_Load() {
    if (loaded_)
        return;
    loaded_ = true;
    using namespace qx::db;
    const QString dbPath = QDir(programDir_).filePath(QStringLiteral("conversions.mdb"));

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
                dbConversions = Connection::open(dbPath, Settings::load(programDir_).password);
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
            QFile file(QDir(programDir_).filePath(kDefaultsFile));
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                file.write((kUndefinedLine + QStringLiteral("\r\n")).toLatin1());
                file.close();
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
}

void frmQuantix::Read_Defaults() {
    QFile file(QDir(programDir_).filePath(kDefaultsFile));
    if (!file.exists())
        throw FileMissing{};
    if (!file.open(QIODevice::ReadOnly))
        throw qx::db::DbError(75, QStringLiteral("Path/File access error"));
    // Six fields separated by commas; a field starts at its first non-blank character and
    // a line with fewer fields is continued by the next one.
    QStringList fields;
    const QString content = QString::fromLocal8Bit(file.readAll());
    file.close();
    const QStringList lines = content.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& line : lines) {
        if (fields.size() >= 6)
            break;
        if (line.isEmpty())
            continue;
        for (const QString& part : line.split(QLatin1Char(','))) {
            if (fields.size() >= 6)
                break;
            QString f = part;
            while (!f.isEmpty() && f.front() == QLatin1Char(' '))
                f.remove(0, 1);
            fields << f;
        }
    }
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

void frmQuantix::Edit_Menu_State() {
    const QString c = QApplication::clipboard()->text();
    bool number = false;
    {
        QString t = c.trimmed();
        t.remove(QLatin1Char(','));
        t.remove(QLatin1Char(' '));
        t.toDouble(&number);
        number = number && !t.isEmpty();
    }
    auto tail = [&c](QChar letter) {
        const int pos = c.indexOf(letter) + 1; // 0 when absent
        const int rest = int(c.size()) - pos;
        return rest >= 1 && rest <= 4;
    };
    mnuEditPaste->setEnabled(number || tail(QLatin1Char('E')) || tail(QLatin1Char('e')));
    const bool selection =
        txtInputNumber->selectedText().size() > 0 || txtOutput->selectedText().size() > 0;
    mnuEditCut->setEnabled(selection);
    mnuEditCopy->setEnabled(selection);
    mnuEditCopyOutput->setEnabled(!txtOutput->text().isEmpty());
}

} // namespace qx::converter
