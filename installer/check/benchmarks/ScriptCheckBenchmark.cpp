// The time to check a large script: RECORDS record lines (files, folders,
// registry entries, shortcuts) against an archive of MEMBERS members, made
// by Info-ZIP zip. Prints the time to read the archive's directory and the
// time of the whole check.
//
//   script_check_benchmark [RECORDS] [MEMBERS]     (default 100000 10000)
#include "installer/check/ScriptChecker.h"
#include "installer/engine/files/ZipArchive.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Returns the seconds elapsed since start. It uses the steady clock, so a change to the system
// clock during the run cannot shift the result.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Maps index i to an archive path and spreads the members over 100 folders by i % 100. For
// example, i = 1234 gives "files/dir34/file1234.dat". The same function names the files written to
// disk and the members the script's file records ask for, so each record names a member that
// exists.
std::string member(std::size_t i) { return "files/dir" + std::to_string(i % 100) + "/file" + std::to_string(i) + ".dat"; }

}  // namespace

int main(int argc, char** argv) {
    // std::stoul throws on text that is not a number. Nothing catches it here, so a bad argument
    // ends the program.
    const std::size_t records = argc > 1 ? std::stoul(argv[1]) : 100000;
    const std::size_t members = argc > 2 ? std::stoul(argv[2]) : 10000;

    // The process id in the folder name keeps two runs at the same time from writing into one
    // folder.
    const fs::path folder = fs::temp_directory_path() / ("script-check-benchmark-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    for (std::size_t i = 0; i < members; ++i) {
        const fs::path path = folder / member(i);
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "member " << i << "\n";
    }
    // The command runs zip from inside the folder, so member names start at "files/", just as
    // member() writes them. The flags are: -q quiet, -r recurse, -D no folder entries, and -0
    // store without compression.
    const std::string zip = "cd '" + folder.string() + "' && zip -q -r -D -0 setup.zip files";
    if (std::system(zip.c_str()) != 0) {
        std::fprintf(stderr, "zip failed\n");
        return 1;
    }

    std::string script =
        "[GENERAL_INFO]\r\nProductName=Bench\r\n[SETUP_INFO]\r\nEnableUninstaller=Yes\r\n"
        "DefaultInstallationPath=%ProgramFiles%\\Bench\r\nSetupType=1\r\n[APPLICATION_FOLDERS]\r\n%AppDir%\r\n";
    // Splits the records into four parts. Shortcut folders, registry lines and shortcuts each get
    // quarter, and the file section gets the remainder, so the total is exactly records. For
    // example, records = 10 gives quarter 2: 4 file records, 2 folders, the key plus 1 value, and
    // 2 shortcuts.
    const std::size_t quarter = records / 4;
    script += "[APPLICATION_FILES]\r\n";
    // The member index wraps at members, so more records than members reuse members. Each
    // destination uses i, so no two destinations are the same.
    for (std::size_t i = 0; i < records - 3 * quarter; ++i)
        script += "x," + member(i % members) + ",%AppDir%\\file" + std::to_string(i) + ".dat,0,0,0\r\n";
    script += "[SHORTCUT_FOLDERS]\r\n";
    // The folder index wraps at 1000. The shortcuts below use the same i % 1000, so each link sits
    // in a folder listed here.
    for (std::size_t i = 0; i < quarter; ++i) script += "%AppDir%\\d" + std::to_string(i % 1000) + "\r\n";
    script += "[REGISTRY_ENTRIES]\r\nkey,HKLM,Software\\Bench\r\n";
    // Starts at 1 because the key record above already counts as the first registry line of this
    // quarter.
    for (std::size_t i = 1; i < quarter; ++i)
        script += "value,HKLM,Software\\Bench,Name" + std::to_string(i) + ",s,%AppDir%\r\n";
    script += "[SHORTCUTS]\r\n";
    for (std::size_t i = 0; i < quarter; ++i)
        script += "s,%AppDir%\\d" + std::to_string(i % 1000) + "\\Link" + std::to_string(i) + ",%AppDir%\\file" +
                  std::to_string(i) + ".dat\r\n";

    setup::check::CheckInput input;
    input.scriptText = script;
    // Each language file read beside the script gets the same short text, and existsBeside reports
    // that every file exists. The only file this run reads from disk is the archive.
    input.readBeside = [](std::string_view) { 
        return std::optional<std::string>(
            "[FONT]\r\nCHARSET=0\r\n[PROCESS_DIALOG]\r\nDialog_Title=Installing\r\nCancel=Cancel\r\n"
            "[UNINSTALL_DIALOG]\r\nUninstall\r\n");
    };
    input.existsBeside = [](std::string_view) { return true; };

    const auto listStart = Clock::now();
    // Only reading the archive's directory falls inside this timing. The members are kept in
    // input.archive for the check that follows.
    input.archive = setup::ZipArchive((folder / "setup.zip").string()).members();
    const double listing = secondsSince(listStart);

    const auto checkStart = Clock::now();
    const auto findings = setup::check::checkScript(input);
    const double checking = secondsSince(checkStart);
    // The folder is removed before printing. The findings and timings are already held in memory.
    fs::remove_all(folder);

    // Prints the member count that the archive reported, or 0 when it could not be read.
    std::printf("records: %zu  members: %zu\n", records, input.archive ? input.archive->size() : 0);
    std::printf("archive directory: %.3f s\n", listing);
    std::printf("check: %.3f s  (%zu findings)\n", checking, findings.size());
    std::printf("total: %.3f s\n", listing + checking);
    // The script is clean: a finding is the checker's fault or the benchmark's.
    for (std::size_t i = 0; i < findings.size() && i < 5; ++i)
        std::printf("%zu: %s: %s\n", findings[i].line, findings[i].code.c_str(), findings[i].text.c_str());
    // Returns 0 only when the archive was read and the check gave no finding. Any other result
    // returns 1, so a script running the benchmark sees it as a failure.
    return input.archive && findings.empty() ? 0 : 1;
}
