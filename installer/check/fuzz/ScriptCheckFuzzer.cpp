// The whole checker over any script bytes: no crash, no hang. The same bytes
// also serve as every language file, so the language checks see them too.
#include "installer/check/ScriptChecker.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace setup::check;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckInput input;
    input.scriptText = text;
    input.readBeside = [&text](std::string_view name) -> std::optional<std::string> {
        if (name.empty() || name.front() == 'x') return std::nullopt;
        return text;
    };
    input.existsBeside = [](std::string_view name) { return name.size() % 2 == 0; };
    input.archive = std::vector<setup::ListedMember>{{"tool.exe", 40000}, {"Docs/readme.txt", 2000}};
    const auto findings = checkScript(input);
    for (const Finding& f : findings)
        if (f.line == 0 || f.code.empty() || f.text.empty()) __builtin_trap();
    return 0;
}
