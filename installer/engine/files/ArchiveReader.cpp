#include "installer/engine/files/ArchiveReader.h"

#include "common/win32/EventTrace.h"
#include "common/win32/Handles.h"
#include "installer/files/PathText.h"

#include <windows.h>

namespace setup {
namespace {

// A member's file on disk: created (a second time at once if the first try
// fails), written block by block with a step of the section bar after each,
// stamped with the member's DOS time taken as local time.
class MemberFile : public MemberOutput {
public:
    MemberFile(const std::string& path, InstallProgress& progress) : path_(path), progress_(progress) {}

    bool create() override {
        if (!fitsPathBuffer(path_)) return false;
        for (int attempt = 0; attempt < 2 && !file_; ++attempt)
            file_.reset(::CreateFileA(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                      nullptr));
        win32::traceMark("member file created");
        return static_cast<bool>(file_);
    }
    void start(const ArchiveMember& member, std::size_t blockSize) override {
        progress_.setSectionRange(static_cast<std::uint32_t>(member.size), static_cast<std::uint32_t>(blockSize));
    }
    bool write(const char* data, std::size_t size) override {
        DWORD written = 0;
        const bool whole = ::WriteFile(file_.get(), data, static_cast<DWORD>(size), &written, nullptr) &&
                           written == size;
        progress_.stepSection();
        return whole;
    }
    void close(const ArchiveMember& member, bool complete) override {
        win32::traceMark("member written", static_cast<long>(member.size >> 10));
        if (complete) stamp(member.dosDateTime);
        win32::traceMark("member stamped");
        file_.reset();
        win32::traceMark("member file closed");
    }
    void discard() override {
        file_.reset();
        ::DeleteFileA(path_.c_str());
    }

private:
    // Creation and last-write time; the last-access time is left as it is.
    void stamp(std::uint32_t dosDateTime) {
        FILETIME local{}, utc{};
        if (!::DosDateTimeToFileTime(static_cast<WORD>(dosDateTime >> 16), static_cast<WORD>(dosDateTime & 0xFFFF),
                                     &local) ||
            !::LocalFileTimeToFileTime(&local, &utc))
            return;
        ::SetFileTime(file_.get(), &utc, nullptr, &utc);
    }

    std::string path_;
    InstallProgress& progress_;
    win32::UniqueFileHandle file_;
};

}  // namespace

ArchiveReader::ArchiveReader(const std::string& archivePath, InstallProgress& progress)
    : archive_(archivePath), progress_(progress) {}

bool ArchiveReader::locate(const std::string& member) {
    win32::traceMark("member locate");
    return archive_.locate(member);
}

bool ArchiveReader::extractTo(const std::string& path) {
    MemberFile file(path, progress_);
    return archive_.extractCurrent(file);
}

}  // namespace setup
