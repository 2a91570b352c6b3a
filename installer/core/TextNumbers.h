// Numbers read from setting texts as the C library reads them on the 32-bit
// systems the installer runs on (long and unsigned long of 32 bits): leading
// white space skipped, an optional sign, digits up to the first non-digit,
// 0 when there is none. Out-of-range values are clamped as strtol and
// strtoul clamp them, never left undefined.
#pragma once

#include <cstdint>
#include <string_view>

namespace setup {

// strtoul: bases 2 to 36, or 0 for a C prefix ("0x", "0"); "0x" is also
// taken in base 16. A minus sign negates in unsigned arithmetic. Another
// base gives 0.
std::uint32_t readUnsigned(std::string_view text, int base);

// atol (and atoi): base 10.
std::int32_t readLong(std::string_view text);

}  // namespace setup
