// "INI_FILES": one key of one section of an ini file per record, written
// with the system's profile call. The fields are taken as written ("&comma;"
// stays); a record without a file does nothing and a failed write is silent,
// so it reports nothing to error.log.
#pragma once

#include "installer/logs/LogRecorder.h"
#include "installer/engine/records/RecordHandler.h"

namespace setup {

class IniFileRecordHandler : public RecordHandler {
public:
    explicit IniFileRecordHandler(LogRecorder& log) : log_(log) {}

    void apply(const std::string& line) override;

private:
    LogRecorder& log_;
};

}  // namespace setup
