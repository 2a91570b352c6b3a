// The archive's read loop against Info-ZIP unzip on the same archive, both
// timed in one run into fresh folders of the same disk. The payload is 20
// files from 1 KB to 50 MB (about 200 MB; --total-mb scales it): text-like,
// random and zero-filled members, deflated by Info-ZIP zip. Every round
// checks both extractions against the payload; the best round of each side
// counts. Ends with "ratio to unzip: R", R being the read loop's throughput
// over unzip's.
//
//   archive_extract_benchmark [--total-mb N] [--rounds N] [--work FOLDER]
#include "installer/engine/files/ZipArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Sizes of the full payload in KiB, largest first: 50 MiB down to 1 KiB.
constexpr std::uint64_t payloadKiB[] = {51200, 40960, 30720, 25600, 20480, 12288, 8192, 5120, 4096, 3072,
                                        1536,  1024,  512,   256,   100,   50,    20,   10,   5,    1};
// The payload's nominal size; makePayload scales each entry by totalMiB over this, so --total-mb
// 20 makes every file a tenth of its listed size.
constexpr double fullPayloadMiB = 200.0;

// The name is the path under the source folder, "payload/fileNN.ext", which is also its member
// name in the archive.
struct Member {
    std::string name;
    std::uint64_t size;
};

// An xorshift generator with a fixed seed, so every run writes the same payload bytes.
class Generator {
public:
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// Kind 0 text-like (words of a small vocabulary), 1 random, 2 zeros.
void writePayloadFile(const fs::path& path, std::uint64_t size, int kind, Generator& random) {
    static const char* const words[] = {"fur",    "trade",  "order", "price", "mink",  "fox",   "sable",
                                        "supply", "demand", "ship",  "buyer", "offer", "grade", "pelt"};
    std::ofstream out(path, std::ios::binary);
    std::string block;
    std::uint64_t left = size;
    while (left > 0) {
        block.clear();
        // Each block is filled to at least 64 KiB and only what is left is written, so a 1 KiB
        // file takes the first 1024 bytes of one block.
        while (block.size() < 65536) {
            if (kind == 0) {
                block += words[random.next() % std::size(words)];
                block += random.next() % 12 == 0 ? '\n' : ' ';
            } else if (kind == 1) {
                const std::uint64_t value = random.next();
                block.append(reinterpret_cast<const char*>(&value), sizeof value);
            } else {
                block.append(4096, '\0');
            }
        }
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(left, block.size()));
        out.write(block.data(), static_cast<std::streamsize>(count));
        left -= count;
    }
    // The stream's state is checked once at the end; any failed write leaves it bad.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

std::vector<Member> makePayload(const fs::path& folder, double totalMiB) {
    fs::create_directories(folder / "payload");
    Generator random;
    std::vector<Member> members;
    int index = 0;
    for (const std::uint64_t kib : payloadKiB) {
        // The max keeps a file from reaching 0 bytes: 1 KiB at --total-mb 0.01 computes to 0 and
        // becomes 1.
        const auto size = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(kib * 1024 * totalMiB / fullPayloadMiB));
        char name[32];
        // The suffix follows index % 3, as does the kind passed below: .txt text-like, .bin
        // random, .dat zeros.
        std::snprintf(name, sizeof name, "payload/file%02d.%s", index, index % 3 == 0 ? "txt" : index % 3 == 1 ? "bin" : "dat");
        writePayloadFile(folder / name, size, index % 3, random);
        members.push_back({name, size});
        ++index;
    }
    return members;
}

