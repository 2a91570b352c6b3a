/*
 * Builds the real record handlers when the run asks for them and routes each record line to the
 * handler for its kind. Font and file-type handlers are built over the file and registry handlers,
 * so those must be opened first. Any use of a handler that was never opened raises logic_error
 * through opened(). closeAll tears the handlers down in reverse dependence order.
 */
#include "installer/engine/driver/WinInstallHandlers.h"

#include "common/win32/EventTrace.h"
#include "installer/engine/records/UninstallRegistration.h"

#include <stdexcept>

namespace setup {

namespace {

// The run opens each handler before its section; a record for a handler
// that is not there is a fault of the run itself.
template <typename Handler>
Handler& opened(const std::unique_ptr<Handler>& handler) {
    // A null pointer means open was never called for the kind this one needs; the logic_error
    // leaves through apply and becomes the run's failure.
    if (!handler) throw std::logic_error("record handler used before it was made");
    return *handler;
}

}  // namespace

void WinInstallHandlers::open(HandlerKind kind, LogRecorder& log, ErrorRecorder& errors) {
    switch (kind) {
        case HandlerKind::file:
        case HandlerKind::folder:
            // Either kind builds both handlers over the same log. The run opens the file kind
            // once, before its first section, and that open also serves every folder section.
            files_ = std::make_unique<FileRecordHandler>(log, progress_, question_, settings_);
            folders_ = std::make_unique<FolderRecordHandler>(log);
            break;
        // Takes the file handler by reference, so the file kind must already be open.
        case HandlerKind::font: fonts_ = std::make_unique<FontRecordHandler>(opened(files_)); break;
        case HandlerKind::registry: registry_ = std::make_unique<RegistryRecordHandler>(log, errors); break;
        // Takes the registry handler by reference, so the registry section must be opened before
        // the file-type section.
        case HandlerKind::fileType: fileTypes_ = std::make_unique<FileTypeRecordHandler>(opened(registry_)); break;
        case HandlerKind::shortcut:
            shortcuts_ = std::make_unique<ShortcutRecordHandler>(settings_, log, errors);
            break;
        case HandlerKind::iniFile: iniFiles_ = std::make_unique<IniFileRecordHandler>(log); break;
    }
}

void WinInstallHandlers::closeAll() noexcept {
    // Those that hold another go first; the archive closes last.
    iniFiles_.reset();
    shortcuts_.reset();
    fileTypes_.reset();
    registry_.reset();
    fonts_.reset();
    folders_.reset();
    files_.reset();
}

void WinInstallHandlers::apply(HandlerKind kind, FileCategory category, const std::string& line) {
    // The kind is traced as its enum number, both before and after the record.
    win32::traceMark("record apply", static_cast<long>(kind));
    applyRecord(kind, category, line);
    win32::traceMark("record applied", static_cast<long>(kind));
}

void WinInstallHandlers::applyRecord(HandlerKind kind, FileCategory category, const std::string& line) {
    switch (kind) {
        case HandlerKind::folder:
            // The category is set before every record because one handler serves the application,
            // shared and system sections alike.
            opened(folders_).setCategory(category);
            folders_->apply(line);
            break;
        case HandlerKind::file:
            opened(files_).setCategory(category);
            files_->apply(line);
            break;
        case HandlerKind::font:
            // The font handler was built over the file handler, so the category goes to the file
            // handler.
            opened(files_).setCategory(category);
            opened(fonts_).apply(line);
            break;
        case HandlerKind::registry: opened(registry_).apply(line); break;
        case HandlerKind::fileType: opened(fileTypes_).apply(line); break;
        case HandlerKind::shortcut: opened(shortcuts_).apply(line); break;
        case HandlerKind::iniFile: opened(iniFiles_).apply(line); break;
    }
}

void WinInstallHandlers::registerUninstaller() {
    win32::traceMark("uninstall entry");
    // After a stop, the run opens the registry handler first if the run never reached its section.
    setup::registerUninstaller(opened(registry_), settings_);
    win32::traceMark("uninstall entry made");
}

}  // namespace setup
