/*
 * Both searches try candidates in order against the caller's existence test and return the first
 * one it reports free.
 */
#include "installer/engine/files/ReplacementNames.h"

#include "installer/files/PathText.h"

#include <cstdio>

namespace setup {

std::optional<std::string> freeSwapName(std::string_view destination, const PathExists& exists) {
    for (int counter = 1; counter <= 998; ++counter) {
        char digits[8];
        // %03d pads to three digits: counter 7 gives "007", so "a.dll" becomes "a.dll007".
        std::snprintf(digits, sizeof digits, "%03d", counter);
        std::string candidate(destination);
        candidate += digits;
        if (!exists(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> freeFontPath(std::string_view destination, const PathExists& exists) {
    std::string path(destination);
    const std::size_t lastBackslash = path.rfind('\\');
    const std::size_t nameStart = lastBackslash == std::string::npos ? 0 : lastBackslash + 1;
    // Each turn makes the path one longer, so the path buffer ends the search.
    while (fitsPathBuffer(path)) {
        if (!exists(path)) return path;
        // For "C:\f\face.ttf" the underscore goes before ".ttf"; a name shorter than four
        // characters, such as "C:\f\ab", gets it at the name's start ("C:\f\_ab"), never inside
        // the folder part.
        const std::size_t at = path.size() >= nameStart + 4 ? path.size() - 4 : nameStart;
        path.insert(at, 1, '_');
    }
    return std::nullopt;
}

}  // namespace setup
