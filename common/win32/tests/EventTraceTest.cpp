// The event trace: off without NORVANE_TRACE; with it, marks from any thread
// written in time order, with their thread, event and detail, each mark once.
#include "common/win32/EventTrace.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

int headerLines = 0;

struct Line {
    double ms;
    unsigned long thread;
    std::string event;
    long detail;
};

std::vector<Line> readLines(const std::string& path) {
    std::vector<Line> lines;
    headerLines = 0;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        if (text.rfind("# process created at ", 0) == 0) {
            ++headerLines;
            continue;
        }
        std::istringstream fields(text);
        Line line;
        std::string ms, thread, detail;
        std::getline(fields, ms, '\t');
        std::getline(fields, thread, '\t');
        std::getline(fields, line.event, '\t');
        std::getline(fields, detail, '\t');
        line.ms = std::stod(ms);
        line.thread = std::stoul(thread);
        line.detail = std::stol(detail);
        lines.push_back(line);
    }
    return lines;
}

std::string tracePath() {
    char folder[MAX_PATH];
    ::GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "event_trace_test.txt";
}

// The trace reads its switch with the first mark of the process: this one
// test makes every mark of it.
TEST(EventTrace, MarksFromEveryThreadAreWrittenOnceInOrderWithTheirDetails) {
    const std::string path = tracePath();
    std::remove(path.c_str());
    ASSERT_EQ(_putenv(("NORVANE_TRACE=" + path).c_str()), 0);

    win32::traceMark("first", 7);
    std::thread other([] { win32::traceMark("on another thread"); });
    other.join();
    ::Sleep(20);
    win32::traceMark("last", -3);
    EXPECT_TRUE(win32::tracing());
    win32::writeTrace();

    const std::vector<Line> lines = readLines(path);
    ASSERT_EQ(lines.size(), 3u);
    {
        // The header gives the process's creation on the Unix clock: before
        // now, and not long before.
        std::ifstream in(path);
        std::string header;
        std::getline(in, header);
        const std::string prefix = "# process created at ";
        ASSERT_EQ(header.rfind(prefix, 0), 0u) << header;
        FILETIME now{};
        ::GetSystemTimeAsFileTime(&now);
        const double nowUnix =
            static_cast<double>((static_cast<long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime) / 1e7 -
            11644473600.0;
        const double created = std::stod(header.substr(prefix.size()));
        EXPECT_LT(created, nowUnix);
        EXPECT_GT(created, nowUnix - 600);
    }
    EXPECT_EQ(lines[0].event, "first");
    EXPECT_EQ(lines[0].detail, 7);
    EXPECT_EQ(lines[1].event, "on another thread");
    EXPECT_EQ(lines[1].detail, -1);
    EXPECT_EQ(lines[2].event, "last");
    EXPECT_EQ(lines[2].detail, -3);
    EXPECT_EQ(lines[0].thread, ::GetCurrentThreadId());
    EXPECT_NE(lines[1].thread, lines[0].thread);
    // Counted from the process's creation, which came before the first mark.
    EXPECT_GT(lines[0].ms, 0.0);
    EXPECT_LE(lines[0].ms, lines[1].ms);
    EXPECT_GE(lines[2].ms - lines[1].ms, 15.0);

    // A second write adds only what was marked since.
    win32::traceMark("after the write");
    win32::writeTrace();
    const std::vector<Line> again = readLines(path);
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(headerLines, 1);
    EXPECT_EQ(again[3].event, "after the write");
    EXPECT_GE(again[3].ms, lines[2].ms);
    std::remove(path.c_str());
}

}  // namespace
