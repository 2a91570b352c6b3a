// Where an archive member goes while it is extracted. The archive's read loop
// is portable; the file it writes, the file's time stamp and the progress bar
// belong to whoever implements this.
#pragma once

#include <cstddef>
#include <cstdint>

namespace setup {

// What the archive says of a member before it is read.
struct ArchiveMember {
    std::uint64_t size = 0;       // uncompressed
    std::uint32_t dosDateTime = 0;  // DOS date in the high word, DOS time in the low word (local time)
};

class MemberOutput {
public:
    virtual ~MemberOutput() = default;
    // Creates the output; false ends the extraction before anything is read.
    virtual bool create() = 0;
    // Before the first block: the member and the size of the blocks to come.
    virtual void start(const ArchiveMember& member, std::size_t blockSize) = 0;
    // One block; false when it could not be written whole.
    virtual bool write(const char* data, std::size_t size) = 0;
    // After the last block, or after a failed read or write: closes the
    // output. Complete says every byte of the member was written.
    virtual void close(const ArchiveMember& member, bool complete) = 0;
    // The extraction failed after the output was created (a short write, a
    // damaged member, a check sum that does not match): remove what was
    // written, so no damaged file is left behind.
    virtual void discard() = 0;
};

}  // namespace setup
