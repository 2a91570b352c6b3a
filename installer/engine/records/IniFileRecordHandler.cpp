/*
 * Writes one ini key per record and logs it under the system category as "file,section,key".
 */
#include "installer/engine/records/IniFileRecordHandler.h"

#include "installer/engine/records/RecordLayouts.h"

#include <windows.h>

namespace setup {

void IniFileRecordHandler::apply(const std::string& line) {
    const IniRecord record = parseIniRecord(line);
    if (record.file.empty()) return;
    // A failed write returns before logging, so setup.log lists only keys that were written.
    if (!::WritePrivateProfileStringA(record.section.c_str(), record.key.c_str(), record.value.c_str(),
                                      record.file.c_str()))
        return;
    log_.addEntry(FileCategory::system, LogKind::iniKey, record.file + ',' + record.section + ',' + record.key);
}

}  // namespace setup
