// The keys a file-type record creates below HKEY_CLASSES_ROOT, in order,
// each with its default string value and the registry-key entries of
// setup.log it adds: the extension, the type, its shell\open\command (the
// parents logged first) and, with an icon file, its DefaultIcon.
#pragma once

#include "installer/engine/records/RecordLayouts.h"

#include <string>
#include <vector>

namespace setup {

struct FileTypeKey {
    std::string path;          // below HKEY_CLASSES_ROOT
    std::string defaultValue;  // the key's unnamed string value
    std::vector<std::string> entries;  // "HKCR,..." once the key is made
};

std::vector<FileTypeKey> fileTypeKeys(const FileTypeRecord& record);

}  // namespace setup
