/*
 * Reads control texts back through the ANSI window messages into std::string.
 */
#include "installer/ui/pages/ControlText.h"

#include <vector>

namespace setup {

std::string editText(HWND edit) {
    // One more than the limit for the null; GetWindowTextA truncates a longer text.
    char text[pageTextLimit + 1] = "";
    ::GetWindowTextA(edit, text, sizeof text);
    return text;
}

std::optional<std::string> selectedListText(HWND list) {
    const LRESULT selected = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR) return std::nullopt;
    const LRESULT length = ::SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0);
    if (length == LB_ERR) return std::nullopt;
    // The length excludes the terminating null, hence the one extra.
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text.data()));
    return std::string(text.data());
}

}  // namespace setup
