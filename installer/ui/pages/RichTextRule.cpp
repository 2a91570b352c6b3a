/*
 * Decides rich text by the path's ending alone.
 */
#include "installer/ui/pages/RichTextRule.h"

namespace setup {

bool isRichTextPath(std::string_view path) noexcept { return path.size() > 4 && path.ends_with(".rtf"); }

}  // namespace setup
