#include "installer/engine/files/FontRecordHandler.h"

#include "installer/engine/files/ReplacementNames.h"
#include "installer/files/WinFile.h"
#include "installer/engine/records/RecordLayouts.h"

namespace setup {

void FontRecordHandler::apply(const std::string& line) {
    const auto record = parseFontRecord(line);
    if (!record) return;
    const std::string valueName = SystemFonts::valueNameOf(record->faceName);
    if (fonts_.lists(valueName)) return;

    // A taken name is never written over, nor recorded (the uninstaller would
    // remove a file that is not ours): without a free name nothing happens.
    const auto destination = freeFontPath(record->file.destination, fileExists);
    if (!destination) return;
    const FileRecord& file = record->file;
    if (files_.installer().installUnconditionally(file.source, *destination, file.installFlags).installed)
        fonts_.add(valueName, *destination);
    // Fonts have a section of their own, whatever the category.
    if (!file.has(notRecordedInLog))
        files_.log().addEntry(FileCategory::application, LogKind::font, *destination + "," + valueName);
}

}  // namespace setup
