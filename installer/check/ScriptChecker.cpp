/*
 * Runs each check into one shared findings list, then drops what the script's directives silence
 * and sorts the rest by place.
 */
#include "installer/check/ScriptChecker.h"

#include "installer/check/CheckContext.h"
#include "installer/check/Suppressions.h"

namespace setup::check {

std::vector<Finding> checkScript(const CheckInput& input) {
    Findings findings;
    // Built before the checks run, so malformed directives land in the same findings.
    const Suppressions suppressions(input.scriptText, input.scriptLabel, findings);
    CheckContext context(input, findings);
    checkLineEnds(context);
    checkSettingsKeys(context);
    checkReferences(context);
    checkRecords(context);
    checkCdFiles(context);
    checkUninstallation(context);
    checkLanguageFiles(context);

    std::vector<Finding> kept = suppressions.apply(findings.all());
    sortByPlace(kept);
    return kept;
}

}  // namespace setup::check
