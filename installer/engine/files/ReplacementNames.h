// Names for files that make way at install time: the name an in-use file is
// renamed to so the new one can take its place, and the name a font file
// gets when its own is taken.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace setup {

using PathExists = std::function<bool(const std::string& path)>;

// The destination followed by a three-digit counter ("001" to "998"), the
// first that does not exist; none when all are taken.
std::optional<std::string> freeSwapName(std::string_view destination, const PathExists& exists);

// The destination itself when free; else "_" inserted before its last four
// characters (the extension of "face.ttf") until the name is free: face_.ttf,
// face__.ttf. The underscores never go before the file name's first
// character. None once the path no longer fits the path buffer.
std::optional<std::string> freeFontPath(std::string_view destination, const PathExists& exists);

}  // namespace setup
