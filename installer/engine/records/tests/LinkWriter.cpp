// Writes shell links with the shortcut handler into the folder given as the
// argument, for check-links-with-lnkinfo to read with a reader of its own.
// Prints every error.log line; exits 1 when there was one.
#include "common/win32/ComPtr.h"
#include "installer/core/tests/FakeSetupSystem.h"
#include "installer/files/tests/MemoryFileStore.h"
#include "installer/engine/records/ShortcutRecordHandler.h"
#include "installer/logs/tests/Recorders.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: link_writer FOLDER\n");
        return 2;
    }
    const win32::ComApartment com;  // the worker's, in the installation
    setup::testing::FakeSetupSystem system;
    setup::testing::MemoryFileStore files;
    setup::SetupSettings settings(system, files, setup::SetupSettings::NoLoad{});
    settings.set("Links", argv[1]);
    setup::testing::EntryRecorder log;
    setup::testing::LineRecorder errors;
    {
        setup::ShortcutRecordHandler handler(settings, log, errors);
        handler.apply("s,%Links%\\Tool,C:\\App\\run.exe,-a -b,C:\\Icons\\tool.ico,2,3,C:\\Work,A tool");
        handler.apply("s,%Links%\\Old,C:\\App\\old.PIF,,,,7");
    }
    for (const auto& line : errors.lines) std::printf("%s\n", line.c_str());
    return errors.lines.empty() ? 0 : 1;
}
