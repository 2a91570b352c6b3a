/*
 * Builds the text shown for a dialog line. It takes the log's line when there is a log and that
 * line is not empty, and otherwise the English default. It then turns the markers into breaks and
 * tabs and puts the argument in place of %1.
 */
#include "uninstaller/plan/DialogTexts.h"

#include <array>

namespace uninstall {
namespace {

// Indexed by the DialogLine value, so the order here must match the enum's numbering.
constexpr std::array<std::string_view, dialogLineCount> defaults = {
    "Uninstall",
    "Do you want to remove %1 and all of its components from your computer?",
    "&Uninstall",
    "Cancel",
    "Removing %1. Please wait...",
    "Removing:",
    "%1 was removed from your computer.",
    "Some parts of %1 were not removed; they are listed below.",
    "Items marked for removal will be removed when Windows restarts.",
    "The file %1 is in use. Close the program that uses it and click Retry, or click Ignore to leave it.",
    "&Retry",
    "&Ignore",
    "The installation log %1 was not found. Nothing was removed.",
    "The installation log %1 is damaged or was not written by this product's setup. Nothing was removed.",
    "Close",
};

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Searching resumes after the inserted text, so a replacement that contains the searched text
    // is not expanded again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string_view defaultDialogText(DialogLine line) { return defaults[static_cast<std::size_t>(line)]; }

std::string dialogText(const UninstallLog* log, DialogLine line, std::string_view argument) {
    std::string text;
    if (log) text = log->dialogLines[static_cast<std::size_t>(line)];
    if (text.empty()) text = defaultDialogText(line);
    replaceAll(text, "<br>", "\r\n");
    replaceAll(text, "<tab>", "\t");
    // %1 is replaced last, so an argument that happens to contain "<br>" or "<tab>" is shown as
    // typed.
    replaceAll(text, "%1", argument);
    return text;
}

}  // namespace uninstall
