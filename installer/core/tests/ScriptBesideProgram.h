// Setup.ini and the language files where the store looks for them, beside
// the running test program, and a current folder of the test's own holding
// setup.zip. At the end the files placed are removed and the current folder
// is the one from before.
#pragma once

#include "installer/core/WinSetupSystem.h"
#include "installer/files/tests/TempFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace setup::testing {

class ScriptBesideProgram {
public:
    ScriptBesideProgram() : programFolder_(WinSetupSystem().programFolder()) {
        char current[MAX_PATH] = {};
        ::GetCurrentDirectoryA(MAX_PATH, current);
        previousFolder_ = current;
        EXPECT_TRUE(::SetCurrentDirectoryA(work_.path().c_str()));
        EXPECT_TRUE(writeFile(work_ / "setup.zip", "PK"));
    }
    ~ScriptBesideProgram() {
        ::SetCurrentDirectoryA(previousFolder_.c_str());
        for (const auto& name : placed_) ::DeleteFileA((programFolder_ + "\\" + name).c_str());
    }
    ScriptBesideProgram(const ScriptBesideProgram&) = delete;
    ScriptBesideProgram& operator=(const ScriptBesideProgram&) = delete;

    void put(const std::string& name, const std::string& text) {
        ASSERT_TRUE(writeFile(programFolder_ + "\\" + name, text));
        placed_.push_back(name);
    }
    const std::string& programFolder() const { return programFolder_; }
    const TempFolder& work() const { return work_; }

private:
    std::string programFolder_;
    std::string previousFolder_;
    std::vector<std::string> placed_;
    TempFolder work_;
};

}  // namespace setup::testing
