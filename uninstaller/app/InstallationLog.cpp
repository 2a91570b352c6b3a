/*
 * Locates, reads and rewrites setup.log. The constructor classifies the file as missing, damaged
 * or sound and remembers its form, and rewrite writes text back in the code page and form in which
 * the file was read.
 */
#include "uninstaller/app/InstallationLog.h"

#include "installer/files/WinTextFileStore.h"
#include "installer/logs/SetupLog.h"
#include "uninstaller/app/AnsiText.h"
#include "uninstaller/app/ProgramPath.h"

#include <windows.h>

namespace uninstall {

std::wstring InstallationLog::besideProgram() {
    const std::wstring program = runningProgramPath();
    return program.substr(0, program.find_last_of(L'\\') + 1) + L"setup.log";
}

InstallationLog::InstallationLog(std::wstring path) : path_(std::move(path)) {
    if (::GetFileAttributesW(path_.c_str()) == INVALID_FILE_ATTRIBUTES) return;  // missing
    state_ = State::damaged;
    setup::WinTextFileStore store;
    std::optional<std::string> bytes = store.readWhole(win32::fromWide(path_, CP_ACP));
    if (!bytes) return;
    // Decided from the first raw byte alone and kept for rewrite; an empty file counts as plain.
    complemented_ = !bytes->empty() && static_cast<unsigned char>(bytes->front()) == 0xA4;
    log_ = readUninstallLog(utf8FromAnsi(setup::logTextOf(std::move(*bytes))));
    if (log_) state_ = State::sound;
}

bool InstallationLog::rewrite(const std::string& text) const {
    std::string bytes = ansiFromUtf8(text);
    if (complemented_) setup::complementLogBytes(bytes);
    setup::WinTextFileStore store;
    return store.replace(win32::fromWide(path_, CP_ACP), bytes);
}

}  // namespace uninstall
