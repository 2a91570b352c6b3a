// setupcheck: finds the mistakes in a Setup.ini, its language files and its
// archive before the CD is made, and reports them as a compiler does.
#include "installer/check/CommandLine.h"
#include "installer/check/DiskInput.h"
#include "installer/check/FindingReport.h"
#include "installer/check/ScriptChecker.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

// Exit codes 0, 1 and 2 come from exitCodeFor. Code 3 means a command-line error, unreadable input
// or a thrown exception, and always goes with a message on stderr.
int main(int argc, char** argv) {
    using namespace setup::check;
    try {
        const ParsedCommandLine parsed = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        // Without options there are two cases. A help request prints the usage to stdout and
        // returns 0. An error prints the message and the usage to stderr and returns 3.
        if (!parsed.options) {
            if (!parsed.error.empty()) std::fprintf(stderr, "setupcheck: %s\n", parsed.error.c_str());
            std::fputs(usageText, parsed.error.empty() ? stdout : stderr);
            return parsed.error.empty() ? 0 : 3;
        }
        const Options& options = *parsed.options;
        auto input = readDiskInput(options);
        if (const auto* problem = std::get_if<std::string>(&input)) {
            std::fprintf(stderr, "setupcheck: %s\n", problem->c_str());
            return 3;
        }
        // The findings are printed in the order checkScript returns them, since nothing here sorts
        // them.
        const std::vector<Finding> findings = checkScript(std::get<CheckInput>(input));
        const std::string report = options.json ? jsonReport(findings, options.warningsAreErrors)
                                                : compilerStyleReport(findings, options.warningsAreErrors);
        // fwrite writes every byte of the report, including a NUL from a script's text, where
        // fputs would stop.
        std::fwrite(report.data(), 1, report.size(), stdout);
        return exitCodeFor(findings, options.warningsAreErrors);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "setupcheck: %s\n", e.what());
        return 3;
    }
}
