// The list of languages on any bytes: every name must be the text between
// two commas (cut to its limit), and the count must follow the rules for an
// empty list and a comma at the end.
#include "installer/core/LanguageList.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string list(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> expected(1);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] != ',')
            expected.back() += list[i];
        else if (i + 1 < list.size())
            expected.emplace_back();
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto name = setup::languageNameAt(list, i);
        if (!name || *name != expected[i].substr(0, setup::maxLanguageNameLength)) std::abort();
    }
    if (setup::languageNameAt(list, expected.size())) std::abort();
    return 0;
}
