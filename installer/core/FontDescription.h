// A font named in a setting: "face,height,weight,italic,underline,strike-out".
// Each field after the face is taken only when a comma follows it (the last
// needs none); at the first missing comma the rest keep their defaults.
// Fields are not trimmed; the numbers are read as atol and atoi read them,
// and the three flags are stored in a byte, as a LOGFONT holds them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace setup {

struct FontDescription {
    std::string face = "Arial";  // whole; the Win32 layer cuts it to the LOGFONT's 31 characters
    std::int32_t height = -12;
    std::int32_t weight = 400;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 1;  // DEFAULT_CHARSET
    std::uint8_t quality = 2;  // PROOF_QUALITY

    bool operator==(const FontDescription&) const = default;
};

FontDescription parseFontDescription(std::string_view value);

}  // namespace setup
