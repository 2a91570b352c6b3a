// The archive's read loop on archives made by Info-ZIP zip, natively: a
// recording output shows what the loop asks of the file layer.
#include "installer/engine/files/ZipArchive.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace setup {
namespace {

namespace fs = std::filesystem;

// Stands in for the file layer. It records each call's name in order, keeps what it was given, and
// can be told to fail create or one numbered write.
class RecordingOutput : public MemberOutput {
public:
    bool create() override {
        calls += "create ";
        return createWorks;
    }
    void start(const ArchiveMember& member, std::size_t size) override {
        calls += "start ";
        startedWith = member;
        blockSize = size;
    }
    bool write(const char* data, std::size_t size) override {
        calls += "write ";
        blocks.push_back(size);
        // Once the write count reaches failWriteNumber, that write reports failure without keeping
        // its bytes.
        if (static_cast<int>(blocks.size()) == failWriteNumber) return false;
        bytes.append(data, size);
        return true;
    }
    void close(const ArchiveMember&, bool isComplete) override {
        calls += "close ";
        complete = isComplete;
    }
    void discard() override { calls += "discard "; }

    bool createWorks = true;
    int failWriteNumber = 0;  // 1-based; 0 never
    std::string calls;
    ArchiveMember startedWith;
    std::size_t blockSize = 0;
    std::vector<std::size_t> blocks;
    std::string bytes;
    bool complete = false;
};

class ZipArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent runs out of each other's folders.
        folder = fs::temp_directory_path() / ("zip-archive-test-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void writeMember(const std::string& name, const std::string& bytes) {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    // zipOptions: "-0" stores, "" deflates.
    std::string makeArchive(const std::string& zipOptions, const std::string& members) {
        // zip runs inside the folder, so member names are stored relative to it. -q silences it
        // and -X leaves out extra file attributes.
        const std::string command =
            "cd '" + folder.string() + "' && zip -q -X " + zipOptions + " archive.zip " + members;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return (folder / "archive.zip").string();
    }
    // Flips one byte of the archive where the text first occurs.
    void damage(const std::string& archive, const std::string& text) {
        std::string bytes = read(archive);
        const auto at = bytes.find(text);
        ASSERT_NE(at, std::string::npos);
        // XOR with 0x20 flips a single bit of the byte in the middle of the match, changing the
        // data but not its length.
        bytes[at + text.size() / 2] ^= 0x20;
        std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::string textOf(std::size_t size) {
        std::string text;
        // Appends numbered lines until the size is reached, then truncates so the length is exact.
        for (std::size_t i = 0; text.size() < size; ++i) text += "line " + std::to_string(i * 7919 % 1000) + " of text\n";
        text.resize(size);
        return text;
    }

    fs::path folder;
};

// The whole stored name is compared, ignoring letter case. A failed lookup leaves no member
// current.
TEST_F(ZipArchiveTest, LocatesMembersInAnyLetterCase) {
    writeMember("Data/Readme.TXT", "hello");
    ZipArchive archive(makeArchive("", "Data/Readme.TXT"));
    ASSERT_TRUE(archive.isOpen());
    EXPECT_TRUE(archive.locate("data/readme.txt"));
    ASSERT_TRUE(archive.currentMember());
    EXPECT_EQ(archive.currentMember()->size, 5u);
    EXPECT_TRUE(archive.locate("DATA/README.TXT"));
    EXPECT_FALSE(archive.locate("readme.txt"));  // the full stored name counts
    EXPECT_FALSE(archive.currentMember());
    EXPECT_FALSE(archive.locate("Data/Readme.TXT.bak"));
}

// Members come in archive order with their uncompressed sizes. A missing archive gives no list at
// all rather than an empty one.
TEST_F(ZipArchiveTest, ListsEveryMemberWithItsSize) {
    writeMember("Data/Readme.TXT", "hello");
    writeMember("tool.exe", textOf(40000));
    ZipArchive archive(makeArchive("", "tool.exe Data/Readme.TXT"));
    const auto members = archive.members();
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 2u);
    EXPECT_EQ((*members)[0].name, "tool.exe");
    EXPECT_EQ((*members)[0].size, 40000u);
    EXPECT_EQ((*members)[1].name, "Data/Readme.TXT");
    EXPECT_EQ((*members)[1].size, 5u);
    EXPECT_FALSE(archive.currentMember());  // the listing leaves no member current
    EXPECT_TRUE(archive.locate("data/readme.txt"));
    EXPECT_FALSE(ZipArchive((folder / "none.zip").string()).members());
}

TEST_F(ZipArchiveTest, StreamsAMemberInBlocksOfTheBuffer) {
    // Two full blocks plus 7232 bytes make the member end in a partial block. The output sees
    // writes of 16384, 16384 and 7232, and start receives the block size.
    const std::string text = textOf(2 * ZipArchive::blockSize + 7232);
    writeMember("big.txt", text);
    ZipArchive archive(makeArchive("", "big.txt"));
    ASSERT_TRUE(archive.locate("big.txt"));
    RecordingOutput output;
    EXPECT_TRUE(archive.extractCurrent(output));
    EXPECT_EQ(output.calls, "create start write write write close ");
    EXPECT_EQ(output.bytes, text);
    EXPECT_EQ(output.startedWith.size, text.size());
    EXPECT_EQ(output.blockSize, 16384u);
    EXPECT_EQ(output.blocks, (std::vector<std::size_t>{16384, 16384, 7232}));
    EXPECT_TRUE(output.complete);
}

// An empty member still goes through create, start and close, with complete set, but without any
// write.
TEST_F(ZipArchiveTest, EmptyMemberIsWrittenWithoutBlocks) {
    writeMember("empty.dat", "");
    ZipArchive archive(makeArchive("", "empty.dat"));
    ASSERT_TRUE(archive.locate("empty.dat"));
    RecordingOutput output;
    EXPECT_TRUE(archive.extractCurrent(output));
    EXPECT_EQ(output.calls, "create start close ");
    EXPECT_TRUE(output.complete);
}

TEST_F(ZipArchiveTest, MemberTimeIsTheDosTimeOfItsFile) {
    writeMember("dated.txt", "x");
    std::tm local{};
    local.tm_year = 2004 - 1900;
    local.tm_mon = 5;  // June
    local.tm_mday = 15;
    local.tm_hour = 13;
    local.tm_min = 45;
    local.tm_sec = 30;
    // -1 lets mktime decide whether daylight saving applies.
    local.tm_isdst = -1;
    const utimbuf times{std::mktime(&local), std::mktime(&local)};
    ASSERT_EQ(::utime((folder / "dated.txt").c_str(), &times), 0);
    ZipArchive archive(makeArchive("", "dated.txt"));
    ASSERT_TRUE(archive.locate("dated.txt"));
    // The DOS date holds years since 1980 from bit 9, the month from bit 5 and the day below. The
    // time holds hours from bit 11, minutes from bit 5 and halved seconds. 2004-06-15 13:45:30
    // gives (24<<9)|(6<<5)|15 and (13<<11)|(45<<5)|15, with the date in the high 16 bits.
    const std::uint32_t dosDate = ((2004 - 1980) << 9) | (6 << 5) | 15;
    const std::uint32_t dosTime = (13 << 11) | (45 << 5) | (30 / 2);
    EXPECT_EQ(archive.currentMember()->dosDateTime, (dosDate << 16) | dosTime);
}

TEST_F(ZipArchiveTest, DamagedMemberIsDiscardedAfterItsLastBlock) {
    const std::string text = textOf(50000);
    writeMember("stored.txt", text);
    writeMember("deflated.txt", text);
    const std::string stored = makeArchive("-0", "stored.txt");
    // In a stored member the changed bit passes through unchanged, so all 50000 bytes arrive as
    // 16384 × 3 + 848, giving four writes.
    damage(stored, text.substr(30000, 64));
    {
        ZipArchive archive(stored);
        ASSERT_TRUE(archive.locate("stored.txt"));
        RecordingOutput output;
        EXPECT_FALSE(archive.extractCurrent(output));
        // Every byte came out, so the damage shows only in the check sum.
        EXPECT_EQ(output.calls, "create start write write write write close discard ");
        EXPECT_TRUE(output.complete);
    }
    fs::remove(stored);
    const std::string deflated = makeArchive("", "deflated.txt");
    const std::string archived = read(deflated);
    // Somewhere in the compressed bytes, well after the local header.
    std::string damaged = archived;
    damaged[archived.size() / 2] ^= 0x55;
    std::ofstream(deflated, std::ios::binary | std::ios::trunc) << damaged;
    ZipArchive archive(deflated);
    ASSERT_TRUE(archive.locate("deflated.txt"));
    RecordingOutput output;
    EXPECT_FALSE(archive.extractCurrent(output));
    // Where decompression of damaged deflate data stops varies, so only the ending of close and
    // then discard is required.
    EXPECT_NE(output.calls.find("close discard "), std::string::npos) << output.calls;
}

// A failed create ends at once. A failed second write still leads to close with complete false,
// then discard. The third output shows that a failed extraction leaves the member current and
// readable from its start.
TEST_F(ZipArchiveTest, OutputFailuresEndTheExtraction) {
    writeMember("big.txt", textOf(40000));
    ZipArchive archive(makeArchive("", "big.txt"));
    ASSERT_TRUE(archive.locate("big.txt"));

    RecordingOutput cannotCreate;
    cannotCreate.createWorks = false;
    EXPECT_FALSE(archive.extractCurrent(cannotCreate));
    EXPECT_EQ(cannotCreate.calls, "create ");

    RecordingOutput shortWrite;
    shortWrite.failWriteNumber = 2;
    EXPECT_FALSE(archive.extractCurrent(shortWrite));
    EXPECT_EQ(shortWrite.calls, "create start write write close discard ");
    EXPECT_FALSE(shortWrite.complete);

    // The member can be read again in full afterwards.
    RecordingOutput again;
    EXPECT_TRUE(archive.extractCurrent(again));
    EXPECT_EQ(again.bytes.size(), 40000u);
}

// Both a missing file and a file that is not an archive stay unopened, and locate on them fails.
TEST_F(ZipArchiveTest, MissingOrBrokenArchiveDoesNotOpen) {
    ZipArchive missing((folder / "none.zip").string());
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.locate("a"));
    std::ofstream(folder / "text.zip") << "not an archive";
    EXPECT_FALSE(ZipArchive((folder / "text.zip").string()).isOpen());
}

// With no locate call no member is current, so extractCurrent returns false without calling the
// output at all.
TEST_F(ZipArchiveTest, NothingIsExtractedWithoutACurrentMember) {
    writeMember("a.txt", "a");
    ZipArchive archive(makeArchive("", "a.txt"));
    RecordingOutput output;
    EXPECT_FALSE(archive.extractCurrent(output));
    EXPECT_EQ(output.calls, "");
}

}  // namespace
}  // namespace setup
