// Font descriptions and the number readers on any bytes. The numbers must
// agree with the C library's strtoull read as a 32-bit strtoul.
#include "installer/core/FontDescription.h"
#include "installer/core/TextNumbers.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Skips the same leading white space as strtoull only to see the sign. strtoull negates a negative
// input, so the magnitude is recovered, capped at UINT32_MAX and negated in 32 bits: "-5" gives
// 4294967291.
std::uint32_t referenceUnsigned(const std::string& text, int base) {
    const char* start = text.c_str();
    while (*start == ' ' || (*start >= '\t' && *start <= '\r')) ++start;
    const bool negative = *start == '-';
    errno = 0;
    const unsigned long long value = std::strtoull(start, nullptr, base);
    if (errno == ERANGE) return UINT32_MAX;
    const unsigned long long magnitude = negative ? 0ull - value : value;
    if (magnitude > UINT32_MAX) return UINT32_MAX;
    return negative ? static_cast<std::uint32_t>(0u - static_cast<std::uint32_t>(magnitude))
                    : static_cast<std::uint32_t>(magnitude);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const setup::FontDescription font = setup::parseFontDescription(text);
    const std::size_t comma = text.find(',');
    // For any input the face must be the text before the first comma, or "Arial" without a comma,
    // and the character set and quality must stay 1 and 2.
    if (comma == std::string::npos ? font.face != "Arial" : font.face != text.substr(0, comma)) std::abort();
    if (font.charSet != 1 || font.quality != 2) std::abort();

    // strtoull stops at a zero byte, so the reference reads only the text before it while the
    // readers under test get all of it.
    const std::string cText = text.substr(0, text.find('\0'));
    for (const int base : {0, 10, 16}) {
        if (setup::readUnsigned(text, base) != referenceUnsigned(cText, base)) std::abort();
    }
    const std::int32_t number = setup::readLong(text);
    errno = 0;
    const long long wide = std::strtoll(cText.c_str(), nullptr, 10);
    // A value out of strtoll's range is not compared. Otherwise readLong must equal the value
    // clamped to 32 bits, so "3000000000" must read 2147483647.
    const long long clamped = errno == ERANGE ? wide : wide > INT32_MAX ? INT32_MAX : wide < INT32_MIN ? INT32_MIN : wide;
    if (errno != ERANGE && number != clamped) std::abort();
    return 0;
}
