// The record handlers of one installation, as the run sees them: made in the
// order of the sections, one record applied at a time, all destroyed at the
// end. The Win32 set holds the real handlers; tests record the calls.
#pragma once

#include "installer/engine/driver/InstallSections.h"
#include "installer/logs/LogRecorder.h"

#include <string>

namespace setup {

class InstallHandlers {
public:
    virtual ~InstallHandlers() = default;

    // Makes the handler of this kind. The file kind also makes the folder
    // handler, and opens setup.zip: it raises FileException when it cannot.
    virtual void open(HandlerKind kind, LogRecorder& log, ErrorRecorder& errors) = 0;
    // Destroys every handler left; the archive is closed. Never throws.
    virtual void closeAll() noexcept = 0;

    // One record line, its %Name% variables expanded, with the category its
    // files and folders are logged under.
    virtual void apply(HandlerKind kind, FileCategory category, const std::string& line) = 0;

    // A file of this installation waits for the next restart.
    virtual bool restartScheduled() = 0;
    // The Add/Remove Programs entry, through the registry handler, every
    // key of it logged.
    virtual void registerUninstaller() = 0;
};

}  // namespace setup
