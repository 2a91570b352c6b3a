/*
 * Reads the font fields left to right, with nextField moving one shared cursor (the last comma
 * found) on to the next field; the first field with no closing comma ends parsing, and it and
 * every later field keep their defaults.
 */
#include "installer/core/FontDescription.h"

#include "installer/core/TextNumbers.h"

namespace setup {

FontDescription parseFontDescription(std::string_view value) {
    FontDescription font;
    std::size_t comma = value.find(',');
    if (comma == std::string_view::npos) return font;
    font.face = std::string(value.substr(0, comma));

    // The text of the next field, when a comma ends it.
    const auto nextField = [&](std::string_view& field) {
        const std::size_t start = comma + 1;
        const std::size_t end = value.find(',', start);
        if (end == std::string_view::npos) return false;
        field = value.substr(start, end - start);
        comma = end;
        return true;
    };
    std::string_view field;
    // Example: "Tahoma,-11,700" sets the height to -11, but no comma follows 700, so the weight
    // stays 400.
    if (!nextField(field)) return font;
    font.height = readLong(field);
    if (!nextField(field)) return font;
    font.weight = readLong(field);
    if (!nextField(field)) return font;
    font.italic = static_cast<std::uint8_t>(readLong(field));
    if (!nextField(field)) return font;
    font.underline = static_cast<std::uint8_t>(readLong(field));
    // Only the strike-out flag takes all the text after the fifth comma, with no closing comma
    // needed.
    font.strikeOut = static_cast<std::uint8_t>(readLong(value.substr(comma + 1)));
    return font;
}

}  // namespace setup
