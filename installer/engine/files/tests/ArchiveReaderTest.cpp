/*
 * Checks ArchiveReader against archives that zip builds from the staging folder. A member is found
 * by a name in another letter case. Extraction sets one section range and steps it once per block.
 * The extracted file's creation and last-write times come from the member's time. A damaged
 * member, a missing member or a file that is no archive each fail and leave no file behind.
 */
#include "installer/engine/files/ArchiveReader.h"

#include "installer/engine/files/tests/FileInstallFixture.h"

namespace setup {
namespace {

using ArchiveReaderTest = testing::FileInstallFixture;

// Builds text of exactly size bytes by repeating numbered records and cutting the last one short.
// Numbering keeps any 40-byte slice distinct, so a search for that slice finds one place.
std::string textOf(std::size_t size) {
    std::string text;
    for (int i = 0; text.size() < size; ++i) text += "record " + std::to_string(i) + " of the archive\r\n";
    text.resize(size);
    return text;
}

TEST_F(ArchiveReaderTest, MemberInAnotherCaseIsWrittenStampedAndCounted) {
    const FILETIME stamped = testing::utcOfLocal(2004, 6, 15, 13, 45, 30);
    // Three whole blocks plus 100 bytes, so the section is stepped four times, once for each
    // started block.
    const std::string text = textOf(3 * ZipArchive::blockSize + 100);
    ::CreateDirectoryA((staging + "\\Data").c_str(), nullptr);
    stage("Data\\Readme.TXT", text, &stamped);
    ArchiveReader reader(archive("Data/Readme.TXT"), progress);
    ASSERT_TRUE(reader.isOpen());
    ASSERT_TRUE(reader.locate("data/README.txt"));

    const std::string out = folder / "readme.txt";
    ASSERT_TRUE(reader.extractTo(out));
    EXPECT_EQ(testing::readFile(out), text);
    ASSERT_EQ(progress.sectionRanges.size(), 1u);
    // The range is the member's total byte count with a step of 16384.
    EXPECT_EQ(progress.sectionRanges[0], std::make_pair(static_cast<std::uint32_t>(text.size()), 16384u));
    EXPECT_EQ(progress.sectionSteps, 4);

    // The member's DOS time, taken as local time: creation and last write.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(::GetFileAttributesExA(out.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(testing::asNumber(data.ftLastWriteTime), testing::asNumber(stamped));
    EXPECT_EQ(testing::asNumber(data.ftCreationTime), testing::asNumber(stamped));
}

TEST_F(ArchiveReaderTest, DamagedMemberLeavesNothingBehind) {
    const std::string text = textOf(40000);
    stage("tool.dat", text);
    // "-0" stores the text uncompressed, so its bytes appear verbatim in the archive and can be
    // found and damaged there.
    const std::string path = archive("tool.dat", "-0");
    std::string bytes = testing::readFile(path);
    const auto at = bytes.find(text.substr(20000, 40));
    ASSERT_NE(at, std::string::npos);
    // Flips one bit 10 bytes into the slice taken at offset 20000, which sits inside the stored
    // data.
    bytes[at + 10] ^= 0x01;
    ASSERT_TRUE(testing::writeFile(path, bytes));

    ArchiveReader reader(path, progress);
    ASSERT_TRUE(reader.locate("tool.dat"));
    const std::string out = folder / "tool.dat";
    EXPECT_FALSE(reader.extractTo(out));
    EXPECT_FALSE(testing::exists(out));
}

TEST_F(ArchiveReaderTest, MissingMemberAndUnreadableArchive) {
    stage("a.txt", "a");
    ArchiveReader reader(archive("a.txt"), progress);
    EXPECT_FALSE(reader.locate("b.txt"));
    EXPECT_FALSE(reader.extractTo(folder / "b.txt"));
    EXPECT_FALSE(testing::exists(folder / "b.txt"));

    ASSERT_TRUE(testing::writeFile(folder / "text.zip", "not an archive"));
    // A plain text file is rejected when the reader is constructed, so isOpen is false.
    EXPECT_FALSE(ArchiveReader(folder / "text.zip", progress).isOpen());
}

}  // namespace
}  // namespace setup
