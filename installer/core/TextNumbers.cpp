/*
 * Converts setting texts to numbers with C-library rules. `parse` skips leading spaces, reads an
 * optional sign and the base prefix, then accumulates digits, clamping the magnitude just above
 * the 32-bit range and flagging overflow. `readUnsigned` and `readLong` then map that result into
 * their own ranges.
 */
#include "installer/core/TextNumbers.h"

#include <limits>

namespace setup {
namespace {

bool isCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Returns 99 for a non-digit, which is at least any allowed base, so the digit loop stops there.
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 99;
}

struct Parsed {
    std::uint64_t magnitude = 0;  // clamped just above 32 bits
    bool negative = false;
    bool overflow = false;
};

Parsed parse(std::string_view text, int base) {
    Parsed p;
    std::size_t i = 0;
    while (i < text.size() && isCSpace(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) p.negative = text[i++] == '-';
    const auto hexPrefix = [&] {
        // A prefix needs a hex digit after the "x": with base 0, "0xg" does not count as a prefix,
        // so it reads as octal, takes the 0 and stops at 'x', giving 0.
        return i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
               digitValue(text[i + 2]) < 16;
    };
    if (base == 0) {
        if (hexPrefix()) {
            base = 16;
            i += 2;
        } else if (i < text.size() && text[i] == '0') {
            base = 8;
        } else {
            base = 10;
        }
    } else if (base == 16 && hexPrefix()) {
        i += 2;
    }
    // An unsupported base yields a default `Parsed`, that is 0.
    if (base < 2 || base > 36) return {};
    // 2^33 exceeds both 32-bit ranges, so a clamped value still reads as out of range. Multiplying
    // it by 36 and adding 35 stays far inside 64 bits.
    constexpr std::uint64_t limit = std::uint64_t{1} << 33;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i]);
        if (d >= base) break;
        p.magnitude = p.magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        if (p.magnitude > limit) {
            p.magnitude = limit;
            p.overflow = true;
        }
    }
    return p;
}

}  // namespace

std::uint32_t readUnsigned(std::string_view text, int base) {
    const Parsed p = parse(text, base);
    if (p.overflow || p.magnitude > std::numeric_limits<std::uint32_t>::max())
        return std::numeric_limits<std::uint32_t>::max();
    const auto value = static_cast<std::uint32_t>(p.magnitude);
    // For example "-1" gives 0 - 1 = 4294967295, as `strtoul` does.
    return p.negative ? static_cast<std::uint32_t>(0u - value) : value;
}

std::int32_t readLong(std::string_view text) {
    const Parsed p = parse(text, 10);
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    const auto magnitude = static_cast<std::int64_t>(p.magnitude);
    // A clamped magnitude of 2^33 still lands outside both limits. For example "-2147483649" gives
    // a value below `min` and returns `INT32_MIN`.
    const std::int64_t value = p.negative ? -magnitude : magnitude;
    if (value > max) return static_cast<std::int32_t>(max);
    if (value < min) return static_cast<std::int32_t>(min);
    return static_cast<std::int32_t>(value);
}

}  // namespace setup
