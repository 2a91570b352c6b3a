// Font records ("FONT_FILES"): a TrueType font is installed unless Windows
// already lists its face, under a free file name, then registered in the
// fonts key, added to the fonts Windows has loaded and announced to every top-level window.
#pragma once

#include "installer/engine/files/FileRecordHandler.h"
#include "installer/engine/files/SystemFonts.h"
#include "installer/engine/records/RecordHandler.h"

namespace setup {

class FontRecordHandler : public RecordHandler {
public:
    explicit FontRecordHandler(FileRecordHandler& files, WindowsFamily family = runningWindowsFamily())
        : files_(files), fonts_(family) {}

    // The font entry ("path,face (TrueType)") is recorded unless flag 8 says
    // otherwise, also when the file could not be installed; a face Windows
    // lists already is neither installed nor recorded.
    void apply(const std::string& line) override;

private:
    FileRecordHandler& files_;
    SystemFonts fonts_;
};

}  // namespace setup
