// Whether an existing destination gives way to the file being installed: the
// replace mode of a file record over the two files' versions and last-write
// times.
#pragma once

#include <cstdint>
#include <optional>

namespace setup {

// What the mode does with a destination that already exists: install over it
// without looking (mode 0), compare the two files (modes 1 to 6), or keep it
// (any other mode; the record still counts as installed).
enum class ExistingFileRule { replace, compare, keep };
ExistingFileRule ruleForMode(int mode) noexcept;

// What is known of one file. The version is the fixed file version of its
// version resource, high double word in the upper half, so one comparison of
// the two numbers compares the high parts first. The time is the last-write
// time as a FILETIME count. Either is missing when it cannot be read.
struct FileFacts {
    std::optional<std::uint64_t> version;
    std::optional<std::uint64_t> lastWrite;
};

// The modes that look at versions (1, 2, 5, 6) and at times (3, 4, 5, 6), so
// that only what a mode needs is read.
bool modeComparesVersions(int mode) noexcept;
bool modeComparesTimes(int mode) noexcept;

// Mode 0: always. 1: both have a version and the new one is the same or
// newer; 2: newer. 3: both times known and the new one is the same or later;
// 4: later. 5: rule 1, or else rule 3; 6: rule 2, or else rule 4. Any other
// mode: never.
bool replacesExisting(int mode, const FileFacts& existing, const FileFacts& incoming) noexcept;

}  // namespace setup
