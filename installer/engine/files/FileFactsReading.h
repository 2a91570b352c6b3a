// Reading what the replace modes compare: a file's version and its last-write
// time.
#pragma once

#include "installer/engine/files/ReplaceDecision.h"

#include <string>

namespace setup {

// The fixed file version of the file's version resource, read as data: the
// file's code never runs (no module of it is loaded for execution). None when
// the file has no version resource or its fixed part lacks the signature.
std::optional<std::uint64_t> fileVersionOf(const std::string& path);

// The last-write time as a FILETIME count; none when it cannot be read.
std::optional<std::uint64_t> lastWriteTimeOf(const std::string& path);

// What the replace mode looks at, and only that.
FileFacts factsForMode(const std::string& path, int mode);

}  // namespace setup
