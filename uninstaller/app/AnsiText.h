// The log's ANSI text and the plan's UTF-8 text, one into the other through
// UTF-16. The plan works on UTF-8 so that no byte of a Chinese character (in
// GBK a second byte may be a backslash or a bracket) is taken for a separator.
#pragma once

#include "common/win32/WideText.h"

#include <string>
#include <string_view>

namespace uninstall {

inline std::string utf8FromAnsi(std::string_view ansi) { return win32::fromWide(win32::toWide(ansi, CP_ACP)); }
inline std::string ansiFromUtf8(std::string_view utf8) { return win32::fromWide(win32::toWide(utf8), CP_ACP); }
inline std::wstring wide(std::string_view utf8) { return win32::toWide(utf8); }
inline std::string utf8(std::wstring_view text) { return win32::fromWide(text); }

}  // namespace uninstall
