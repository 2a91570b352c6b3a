// Whether the licence or readme file is streamed in as rich text.
#pragma once

#include <string_view>

namespace setup {

// Rich text for a path longer than 4 characters ending exactly in ".rtf";
// the test is case-sensitive, so "Licence.RTF" shows as plain text.
bool isRichTextPath(std::string_view path) noexcept;

}  // namespace setup
