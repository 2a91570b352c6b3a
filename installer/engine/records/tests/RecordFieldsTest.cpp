/*
 * These tests fix how a record line is cut into fields and how one field is read as text, as a
 * decimal or hexadecimal number, or as bytes. RecordFields splits at every comma and numbers the
 * fields from 1; raw returns a field as written, and decoded or decodeCommas turns each &comma;
 * marker into a comma. The number readers behave like atoi and strtoul but clamp on overflow.
 * readBinaryTokens reads each whitespace-separated token as hexadecimal and keeps its low byte.
 */
#include "installer/engine/records/RecordFields.h"

#include <gtest/gtest.h>

#include <limits>

namespace setup {
namespace {

using Fields = std::vector<std::string>;

// Collects fields 1 through count(), empty ones included, so a line with n commas gives n+1
// entries.
Fields allRaw(const RecordFields& fields) {
    Fields out;
    for (std::size_t n = 1; n <= fields.count(); ++n) out.push_back(fields.raw(n));
    return out;
}

TEST(RecordFieldsTest, SplitsAtEveryCommaWithoutQuotingOrTrimming) {
    using namespace std::string_literals;
    struct Case {
        std::string line;
        Fields fields;
    };
    // An empty line still yields one empty field, and spaces around a field are kept.
    const Case cases[] = {
        {"", {""}},
        {"key", {"key"}},
        {"a,b", {"a", "b"}},
        {"a,,c", {"a", "", "c"}},
        {" a , b ", {" a ", " b "}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"\"x,y\"", {"\"x", "y\""}},  // quotes do not protect a comma
        {"a&comma;b,c", {"a&comma;b", "c"}},  // decoding comes after the split
        {"a\0b,c"s, {"a"}},  // the line ends at its first zero byte
        {"s,%Desktop%\\Tool,C:\\App\\run.PIF", {"s", "%Desktop%\\Tool", "C:\\App\\run.PIF"}},
    };
    for (const auto& c : cases) EXPECT_EQ(allRaw(RecordFields(c.line)), c.fields) << c.line;
}

TEST(RecordFieldsTest, FieldsBeyondTheLineReadEmpty) {
    const RecordFields single("key");
    EXPECT_EQ(single.count(), 1u);
    EXPECT_EQ(single.raw(1), "key");
    // Field 0 and any number past count() read as empty strings, both raw and decoded.
    for (std::size_t n : {0u, 2u, 3u, 9u}) {
        EXPECT_EQ(single.raw(n), "") << n;
        EXPECT_EQ(single.decoded(n), "") << n;
    }
}

TEST(RecordFieldsTest, CommaMarkerIsDecodedOnlyOnRequest) {
    const RecordFields fields("value,HKCU,Software\\A&comma;B,Name,s,1&comma;2&comma;3");
    EXPECT_EQ(fields.count(), 6u);
    EXPECT_EQ(fields.raw(3), "Software\\A&comma;B");
    EXPECT_EQ(fields.decoded(3), "Software\\A,B");
    EXPECT_EQ(fields.decoded(6), "1,2,3");
}

TEST(RecordFieldsTest, DecodingReplacesEachMarkerOnce) {
    // Markers match exactly and case-sensitively, and the output is not scanned again. "&&comma;;"
    // gives "&,;" because only the inner marker matches, "&comma;comma;" gives ",comma;", and
    // "&amp;comma;" is left as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"&comma;", ","},
        {"&comma;&comma;", ",,"},
        {"a&comma;b&comma;", "a,b,"},
        {"&comma", "&comma"},
        {"&COMMA;", "&COMMA;"},
        {"&&comma;;", "&,;"},
        {"&comma;comma;", ",comma;"},
        {"&amp;comma;", "&amp;comma;"},
    };
    for (const auto& [field, decoded] : cases) EXPECT_EQ(decodeCommas(field), decoded) << field;
}

TEST(RecordFieldsTest, DecimalFieldsReadLikeAtoi) {
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    // Leading whitespace and one sign are skipped, and digits are read until the first non-digit.
    // "- 3" gives 0 because the space after the sign stops the read, "0x10" gives 0 at the x, and
    // values past the 32-bit range clamp to max or min.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"", 0},          {"0", 0},           {"12", 12},         {"  -7x", -7},  {"+3", 3},
        {"\t5", 5},       {" 1 2", 1},        {"abc", 0},         {"-", 0},       {"- 3", 0},
        {"2147483647", max}, {"2147483648", max}, {"99999999999", max}, {"-2147483648", min},
        {"-99999999999", min}, {"0x10", 0},
    };
    for (const auto& [field, value] : cases) EXPECT_EQ(readDecimalField(field), value) << field;
}

TEST(RecordFieldsTest, HexadecimalFieldsReadLikeStrtoulAndSaturate) {
    constexpr std::uint32_t max = 0xFFFFFFFF;
    // An optional 0x prefix is accepted after whitespace, and reading stops at the first non-hex
    // character. Values past 32 bits saturate to 0xFFFFFFFF. A minus sign negates modulo 2^32
    // ("-1" gives 0xFFFFFFFF, "-0x10" gives 0xFFFFFFF0), but "-100000000" overflows first and
    // stays at max.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"1f", 0x1F},         {"1F", 0x1F},        {"0x1f", 0x1F},     {"0X10", 0x10},
        {"  ff", 0xFF},       {"\t\r\n7", 7},      {"12 34", 0x12},    {"abcdefg", 0xABCDEF},
        {"", 0},              {"g", 0},            {"0x", 0},          {"0xg", 0},
        {" ", 0},             {"ffffffff", max},   {"100000000", max}, {"fffffffffffffffffff", max},
        {"0x00000000ff", 0xFF}, {"-1", max},       {"-0x10", 0xFFFFFFF0}, {"+a", 0xA},
        {"-100000000", max},
    };
    for (const auto& [field, value] : cases) EXPECT_EQ(readHexField(field), value) << field;
}

TEST(RecordFieldsTest, BinaryDataIsOneByteForEachToken) {
    using namespace std::string_literals;
    using Bytes = std::vector<std::uint8_t>;
    // Tokens are separated by spaces, tabs, CR and LF. "100" reads as 0x100 and keeps the low byte
    // 0x00, "ffffffffff" saturates to 0xFFFFFFFF and then keeps 0xFF, and "zz" reads as 0.
    const std::pair<std::string, Bytes> cases[] = {
        {"01 ff 100", {0x01, 0xFF, 0x00}},
        {"", {}},
        {" \t\r\n ", {}},
        {"1\t2\r\n3", {1, 2, 3}},
        {"  a  ", {0x0A}},
        {"zz 0x1ff", {0x00, 0xFF}},
        {"ffffffffff", {0xFF}},  // saturated, then its low byte
        {"12,34", {0x12}},       // a comma is no separator: one token
        {"-1 -2", {0xFF, 0xFE}},
        {"1\0 2"s, {0x01}},  // the data ends at a zero byte
    };
    for (const auto& [data, bytes] : cases) EXPECT_EQ(readBinaryTokens(data), bytes) << data;
}

}  // namespace
}  // namespace setup
