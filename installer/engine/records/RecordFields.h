// The fields of a record line of Setup.ini and the readers of their numbers.
// A line splits at every comma: no quoting, no trimming, blanks belong to the
// fields. "&comma;" stands for a comma only in the fields a record kind
// decodes, and is turned into one after the split.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

class SetupSettings;

// A value expanded into a record line may hold commas (a folder such as
// "C:\Program Files\Acme, Ltd"). They reach the splitter as this byte, which
// no ANSI text uses, so that a value never adds a field, and every field
// reads it back as a comma, decoded or not.
inline constexpr char substitutedComma = '\x01';

// The line with its %Name% references expanded, the commas of the values
// carried as substitutedComma.
std::string expandedRecordLine(SetupSettings& settings, std::string_view line);

class RecordFields {
public:
    // The line ends at its first zero byte, as the C text it is everywhere
    // else (registry, shell and profile calls all stop there). A
    // substitutedComma is a comma inside its field.
    explicit RecordFields(std::string_view line);

    // Fields in the line: one more than its commas (a line without any is
    // one field, also when empty).
    std::size_t count() const noexcept { return fields_.size(); }

    // Field n, counted from 1, as written; empty beyond the end of the line.
    std::string raw(std::size_t n) const;
    // The same with every "&comma;" turned into ",".
    std::string decoded(std::size_t n) const;

private:
    std::vector<std::string> fields_;
};

// Every "&comma;" replaced by ",", scanning left to right.
std::string decodeCommas(std::string_view field);

// atoi on the 32-bit systems: optional blanks and sign, digits up to the
// first other character; empty or non-numeric is 0; clamped to 32 bits.
std::int32_t readDecimalField(std::string_view field);

// strtoul in base 16: optional blanks, sign and "0x", hexadecimal digits up
// to the first other character; no digits is 0; saturates at 0xFFFFFFFF.
std::uint32_t readHexField(std::string_view field);

// Binary registry data: tokens separated by blanks, tabs, carriage returns
// and line feeds, each read as readHexField does, its low 8 bits one byte.
// Separators only give no bytes. The data ends at a zero byte.
std::vector<std::uint8_t> readBinaryTokens(std::string_view data);

}  // namespace setup
