// "REGISTRY_ENTRIES": key and value records against the registry, and the
// file-type operation the file-type records use. Created keys and written
// values go to setup.log; problems become error.log lines.
#pragma once

#include "installer/logs/LogRecorder.h"
#include "installer/engine/records/RecordHandler.h"
#include "installer/engine/records/RecordLayouts.h"
#include "installer/engine/records/RegistryRecordRules.h"

#include <string>

namespace setup {

class RegistryRecordHandler : public RecordHandler {
public:
    // Starts logging only the keys its records create.
    RegistryRecordHandler(LogRecorder& log, ErrorRecorder& errors);

    void apply(const std::string& line) override;

    // The keys of a file type below HKEY_CLASSES_ROOT, each logged whether it
    // existed or not. Stops silently at the first key that cannot be made.
    void applyFileType(const FileTypeRecord& record);

    // The uninstall registration logs every key record (always); the
    // script's records only the keys they create.
    void setKeyLogging(KeyLogging mode) noexcept { keyLogging_ = mode; }
    KeyLogging keyLogging() const noexcept { return keyLogging_; }

private:
    void applyKey(const RegistryRecord& record);
    void applyValue(const RegistryRecord& record);
    void addKeyEntry(const std::string& text);

    LogRecorder& log_;
    ErrorRecorder& errors_;
    KeyLogging keyLogging_ = KeyLogging::createdOnly;
};

}  // namespace setup
