// SectionFile on any bytes: every section named in the text (and a few
// fixed names) is read line by line and key by key. Its lines must equal
// those of the plain walk from the header that the earlier-log reader does.
#include "installer/core/SectionFile.h"
#include "installer/logs/EarlierLogReader.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {

std::set<std::string> sectionNames(const std::string& text) {
    std::set<std::string> names = {"", "SETUP_INFO", "S"};
    for (std::size_t open = text.find('['); open != std::string::npos && names.size() < 64;
         open = text.find('[', open + 1)) {
        const std::size_t close = text.find(']', open + 1);
        if (close == std::string::npos) break;
        names.insert(text.substr(open + 1, close - open - 1));
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const setup::SectionFile file(text);
    for (const std::string& name : sectionNames(text)) {
        const std::size_t count = file.lineCount(name);
        const auto expected = setup::readLogSection(text, name);
        if (count != expected.size()) std::abort();
        for (std::size_t i = 0; i < count; ++i) {
            const auto raw = file.line(name, i, false);
            if (!raw || *raw != expected[i]) std::abort();
            const auto marked = file.line(name, i, true);
            if (!marked || *marked != setup::replaceMarkers(*raw)) std::abort();
            const std::size_t equals = raw->find('=');
            if (equals != std::string::npos && i < 32) {
                // The first line with this key gives the value (checked on
                // the first lines only, to keep each run short).
                const std::string key = setup::replaceMarkers(raw->substr(0, equals));
                std::string expectedValue;
                for (std::size_t j = 0; j <= i; ++j) {
                    const std::size_t at = expected[j].find('=');
                    if (at != std::string::npos && setup::replaceMarkers(expected[j].substr(0, at)) == key) {
                        expectedValue = setup::replaceMarkers(expected[j].substr(at + 1));
                        break;
                    }
                }
                if (file.readText(name, key, "default") != expectedValue) std::abort();
                file.readBool(name, key, true);
            }
        }
        if (file.line(name, count, true)) std::abort();
        file.readText(name, "Key", "default");
    }
    return 0;
}