// A plain POSIX file: created, written block by block, stamped with the
// member's time, removed when the extraction fails.
class PosixFileOutput : public setup::MemberOutput {
public:
    explicit PosixFileOutput(std::string path) : path_(std::move(path)) {}
    ~PosixFileOutput() override {
        if (fd_ >= 0) ::close(fd_);
    }
    bool create() override {
        fd_ = ::open(path_.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
        return fd_ >= 0;
    }
    void start(const setup::ArchiveMember&, std::size_t) override {}
    bool write(const char* data, std::size_t size) override {
        // A short write counts as a failure of the whole block.
        return ::write(fd_, data, size) == static_cast<ssize_t>(size);
    }
    void close(const setup::ArchiveMember& member, bool complete) override {
        ::close(fd_);
        fd_ = -1;
        // An incomplete file keeps its current time; extractCurrent discards it next.
        if (!complete) return;
        // tm_year counts from 1900 and the DOS year from 1980, hence the 80; tm_mon is zero-based,
        // hence the minus one.
        const std::uint32_t date = member.dosDateTime >> 16, time = member.dosDateTime & 0xFFFF;
        std::tm local{};
        local.tm_year = static_cast<int>((date >> 9) + 80);
        local.tm_mon = static_cast<int>(((date >> 5) & 15) - 1);
        local.tm_mday = static_cast<int>(date & 31);
        local.tm_hour = static_cast<int>(time >> 11);
        local.tm_min = static_cast<int>((time >> 5) & 63);
        // DOS seconds are stored in two-second units, so a field of 15 means 30 seconds.
        local.tm_sec = static_cast<int>((time & 31) * 2);
        // -1 lets mktime decide daylight saving for this local time.
        local.tm_isdst = -1;
        const utimbuf stamp{std::mktime(&local), std::mktime(&local)};
        ::utime(path_.c_str(), &stamp);
    }
    void discard() override { ::unlink(path_.c_str()); }

private:
    std::string path_;
    int fd_ = -1;
};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

bool run(const std::string& command) {
    // Any nonzero status from the shell, including a command that is not found, counts as failure.
    if (std::system(command.c_str()) == 0) return true;
    std::fprintf(stderr, "failed: %s\n", command.c_str());
    return false;
}

std::string quoted(const fs::path& path) {
    std::string text(1, '\'');
    return text.append(path.string()).append(1, '\'');
}

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool sameAsPayload(const fs::path& payloadRoot, const fs::path& extracted, const std::vector<Member>& members) {
    for (const auto& member : members)
        if (fileBytes(payloadRoot / member.name) != fileBytes(extracted / member.name)) {
            std::fprintf(stderr, "differs: %s in %s\n", member.name.c_str(), extracted.c_str());
            return false;
        }
    return true;
}

bool extractWithReader(const fs::path& archivePath, const fs::path& into, const std::vector<Member>& members) {
    fs::create_directories(into / "payload");
    // The archive is opened anew on each call, so opening it falls inside the timed span, as it
    // does for unzip.
    setup::ZipArchive archive(archivePath.string());
    if (!archive.isOpen()) return false;
    for (const auto& member : members) {
        if (!archive.locate(member.name)) return false;
        PosixFileOutput output((into / member.name).string());
        if (!archive.extractCurrent(output)) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    double totalMiB = fullPayloadMiB;
    int rounds = 3;
    // The process id keeps the folders of concurrent runs apart.
    fs::path work = fs::current_path() / ("archive-extract-benchmark-" + std::to_string(::getpid()));
    // Options come in pairs; a lone last argument is ignored, and an unknown option ends the
    // program with status 2.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        // atof gives 0 for text that is not a number, which makes every file 1 byte.
        if (option == "--total-mb") totalMiB = std::atof(argv[i + 1]);
        else if (option == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--work") work = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: %s [--total-mb N] [--rounds N] [--work FOLDER]\n", argv[0]);
            return 2;
        }
    }

    const fs::path source = work / "source";
    const auto members = makePayload(source, totalMiB);
    std::uint64_t totalBytes = 0;
    for (const auto& member : members) totalBytes += member.size;
    const fs::path archive = work / "payload.zip";
    // zip runs inside the source folder so members are stored as "payload/...", the names
    // extractWithReader locates; -X leaves out extra file attributes.
    if (!run("cd " + quoted(source) + " && zip -q -r -X " + quoted(archive) + " payload")) return 1;
    std::printf("payload: %zu files, %.1f MiB; archive %.1f MiB\n", members.size(), totalBytes / 1048576.0,
                fs::file_size(archive) / 1048576.0);

    // Starting huge makes the first round's time the best so far.
    double bestUnzip = 1e300, bestReader = 1e300;
    bool ok = true;
    for (int round = 0; round < rounds && ok; ++round) {
        const fs::path unzipInto = work / ("unzip-" + std::to_string(round));
        const fs::path readerInto = work / ("reader-" + std::to_string(round));
        double unzipTime = 0, readerTime = 0;
        // Alternate which side goes first, so neither always meets a warmer cache.
        for (int side = 0; side < 2 && ok; ++side) {
            // Round 0 runs unzip first, round 1 the read loop first, and so on.
            if ((side + round) % 2 == 0) {
                const auto begin = Clock::now();
                ok = run("unzip -q -o " + quoted(archive) + " -d " + quoted(unzipInto));
                unzipTime = seconds(Clock::now() - begin);
            } else {
                const auto begin = Clock::now();
                ok = extractWithReader(archive, readerInto, members);
                readerTime = seconds(Clock::now() - begin);
                if (!ok) std::fprintf(stderr, "the read loop failed\n");
            }
        }
        // The byte checks run outside the timed spans, so they cost neither side.
        ok = ok && sameAsPayload(source, unzipInto, members) && sameAsPayload(source, readerInto, members);
        // The folders are removed before the failure check, so a failed round leaves no extraction
        // behind.
        fs::remove_all(unzipInto);
        fs::remove_all(readerInto);
        if (!ok) break;
        std::printf("round %d: unzip %.3f s (%.0f MiB/s), read loop %.3f s (%.0f MiB/s)\n", round + 1, unzipTime,
                    totalBytes / 1048576.0 / unzipTime, readerTime, totalBytes / 1048576.0 / readerTime);
        bestUnzip = std::min(bestUnzip, unzipTime);
        bestReader = std::min(bestReader, readerTime);
    }
    // Reached on success and on a round's failure alike; a failed zip run returned earlier and
    // leaves the folder in place.
    fs::remove_all(work);
    if (!ok) return 1;
    // Rates come from the best times: 200 MiB in 0.5 s is 400 MiB/s; a ratio above 1 means the
    // read loop was faster than unzip.
    const double unzipRate = totalBytes / 1048576.0 / bestUnzip;
    const double readerRate = totalBytes / 1048576.0 / bestReader;
    std::printf("best: unzip %.0f MiB/s, read loop %.0f MiB/s\n", unzipRate, readerRate);
    std::printf("ratio to unzip: %.2f\n", readerRate / unzipRate);
    return 0;
}
