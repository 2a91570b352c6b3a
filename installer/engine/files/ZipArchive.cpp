/*
 * Wraps one minizip handle and its current member: locate sets it, currentMember reads its size
 * and DOS time, and extractCurrent streams it through the single buffer into a MemberOutput.
 * extractCurrent needs a successful locate first; members clears that, since walking the directory
 * moves minizip's current member. Extraction ends with true and a complete, check-summed output,
 * or, once the output was created, with it closed and discarded.
 */
#include "installer/engine/files/ZipArchive.h"

#include <minizip/unzip.h>

namespace setup {
namespace {

unzFile handleOf(void* archive) { return static_cast<unzFile>(archive); }

// The open member of an archive, closed once. Closing reads the check sum
// verdict, so it is asked for explicitly; the destructor only tidies up.
class OpenMember {
public:
    // A failed open leaves open_ false, so the destructor skips the close.
    explicit OpenMember(unzFile archive) : archive_(archive), open_(unzOpenCurrentFile(archive) == UNZ_OK) {}
    OpenMember(const OpenMember&) = delete;
    OpenMember& operator=(const OpenMember&) = delete;
    ~OpenMember() {
        if (open_) unzCloseCurrentFile(archive_);
    }
    bool isOpen() const noexcept { return open_; }
    // UNZ_CRCERROR when the bytes read do not match the stored check sum.
    bool closeChecked() {
        // open_ is cleared first so the destructor never closes the member a second time.
        open_ = false;
        return unzCloseCurrentFile(archive_) == UNZ_OK;
    }

private:
    unzFile archive_;
    bool open_;
};

}  // namespace

ZipArchive::ZipArchive(const std::string& path)
    : archive_(unzOpen64(path.c_str())), buffer_(std::make_unique<char[]>(blockSize)) {}

ZipArchive::~ZipArchive() {
    if (archive_) unzClose(handleOf(archive_));
}

bool ZipArchive::locate(const std::string& name) {
    // 2: compare without regard to letter case, on every system.
    located_ = archive_ && unzLocateFile(handleOf(archive_), name.c_str(), 2) == UNZ_OK;
    return located_;
}

std::optional<std::vector<ListedMember>> ZipArchive::members() {
    if (!archive_) return std::nullopt;
    located_ = false;
    std::vector<ListedMember> listed;
    std::string name;
    int walk = unzGoToFirstFile(handleOf(archive_));
    for (; walk == UNZ_OK; walk = unzGoToNextFile(handleOf(archive_))) {
        unz_file_info64 info{};
        // The first call passes no name buffer only to learn size_filename; the second fills a
        // string of exactly that length.
        if (unzGetCurrentFileInfo64(handleOf(archive_), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return std::nullopt;
        name.resize(info.size_filename);
        if (unzGetCurrentFileInfo64(handleOf(archive_), &info, name.data(), static_cast<uLong>(name.size()), nullptr,
                                    0, nullptr, 0) != UNZ_OK)
            return std::nullopt;
        listed.push_back({name, info.uncompressed_size});
    }
    // Only UNZ_END_OF_LIST_OF_FILE means the walk reached the end; any other code is an error, so
    // a partial list is never returned.
    if (walk != UNZ_END_OF_LIST_OF_FILE) return std::nullopt;
    return listed;
}

std::optional<ArchiveMember> ZipArchive::currentMember() {
    if (!located_) return std::nullopt;
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(handleOf(archive_), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    return ArchiveMember{info.uncompressed_size, static_cast<std::uint32_t>(info.dosDate)};
}

bool ZipArchive::extractCurrent(MemberOutput& output) {
    const auto member = currentMember();
    // create is not called without a located member, so there is no output to discard.
    if (!member || !output.create()) return false;

    OpenMember open(handleOf(archive_));
    if (!open.isOpen()) {
        output.close(*member, false);
        output.discard();
        return false;
    }
    output.start(*member, blockSize);
    std::uint64_t written = 0;
    bool failed = false;
    for (;;) {
        const int read = unzReadCurrentFile(handleOf(archive_), buffer_.get(), static_cast<unsigned>(blockSize));
        // 0 marks the member's end; a negative result is a minizip error code and ends the loop as
        // a failure.
        if (read == 0) break;
        if (read < 0 || !output.write(buffer_.get(), static_cast<std::size_t>(read))) {
            failed = true;
            break;
        }
        written += static_cast<std::uint64_t>(read);
    }
    // Written bytes must equal the stored size: 100 written against a stored 120 give false even
    // though every write succeeded.
    const bool complete = !failed && written == member->size;
    output.close(*member, complete);
    // The check sum is known only once the member is closed after its end.
    const bool checked = open.closeChecked();
    if (complete && checked) return true;
    output.discard();
    return false;
}

}  // namespace setup
