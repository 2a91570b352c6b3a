// The texts pages read back from their controls, in the ANSI code page.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

namespace setup {

// The most characters a page takes from an edit box.
inline constexpr std::size_t pageTextLimit = 511;

// The box's text, cut at pageTextLimit characters.
std::string editText(HWND edit);

// The selected item's text; none without a selection.
std::optional<std::string> selectedListText(HWND list);

}  // namespace setup
