// What the file installation tests under Wine share: recorders for the
// progress, the log and the in-use question; archives made by Info-ZIP zip
// (a Linux program, which Wine starts for us); a process of the tests that
// holds a file open; file times; the moves Windows keeps for its next start.
#pragma once

#include "common/win32/Handles.h"
#include "common/win32/WideText.h"
#include "installer/engine/files/InUseQuestion.h"
#include "installer/files/tests/TempFolder.h"
#include "installer/logs/tests/Recorders.h"
#include "installer/engine/progress/InstallProgress.h"
#include "testsupport/GuiTest.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace setup::testing {

class RecordingProgress : public InstallProgress {
public:
    void setOverallRange(std::uint32_t, std::uint32_t) override {}
    void stepOverall() override {}
    void setSectionRange(std::uint32_t total, std::uint32_t step) override {
        sectionRanges.emplace_back(total, step);
        sectionSteps = 0;
    }
    void stepSection() override { ++sectionSteps; }
    void setStatus(std::string_view text) override { statuses.emplace_back(text); }
    void hide() override {}
    void finished() override {}
    void stopped() override {}

    std::vector<std::pair<std::uint32_t, std::uint32_t>> sectionRanges;
    int sectionSteps = 0;  // since the last range
    std::vector<std::string> statuses;
};

// Answers from a script; before each answer its action runs (to let a
// holder go, say). Asking beyond the script fails the test and cancels.
class ScriptedQuestion : public InUseQuestion {
public:
    struct Turn {
        InUseAnswer answer;
        std::function<void()> before;
    };
    InUseAnswer ask(const std::string& fileInUse) override {
        asked.push_back(fileInUse);
        if (script.empty()) {
            ADD_FAILURE() << "asked about " << fileInUse << " beyond the script";
            return InUseAnswer::cancel;
        }
        Turn turn = script.front();
        script.pop_front();
        if (turn.before) turn.before();
        return turn.answer;
    }
    std::deque<Turn> script;
    std::vector<std::string> asked;
};

inline std::string programFolder() {
    char path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string own(path, length);
    return own.substr(0, own.rfind('\\'));
}

// Runs a shell command line in the folder through Wine's start of Linux
// programs. Wine gives no handle to wait on for those, so the script leaves
// its exit status in a file that is waited for.
inline int runShell(const std::string& folder, const std::string& script) {
    const std::string status = folder + "\\.shell-status";
    ::DeleteFileA(status.c_str());
    std::string command = "/bin/sh -c \"" + script + "; echo $? > .shell-status.part && mv .shell-status.part .shell-status\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                          &started))
        return -1;
    if (started.hProcess) ::CloseHandle(started.hProcess);
    if (started.hThread) ::CloseHandle(started.hThread);
    if (!testsupport::waitFor([&] { return exists(status); }, std::chrono::seconds(60))) return -2;
    const int code = std::atoi(readFile(status).c_str());
    ::DeleteFileA(status.c_str());
    return code;
}

// Info-ZIP zip in the folder: "zip -q -X <options> <archive> <members>",
// names relative to the folder.
inline std::string makeArchive(const std::string& folder, const std::string& archive, const std::string& members,
                               const std::string& options = "") {
    EXPECT_EQ(runShell(folder, "zip -q -X " + options + " " + archive + " " + members), 0) << members;
    return folder + "\\" + archive;
}

// A FILETIME from a local wall-clock time, as Windows would stamp it.
inline FILETIME utcOfLocal(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second) {
    SYSTEMTIME local{};
    local.wYear = year;
    local.wMonth = month;
    local.wDay = day;
    local.wHour = hour;
    local.wMinute = minute;
    local.wSecond = second;
    FILETIME localTime{}, utc{};
    ::SystemTimeToFileTime(&local, &localTime);
    ::LocalFileTimeToFileTime(&localTime, &utc);
    return utc;
}

