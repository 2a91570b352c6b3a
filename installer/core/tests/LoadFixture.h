// A fake system holding a Setup.ini and language files, and the store loaded from them.
#pragma once

#include "installer/core/SetupSettings.h"
#include "installer/core/tests/FakeSetupSystem.h"
#include "testsupport/CrlfText.h"
#include "installer/files/tests/MemoryFileStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace setup::testing {

class LoadTest : public ::testing::Test {
protected:
    void script(std::initializer_list<std::string_view> lines) { system.put("Setup.ini", testsupport::crlf(lines)); }
    void language(const std::string& fileName, std::initializer_list<std::string_view> lines) {
        system.put(fileName, testsupport::crlf(lines));
    }
    SetupSettings& load() {
        settings = std::make_unique<SetupSettings>(system, files);
        return *settings;
    }

    FakeSetupSystem system;
    MemoryFileStore files;
    std::unique_ptr<SetupSettings> settings;
};

}  // namespace setup::testing
