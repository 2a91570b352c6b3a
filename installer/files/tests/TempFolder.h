// A fresh folder under the temporary folder for one test, removed with
// everything in it afterwards.
#pragma once

#include <windows.h>

#include <string>

namespace setup::testing {

// Deletes everything below the path depth first, then the folder itself. Failures are ignored, so
// whatever cannot be deleted stays behind.
inline void removeTree(const std::string& path) {
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            // The search also lists the folder itself and its parent, which must not be walked.
            if (name == "." || name == "..") continue;
            const std::string child = path + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                removeTree(child);
            else
                ::DeleteFileA(child.c_str());
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryA(path.c_str());
}

class TempFolder {
public:
    // The name joins the process id and a per-process serial, so folders made in one run differ
    // and test processes running at the same time do not collide. GetTempPathA's result already
    // ends in a backslash.
    TempFolder() {
        char base[MAX_PATH];
        ::GetTempPathA(MAX_PATH, base);
        static int serial = 0;
        path_ = std::string(base) + "nvtest-" + std::to_string(::GetCurrentProcessId()) + "-" +
                std::to_string(++serial);
        ::CreateDirectoryA(path_.c_str(), nullptr);
    }
    // A copy would remove the same tree a second time in its destructor.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { removeTree(path_); }

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

inline bool writeFile(const std::string& path, const std::string& bytes) {
    // No sharing and CREATE_ALWAYS: any old file is replaced, and the result is true only when
    // every byte was written.
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD moved = 0;
    const bool ok = ::WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &moved, nullptr) &&
                    moved == bytes.size();
    ::CloseHandle(h);
    return ok;
}

inline std::string readFile(const std::string& path) {
    // Sharing writing as well lets this read a file that another handle holds open for writing, as
    // long as that handle shares reading.
    HANDLE h = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    // A file that cannot be opened reads as "<missing>", unlike an empty file, which reads as an
    // empty string.
    if (h == INVALID_HANDLE_VALUE) return "<missing>";
    std::string bytes;
    char buffer[4096];
    DWORD moved = 0;
    while (::ReadFile(h, buffer, sizeof buffer, &moved, nullptr) && moved > 0) bytes.append(buffer, moved);
    ::CloseHandle(h);
    return bytes;
}

inline bool exists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace setup::testing
