// Record lines of any bytes: the field splitter, the "&comma;" decoding and
// the number and binary readers must agree with plain reference versions
// written straight from the rules (and the C library's strtoll and
// strtoull), and every layout and rule must take the line without fault.
#include "installer/engine/records/FileTypeKeys.h"
#include "installer/engine/records/RecordFields.h"
#include "installer/engine/records/RecordLayouts.h"
#include "installer/engine/records/RegistryRecordRules.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The line as a C text, cut at every comma; a comma that came with an
// expanded value stays in its field.
std::vector<std::string> referenceSplit(const std::string& line) {
    // Starting with one field means an empty line gives one empty field; "a,,b" gives "a", "",
    // "b". A zero byte ends the line, as in a C text.
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == '\0') break;
        if (c == ',')
            fields.emplace_back();
        else if (c == setup::substitutedComma)
            fields.back() += ',';
        else
            fields.back() += c;
    }
    return fields;
}

// Replaces each complete "&comma;" from left to right: "&comma;&comma" gives ",&comma". A partial
// match at the end is copied unchanged.
std::string referenceDecode(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size();) {
        if (field.compare(i, 7, "&comma;") == 0) {
            out += ',';
            i += 7;
        } else {
            out += field[i++];
        }
    }
    return out;
}

// The same set as C's isspace in the C locale: space, tab, newline, vertical tab, form feed and
// carriage return.
bool isCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::int32_t referenceDecimal(const std::string& text) {
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // Clamps to 32 bits, so "99999999999" gives INT32_MAX.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

// strtoul of a 32-bit system, from the 64-bit strtoull.
std::uint32_t referenceHex(const std::string& text) {
    const char* start = text.c_str();
    while (isCSpace(*start)) ++start;
    const bool negative = *start == '-';
    errno = 0;
    const unsigned long long value = std::strtoull(start, nullptr, 16);
    if (errno == ERANGE) return UINT32_MAX;
    // For a text with a minus sign, strtoull returns the negated value, so subtracting it from
    // zero gives back the magnitude. "-1" has magnitude 1 and ends as 0xFFFFFFFF. "-100000000"
    // exceeds 32 bits and gives UINT32_MAX.
    const unsigned long long magnitude = negative ? 0ull - value : value;
    if (magnitude > UINT32_MAX) return UINT32_MAX;
    return negative ? 0u - static_cast<std::uint32_t>(magnitude) : static_cast<std::uint32_t>(magnitude);
}

// Tokens end at a space, tab, CR or LF, and runs of these make no empty tokens. Each token is read
// as hex and keeps its low byte, so "1ff 2" gives ff 02.
std::vector<std::uint8_t> referenceBinary(const std::string& data) {
    std::vector<std::uint8_t> bytes;
    std::string token;
    const auto flush = [&] {
        if (!token.empty()) bytes.push_back(static_cast<std::uint8_t>(referenceHex(token)));
        token.clear();
    };
    for (const char c : data) {
        if (c == '\0') break;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            flush();
        else
            token += c;
    }
    flush();
    return bytes;
}

void check(bool condition) {
    // Aborting is how the fuzzer is told the check failed.
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    const setup::RecordFields fields(line);
    const std::vector<std::string> expected = referenceSplit(line);
    check(fields.count() == expected.size());
    // The loop runs one index past the last field, which must read as empty in raw, decoded and
    // every reader.
    for (std::size_t n = 1; n <= expected.size() + 1; ++n) {
        const std::string field = n <= expected.size() ? expected[n - 1] : std::string();
        check(fields.raw(n) == field);
        check(fields.decoded(n) == referenceDecode(field));
        check(setup::readDecimalField(field) == referenceDecimal(field));
        check(setup::readHexField(field) == referenceHex(field));
        check(setup::readBinaryTokens(field) == referenceBinary(field));
    }
    // The readers also end at a zero byte inside a text.
    check(setup::readBinaryTokens(line) == referenceBinary(line));
    // line.c_str() makes a copy cut at the first zero byte, which the reader given the full line
    // must match.
    check(setup::readHexField(line) == referenceHex(line.c_str()));
    check(setup::readDecimalField(line) == referenceDecimal(line.c_str()));

    const auto registry = setup::parseRegistryRecord(line);
    const auto plan = setup::planRegistryValue(registry);
    // Only a planned write with data has bytes: a string is the data plus its terminator, and a
    // dword is always 4 bytes.
    if (plan.outcome == setup::RegistryValuePlan::Outcome::write && !registry.data.empty()) {
        if (plan.type == setup::RegistryValueType::binary) check(plan.bytes == referenceBinary(registry.data));
        if (plan.type == setup::RegistryValueType::string) check(plan.bytes.size() == registry.data.size() + 1);
        if (plan.type == setup::RegistryValueType::dword) check(plan.bytes.size() == 4);
    }
    const auto keys = setup::fileTypeKeys(setup::parseFileTypeRecord(line));
    // Any line, even an empty one, yields three or four file-type keys.
    check(keys.size() == 3 || keys.size() == 4);
    const auto shortcut = setup::parseShortcutRecord(line);
    const std::string_view extension = setup::shellLinkExtension(shortcut.target);
    check(extension == ".lnk" || extension == ".pif");
    setup::parseIniRecord(line);
    // File and font records need at least three fields. expected[0] always exists, because the
    // split starts with one field.
    check(setup::parseFileRecord(line).has_value() == (expected.size() >= 3));
    check(setup::parseFontRecord(line).has_value() == (expected.size() >= 3));
    check(setup::parseFolderRecord(line).path == referenceDecode(expected[0]));
    return 0;
}
