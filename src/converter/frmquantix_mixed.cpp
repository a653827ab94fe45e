// Mixed units in the converter window ("feet and inches", "hours minutes and seconds"): with
// one as the input unit the input box takes its parts (engine/mixedentry.h) and the caption
// beside it names them; with one as the output unit the output box shows the result in its
// parts (engine/mixedoutput.h). The unit itself converts as its first part does: its row
// carries that part's factors, so the chain, the summary panel and the definitions need
// nothing of their own.

#include "converter/frmquantix.h"
#include "converter/storequantityunits.h"
#include "database/error.h"
#include "engine/mixedoutput.h"
#include "engine/names.h"
#include "engine/summary.h"
#include "platform/fittext.h"
#include "platform/problemmark.h"

#include <QLabel>
#include <QLineEdit>

namespace qx::converter {

namespace engine = qx::engine;

const engine::MixedEntryRules& frmQuantix::mixedRules(bool input) {
    static const engine::MixedEntryRules none;
    const engine::Unit& unit = input ? conversion_.input.unit : conversion_.output.unit;
    if (unit.plural.isEmpty() || !dbConversions)
        return none;
    if (!mixedUnits_) {
        try {
            mixedUnits_ = qx::db::readMixedUnits(*dbConversions);
        } catch (const qx::db::DbError&) {
            mixedUnits_.emplace(); // no parts known: every unit reads as one number
        }
        mixedRules_.clear();
    }
    const QString key = engine::unitKey(unit);
    const auto parts = mixedUnits_->constFind(key);
    if (parts == mixedUnits_->cend())
        return none;
    auto rules = mixedRules_.find(key);
    if (rules == mixedRules_.end()) {
        QList<engine::Unit> units;
        for (const QString& plural : parts->parts)
            if (const qx::db::StoredUnit* stored = unitStore_.unit(plural))
                units << stored->unit;
        if (units.size() != parts->parts.size())
            units.clear(); // a part gone: the unit reads as one number of its first part
        rules =
            mixedRules_.insert(key, engine::mixedEntryRules(units, StoreQuantityUnits(unitStore_)));
    }
    return *rules;
}

QString frmQuantix::unitCaption(bool input, const QString& units, const QString& captionText) {
    if (input && mixedRules(true).mixed())
        return engine::mixedCaption(mixedRules(true));
    return engine::degreeCaption(units, captionText);
}

QString frmQuantix::inputPartsCaption() {
    const engine::MixedEntryRules& rules = mixedRules(true);
    return rules.mixed() ? engine::mixedCaption(rules) : QString();
}

void frmQuantix::showMixedOutput(engine::OutputState& s) {
    mixedShownExact_.clear();
    const engine::MixedEntryRules& rules = mixedRules(false);
    if (!rules.mixed() || s.text.isEmpty())
        return;
    const engine::MixedOutput out =
        engine::mixedOutputText(s, rules.parts, StoreQuantityUnits(unitStore_));
    if (out.text.isEmpty()) {
        // Too large for parts: the value in the first part, as any unit shows it, with the
        // part's symbol ("1.20 e+20 ft").
        const engine::PartLabel label = engine::partLabel(rules.parts.first(), false);
        s.text += label.attached ? label.text : u' ' + label.text;
        return;
    }
    s.text = out.text;
    s.decimals = out.decimals;
    s.residual = out.residual;
    mixedShownExact_ = out.shownExact;
}

engine::PastedNumber frmQuantix::pasteRule(const QString& text) {
    const engine::MixedEntryRules& rules = mixedRules(true);
    if (rules.mixed())
        return engine::pasteIntoMixedInput(text, rules, StoreQuantityUnits(unitStore_));
    return engine::pasteIntoInput(text, QLocale());
}

bool frmQuantix::readMixedInput(QString* exactTyped) {
    const engine::MixedValue v = engine::readMixedValue(conversion_.inputText, mixedRules(true),
                                                        StoreQuantityUnits(unitStore_), QLocale());
    if (!v.ok()) {
        // The reader says what is wrong ("the minutes (75) must be below 60"): a longer text
        // than the label's own problems, wrapped and stepped down to fit.
        const QString problem = QStringLiteral("Problem!  ") + v.problem;
        lblError->setWordWrap(true);
        platform::setFittedText(
            lblError, lblError->text().isEmpty() ? problem : lblError->text() + u'\n' + problem,
            8.25);
        lblError->show();
        booConvertError = true;
        platform::markYellow(txtInputNumber);
        return false;
    }
    dblInputNumber = v.value;
    conversion_.textValue = v.value;
    *exactTyped = v.exact;
    return true;
}

} // namespace qx::converter
