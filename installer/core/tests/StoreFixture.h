// An empty settings store over a fake system and an in-memory file store.
#pragma once

#include "installer/core/SetupSettings.h"
#include "installer/core/tests/FakeSetupSystem.h"
#include "installer/files/tests/MemoryFileStore.h"

#include <gtest/gtest.h>

namespace setup::testing {

class StoreTest : public ::testing::Test {
protected:
    FakeSetupSystem system;
    MemoryFileStore files;
    SetupSettings store{system, files, SetupSettings::NoLoad{}};
};

}  // namespace setup::testing
