/*
 * Splits a record line into comma-separated fields and lets callers read field n raw or with
 * "&comma;" decoded, plus decimal, hex and binary values. expandedRecordLine has to run before the
 * split, so that expanded values carry substitutedComma in place of their commas.
 */
#include "installer/engine/records/RecordFields.h"

#include "installer/core/SetupSettings.h"
#include "installer/core/TextNumbers.h"

#include <algorithm>

namespace setup {

RecordFields::RecordFields(std::string_view line) {
    // find gives npos when there is no zero byte, and substr then keeps the whole line.
    line = line.substr(0, line.find('\0'));
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) break;
        fields_.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    // The text after the last comma is one more field, so "a,,b" gives "a", "" and "b", and an
    // empty line gives one empty field.
    fields_.emplace_back(line.substr(start));
    // Commas are restored only after the split, so a value's comma never counts as a separator.
    for (std::string& field : fields_) std::replace(field.begin(), field.end(), substitutedComma, ',');
}

std::string expandedRecordLine(SetupSettings& settings, std::string_view line) {
    return settings.expanded(line, substitutedComma);
}

std::string RecordFields::raw(std::size_t n) const {
    // Field numbers start at 1. Both 0 and numbers past the end give empty text, which the number
    // readers read as 0.
    if (n == 0 || n > fields_.size()) return {};
    return fields_[n - 1];
}

std::string RecordFields::decoded(std::size_t n) const { return decodeCommas(raw(n)); }

std::string decodeCommas(std::string_view field) {
    constexpr std::string_view marker = "&comma;";
    std::string out;
    out.reserve(field.size());
    std::size_t start = 0;
    // Scanning resumes after each marker, so "&comma;comma;" yields ",comma;" and not two commas.
    for (std::size_t at; (at = field.find(marker, start)) != std::string_view::npos; start = at + marker.size()) {
        out.append(field.substr(start, at - start));
        out += ',';
    }
    out.append(field.substr(start));
    return out;
}

std::int32_t readDecimalField(std::string_view field) { return readLong(field); }

std::uint32_t readHexField(std::string_view field) { return readUnsigned(field, 16); }

std::vector<std::uint8_t> readBinaryTokens(std::string_view data) {
    constexpr std::string_view separators = " \t\r\n";
    data = data.substr(0, data.find('\0'));
    std::vector<std::uint8_t> bytes;
    std::size_t start = data.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = data.find_first_of(separators, start);
        // Only the low byte is kept: token "1FF" reads as 0x1FF and stores 0xFF.
        bytes.push_back(static_cast<std::uint8_t>(readHexField(data.substr(start, end - start)) & 0xFF));
        // An end of npos means the token ran to the end of the data.
        if (end == std::string_view::npos) break;
        start = data.find_first_not_of(separators, end);
    }
    return bytes;
}

}  // namespace setup
