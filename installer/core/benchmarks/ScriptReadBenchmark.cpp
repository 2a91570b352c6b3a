// Reads every record line of a script section through scriptLineCount and
// scriptLine, as the installation worker does, for sections of growing size,
// and prints the time each size takes. Arguments: the sizes (default 1000
// 10000 100000). Exits non-zero when a line reads wrong.
#include "installer/core/SetupSettings.h"
#include "installer/core/tests/FakeSetupSystem.h"
#include "installer/files/tests/MemoryFileStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The record as written (with the "<tab>" marker) or as read (with a TAB).
std::string recordLine(std::size_t i, const char* tab = "<tab>") {
    std::string line = "file";
    line += std::to_string(i);
    line += ".dll,%AppDir%\\bin";
    line += tab;
    line += std::to_string(i % 7);
    line += ",0";
    return line;
}

std::string scriptWith(std::size_t lines) {
    std::string text = "[GENERAL_INFO]\r\nProductName=Bench\r\n[SETUP_INFO]\r\nDefaultInstallationPath=C:\\Bench\r\n"
                       "[APPLICATION_FOLDERS]\r\nbin\r\n[APPLICATION_FILES]\r\n";
    text.reserve(text.size() + lines * 40);
    for (std::size_t i = 0; i < lines; ++i) {
        text += recordLine(i);
        text += "\r\n";
        if (i % 100 == 99) text += "\r\n";  // blank lines are walked over
    }
    text += "[SHORTCUTS]\r\nBench,%AppDir%\\bench.exe\r\n";
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(static_cast<std::size_t>(std::strtoul(argv[i], nullptr, 10)));
    if (sizes.empty()) sizes = {1000, 10000, 100000};

    double previousPerLine = 0;
    for (const std::size_t size : sizes) {
        setup::testing::FakeSetupSystem system;
        setup::testing::MemoryFileStore logFiles;
        system.put("Setup.ini", scriptWith(size));
        system.put("English.dat", "[FONT]\r\nCHARSET=0\r\n");
        setup::SetupSettings settings(system, logFiles);

        double best = 1e30;
        std::size_t bytes = 0;
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            const std::size_t count = settings.scriptLineCount("APPLICATION_FILES");
            std::string line;
            bytes = 0;
            for (std::size_t i = 0; i < count; ++i) {
                settings.scriptLine("APPLICATION_FILES", i, line);
                bytes += line.size();
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best = std::min(best, took.count());
            if (count != size) {
                std::fprintf(stderr, "%zu lines counted, %zu expected\n", count, size);
                return 1;
            }
        }
        // Every line checked once, outside the timing.
        std::string line;
        for (std::size_t i = 0; i < size; ++i) {
            settings.scriptLine("APPLICATION_FILES", i, line);
            if (line != recordLine(i, "\t")) {
                std::fprintf(stderr, "line %zu reads \"%s\"\n", i, line.c_str());
                return 1;
            }
        }
        const double perLine = best / static_cast<double>(size) * 1e9;
        std::printf("%7zu lines: %9.3f ms  (%6.1f ns per line, %zu bytes)", size, best * 1e3, perLine, bytes);
        if (previousPerLine > 0) std::printf("  per-line time x%.2f of the previous size", perLine / previousPerLine);
        std::printf("\n");
        previousPerLine = perLine;
    }
    return 0;
}
