// What each of the fifteen dialog lines of "[COMMON]" says. A line the log
// leaves empty falls back to the English text here. "%1" in a line stands
// for the product name, the item or the log, as the line says; "<br>" is a
// line break and "<tab>" a tab, as in the installer's own texts.
#pragma once

#include "uninstaller/plan/UninstallLog.h"

#include <string>
#include <string_view>

namespace uninstall {

enum class DialogLine {
    title = 0,            // caption of every window
    question = 1,         // the confirmation; %1 the product
    startButton = 2,      // starts the removal
    cancelButton = 3,     // leaves without removing anything
    progress = 4,         // above the bar while removing; %1 the product
    currentItem = 5,      // before the item being removed
    doneText = 6,         // end: everything is gone; %1 the product
    partlyText = 7,       // end: some items stay, listed below; %1 the product
    restartText = 8,      // end: items that go at the next start of Windows
    inUseQuestion = 9,    // a file in use; %1 the file
    retryButton = 10,
    ignoreButton = 11,
    logMissing = 12,      // error: no setup.log; %1 its path
    logDamaged = 13,      // error: a damaged or foreign setup.log; %1 its path
    closeButton = 14,     // ends the program on the last page
};

// The text of the line, with "%1" replaced by the argument and the markers
// turned into line breaks and tabs.
std::string dialogText(const UninstallLog* log, DialogLine line, std::string_view argument = {});

// The English text used when the log has none (or there is no log).
std::string_view defaultDialogText(DialogLine line);

}  // namespace uninstall
