/*
 * Opens a file for reading and streams it into a rich edit control through EM_STREAMIN, as rich
 * text or plain text by the path's ending.
 */
#include "installer/ui/pages/RichEditFile.h"

#include "common/win32/Handles.h"
#include "installer/ui/pages/RichTextRule.h"

#include <richedit.h>

namespace setup {
namespace {

// The next block of the size the control asks for; 0 bytes ends the stream.
DWORD CALLBACK readBlock(DWORD_PTR file, LPBYTE buffer, LONG wanted, LONG* read) {
    DWORD got = 0;
    // A failed read is reported as 0 bytes, which ends the stream; the return of 0 tells the
    // control no error occurred.
    if (!::ReadFile(reinterpret_cast<HANDLE>(file), buffer, static_cast<DWORD>(wanted), &got, nullptr)) got = 0;
    *read = static_cast<LONG>(got);
    return 0;
}

}  // namespace

void streamFileInto(HWND richEdit, const std::string& path) {
    // Without a path nothing is streamed.
    if (path.empty()) return;
    const win32::UniqueFileHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return;
    EDITSTREAM stream{};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(file.get());
    stream.pfnCallback = readBlock;
    ::SendMessageA(richEdit, EM_STREAMIN, isRichTextPath(path) ? SF_RTF : SF_TEXT, reinterpret_cast<LPARAM>(&stream));
}

}  // namespace setup
