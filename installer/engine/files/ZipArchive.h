// The installer's archive (setup.zip) over minizip: find a member by name in
// any letter case and stream it through one buffer into a MemberOutput. The
// check sum is checked when the member is closed, after its last block.
#pragma once

#include "installer/engine/files/MemberOutput.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace setup {

// A member as the archive's directory lists it.
struct ListedMember {
    std::string name;    // as stored, with "/" between folders
    std::uint64_t size;  // uncompressed
};

class ZipArchive {
public:
    // Members are read in blocks of this size, through one buffer.
    static constexpr std::size_t blockSize = 16384;

    // Opens the archive; isOpen() tells whether that worked.
    explicit ZipArchive(const std::string& path);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive();

    bool isOpen() const noexcept { return archive_ != nullptr; }

    // Every member in the order of the archive's directory; reading the
    // directory moves the current member. None when the directory cannot be read.
    std::optional<std::vector<ListedMember>> members();
    // Makes the member of this full stored name, compared without regard to
    // letter case, the current one; false when there is none.
    bool locate(const std::string& name);
    // The current member's size and time; none without a current member.
    std::optional<ArchiveMember> currentMember();
    // Streams the current member into the output. True only when every byte
    // was written and the check sum matched; on any failure after the output
    // was created the output is discarded.
    bool extractCurrent(MemberOutput& output);

private:
    // minizip's unzFile, kept opaque so that its header stays in the source.
    void* archive_ = nullptr;
    bool located_ = false;
    std::unique_ptr<char[]> buffer_;
};

}  // namespace setup