inline bool setLastWriteTime(const std::string& path, const FILETIME& time) {
    win32::UniqueFileHandle file(::CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file && ::SetFileTime(file.get(), nullptr, nullptr, &time);
}

inline std::uint64_t asNumber(const FILETIME& time) {
    return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

inline bool copyFile(const std::string& from, const std::string& to) {
    return ::CopyFileA(from.c_str(), to.c_str(), FALSE);
}

// Another process of the tests holds the file open with the share bits given
// until released or destroyed.
class FileHolder {
public:
    FileHolder(const std::string& path, DWORD shareBits) {
        static int serial = 0;
        const std::string prefix = "norvane-holder-" + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(++serial);
        held_.reset(::CreateEventA(nullptr, TRUE, FALSE, (prefix + "-held").c_str()));
        release_.reset(::CreateEventA(nullptr, TRUE, FALSE, (prefix + "-release").c_str()));
        const std::string exe = programFolder() + "\\FileHolder.exe";
        process_ = std::make_unique<testsupport::ChildProcess>(
            win32::toWide(exe, CP_ACP), win32::toWide("\"" + path + "\" " + std::to_string(shareBits) + " " + prefix, CP_ACP));
        HANDLE both[] = {held_.get(), process_->handle()};
        holding_ = process_->started() && ::WaitForMultipleObjects(2, both, FALSE, 20000) == WAIT_OBJECT_0;
    }
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;
    ~FileHolder() { release(); }

    bool holding() const { return holding_; }
    // Lets the file go and waits for the holder to end.
    void release() {
        if (!process_) return;
        ::SetEvent(release_.get());
        process_->waitForExit();
        process_.reset();
        holding_ = false;
    }

private:
    win32::UniqueKernelHandle held_, release_;
    std::unique_ptr<testsupport::ChildProcess> process_;
    bool holding_ = false;
};

// As a program being run holds its image: others may read it and move it
// aside, but not write it.
inline constexpr DWORD shareLikeARunningImage = FILE_SHARE_READ | FILE_SHARE_DELETE;

// TMP and TEMP point at the folder while this lives, so temporary copies can
// be found.
class TemporaryFolderOverride {
public:
    explicit TemporaryFolderOverride(const std::string& folder) {
        ::CreateDirectoryA(folder.c_str(), nullptr);
        for (const char* name : {"TMP", "TEMP"}) {
            char value[MAX_PATH] = {};
            const DWORD length = ::GetEnvironmentVariableA(name, value, MAX_PATH);
            saved_.emplace_back(name, length ? std::string(value, length) : std::string());
            ::SetEnvironmentVariableA(name, folder.c_str());
        }
    }
    TemporaryFolderOverride(const TemporaryFolderOverride&) = delete;
    TemporaryFolderOverride& operator=(const TemporaryFolderOverride&) = delete;
    ~TemporaryFolderOverride() {
        for (const auto& [name, value] : saved_) ::SetEnvironmentVariableA(name.c_str(), value.empty() ? nullptr : value.c_str());
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

// The files of a folder whose names start with the prefix.
inline std::vector<std::string> filesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "\\" + prefix + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.emplace_back(found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

// The moves Windows NT carries out at its next start, as (source, target)
// pairs of the list Windows keeps for it; a target "" deletes, a target that
// starts with "!" may replace an existing file.
inline const char pendingMovesKey[] = "System\\CurrentControlSet\\Control\\Session Manager";

inline std::vector<std::pair<std::string, std::string>> pendingMoves() {
    std::vector<std::pair<std::string, std::string>> moves;
    win32::UniqueRegKey key;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, pendingMovesKey, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS)
        return moves;
    DWORD size = 0;
    if (::RegQueryValueExA(key.get(), "PendingFileRenameOperations", nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return moves;
    std::string data(size, '\0');
    if (::RegQueryValueExA(key.get(), "PendingFileRenameOperations", nullptr, nullptr,
                           reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS)
        return moves;
    data.resize(size);
    std::vector<std::string> strings;
    for (std::size_t at = 0; at < data.size();) {
        const std::size_t end = data.find('\0', at);
        const std::size_t stop = end == std::string::npos ? data.size() : end;
        strings.push_back(data.substr(at, stop - at));
        at = stop + 1;
    }
    for (std::size_t i = 0; i + 1 < strings.size(); i += 2) {
        if (strings[i].empty()) break;
        moves.emplace_back(strings[i], strings[i + 1]);
    }
    return moves;
}

// The form of a path in that list: "\??\" before it.
inline std::string ntPath(const std::string& path) { return "\\??\\" + path; }

inline bool anyPendingMoveFrom(const std::string& folder) {
    for (const auto& move : pendingMoves())
        if (move.first.find(folder) != std::string::npos) return true;
    return false;
}

// Removes the moves whose source lies in the folder, so that no test leaves
// work for the prefix's next start.
inline void forgetPendingMovesFrom(const std::string& folder) {
    const auto moves = pendingMoves();
    std::string kept;
    for (const auto& [source, target] : moves) {
        if (source.find(folder) != std::string::npos) continue;
        kept += source + '\0' + target + '\0';
    }
    win32::UniqueRegKey key;
    if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, pendingMovesKey, 0, KEY_SET_VALUE, key.put()) != ERROR_SUCCESS) return;
    if (kept.empty()) {
        ::RegDeleteValueA(key.get(), "PendingFileRenameOperations");
        return;
    }
    kept += '\0';
    ::RegSetValueExA(key.get(), "PendingFileRenameOperations", 0, REG_MULTI_SZ,
                     reinterpret_cast<const BYTE*>(kept.data()), static_cast<DWORD>(kept.size()));
}

}  // namespace setup::testing
