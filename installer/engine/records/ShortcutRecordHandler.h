// "SHORTCUTS": shell links (.lnk, .pif) through IShellLinkA and internet
// shortcuts (.url) through IUniformResourceLocatorA, saved with IPersistFile.
// The link's folder chain is made first and every folder it creates is
// logged; each saved link is logged among the shortcut files. The thread
// that applies the records has COM already: the installation's worker holds
// it for the whole run.
#pragma once

#include "common/win32/ComPtr.h"
#include "installer/core/SetupSettings.h"
#include "installer/logs/LogRecorder.h"
#include "installer/engine/records/RecordHandler.h"
#include "installer/engine/records/RecordLayouts.h"

#include <objidl.h>

#include <string>

namespace setup {

class ShortcutRecordHandler : public RecordHandler {
public:
    // The settings expand the link path and the shell link's target once
    // more, as the driver has already expanded the line.
    ShortcutRecordHandler(SetupSettings& settings, LogRecorder& log, ErrorRecorder& errors);

    void apply(const std::string& line) override;

private:
    void makeShellLink(const ShortcutRecord& record, const std::string& linkPath);
    void makeInternetShortcut(const ShortcutRecord& record, const std::string& linkPath);
    void save(IPersistFile& file, const std::string& linkFile);

    SetupSettings& settings_;
    LogRecorder& log_;
    ErrorRecorder& errors_;
};

}  // namespace setup
