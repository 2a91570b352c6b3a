// Folder records (the four folder sections): each makes its folder and the
// missing folders above it, recording every one it made.
#pragma once

#include "installer/logs/LogRecorder.h"
#include "installer/engine/records/RecordHandler.h"

namespace setup {

class FolderRecordHandler : public RecordHandler {
public:
    explicit FolderRecordHandler(LogRecorder& log) : log_(log) {}

    // The category of the folder entries from now on: application folders go
    // to "[APPDIR]", all others to "[APPFOLDERS]". Application at first.
    void setCategory(FileCategory category) noexcept { category_ = category; }

    void apply(const std::string& line) override;

private:
    LogRecorder& log_;
    FileCategory category_ = FileCategory::application;
};

}  // namespace setup
