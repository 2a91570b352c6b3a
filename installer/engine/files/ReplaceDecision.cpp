#include "installer/engine/files/ReplaceDecision.h"

namespace setup {
namespace {

// Both values known, and the new one ahead of (or, when ties count, level
// with) the existing one.
bool ahead(const std::optional<std::uint64_t>& existing, const std::optional<std::uint64_t>& incoming,
           bool tieCounts) noexcept {
    if (!existing || !incoming) return false;
    return tieCounts ? *incoming >= *existing : *incoming > *existing;
}

}  // namespace

ExistingFileRule ruleForMode(int mode) noexcept {
    if (mode == 0) return ExistingFileRule::replace;
    if (mode >= 1 && mode <= 6) return ExistingFileRule::compare;
    return ExistingFileRule::keep;
}

bool modeComparesVersions(int mode) noexcept { return mode == 1 || mode == 2 || mode == 5 || mode == 6; }

bool modeComparesTimes(int mode) noexcept { return mode >= 3 && mode <= 6; }

bool replacesExisting(int mode, const FileFacts& existing, const FileFacts& incoming) noexcept {
    switch (ruleForMode(mode)) {
    case ExistingFileRule::replace: return true;
    case ExistingFileRule::keep: return false;
    case ExistingFileRule::compare: break;
    }
    // Modes 1, 3 and 5 let an equal version or time through; 2, 4 and 6 want
    // a strictly newer one.
    const bool tieCounts = mode % 2 == 1;
    if (modeComparesVersions(mode) && ahead(existing.version, incoming.version, tieCounts)) return true;
    return modeComparesTimes(mode) && ahead(existing.lastWrite, incoming.lastWrite, tieCounts);
}

}  // namespace setup
