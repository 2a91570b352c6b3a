// The licence or readme file shown in a page's rich edit box, streamed in
// block by block: rich text or plain text by the file's name.
#pragma once

#include <windows.h>

#include <string>

namespace setup {

// A file that cannot be opened or read leaves the box empty, unreported.
void streamFileInto(HWND richEdit, const std::string& path);

}  // namespace setup
