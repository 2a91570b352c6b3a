// "FILE_TYPES": each record registers an extension and its type below
// HKEY_CLASSES_ROOT through the registry handler, whose log it writes to.
// A key that cannot be made ends the record silently.
#pragma once

#include "installer/engine/records/RecordHandler.h"
#include "installer/engine/records/RegistryRecordHandler.h"

namespace setup {

class FileTypeRecordHandler : public RecordHandler {
public:
    explicit FileTypeRecordHandler(RegistryRecordHandler& registry) : registry_(registry) {}

    void apply(const std::string& line) override { registry_.applyFileType(parseFileTypeRecord(line)); }

private:
    RegistryRecordHandler& registry_;
};

}  // namespace setup
