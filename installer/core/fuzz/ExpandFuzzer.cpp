// %Name% expansion on any values: the input is a text, then name and value
// pairs, separated by zero bytes. The expansion must end within its limits
// and, whenever the plain step-by-step rescan ends within a few hundred
// steps, give the same text.
#include "installer/core/Expansion.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The rescan as written: replace, then look again from the same place.
std::optional<std::string> plainExpansion(std::string text, const Values& values) {
    std::size_t i = 0;
    for (int steps = 0; steps < 500 && text.size() < 10000; ++steps) {
        const std::size_t open = text.find('%', i);
        if (open == std::string::npos) return text;
        const std::size_t close = text.find('%', open + 1);
        if (close == std::string::npos) return text;
        const auto it = values.find(std::string_view(text).substr(open + 1, close - open - 1));
        if (it == values.end()) {
            i = open + 1;
            continue;
        }
        text.replace(open, close - open + 1, it->second);
    }
    return std::nullopt;  // did not end in time: no comparison
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(data[i]);
    }
    Values values;
    for (std::size_t i = 1; i + 1 < parts.size(); i += 2) values[parts[i]] = parts[i + 1];

    const std::string result = setup::expandReferences(parts[0], [&](std::string_view name) -> const std::string* {
        const auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    });
    if (result.size() > setup::maxExpandedLength && result.size() > parts[0].size()) std::abort();
    if (const auto plain = plainExpansion(parts[0], values); plain && *plain != result) std::abort();
    return 0;
}
