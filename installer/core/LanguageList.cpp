/*
 * Steps over index commas, then takes the text up to the next comma or to the end, cut to the
 * length limit. Example: in "en,de," index 1 gives "de", and index 2 gives nothing.
 */
#include "installer/core/LanguageList.h"

namespace setup {

std::optional<std::string> languageNameAt(std::string_view list, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t comma = list.find(',', start);
        // A name starts only after a comma that something follows.
        if (comma == std::string_view::npos || comma + 1 == list.size()) return std::nullopt;
        start = comma + 1;
    }
    const std::size_t end = list.find(',', start);
    std::string_view name = list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    return std::string(name.substr(0, maxLanguageNameLength));
}

}  // namespace setup
