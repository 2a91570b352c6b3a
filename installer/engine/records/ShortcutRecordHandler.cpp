/*
 * Applies shortcut record lines. apply expands the link path, makes the folder chain above it and
 * logs each folder made, then builds a shell link or an internet shortcut depending on the
 * record's kind. Both kinds create an in-process COM object, set it from the record, query
 * IPersistFile and pass it to save, which saves and logs the file. COM must already be initialised
 * on the calling thread for CoCreateInstance to succeed.
 */
#include "installer/engine/records/ShortcutRecordHandler.h"

#include "common/win32/WideText.h"
#include "installer/files/DirectoryTree.h"
#include "installer/files/PathText.h"
#include "installer/engine/records/RecordErrors.h"

#include <intshcut.h>
#include <shlobj.h>

namespace setup {
namespace {

// The folders a shortcut needs are made while the installation's category
// is "system"; the links themselves are shortcut files.
constexpr FileCategory folderCategory = FileCategory::system;

}  // namespace

ShortcutRecordHandler::ShortcutRecordHandler(SetupSettings& settings, LogRecorder& log, ErrorRecorder& errors)
    : settings_(settings), log_(log), errors_(errors) {}

void ShortcutRecordHandler::apply(const std::string& line) {
    const ShortcutRecord record = parseShortcutRecord(line);
    const std::string linkPath = settings_.expanded(record.linkPath);
    // An empty expanded path stops the record before any folder is made.
    if (linkPath.empty()) {
        errors_.addLine(recordErrors::emptyLinkPath);
        return;
    }
    const std::string folder = splitPath(linkPath).folder;
    const ShortcutFolderChain chain = makeShortcutFolderChain(folder);
    // Folders made are logged before isDirectory is checked, so a partly made chain is still
    // recorded. A folder failure adds an error, but the link is still attempted.
    recordFolders(log_, folderCategory, chain.made);
    if (!chain.isDirectory)
        errors_.addLine(recordErrors::cannotMakeShortcutFolder(folder));

    switch (record.kind()) {
    case ShortcutRecord::Kind::shellLink: makeShellLink(record, linkPath); break;
    case ShortcutRecord::Kind::internetShortcut: makeInternetShortcut(record, linkPath); break;
    case ShortcutRecord::Kind::unknown: errors_.addLine(recordErrors::unknownLinkType(record.type)); break;
    }
}

// Only the target is expanded here; the other fields are set as parsed. The saved name is the link
// path plus shellLinkExtension(target), which is .lnk or .pif.
void ShortcutRecordHandler::makeShellLink(const ShortcutRecord& record, const std::string& linkPath) {
    win32::ComPtr<IShellLinkA> link;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.putVoid()))) {
        errors_.addLine(recordErrors::noShellLink);
        return;
    }
    const std::string target = settings_.expanded(record.target);
    link->SetPath(target.c_str());
    if (!record.arguments.empty()) link->SetArguments(record.arguments.c_str());
    if (!record.iconFile.empty()) link->SetIconLocation(record.iconFile.c_str(), record.iconIndex);
    if (record.hasShowCommand) link->SetShowCmd(record.showCommand);
    if (!record.workingDirectory.empty()) link->SetWorkingDirectory(record.workingDirectory.c_str());
    if (!record.description.empty()) link->SetDescription(record.description.c_str());

    // Without IPersistFile the link is not saved, and only this error is recorded.
    const auto file = link.query<IPersistFile>(IID_IPersistFile);
    if (!file) {
        errors_.addLine(recordErrors::noPersistFile);
        return;
    }
    save(*file.get(), linkPath + std::string(shellLinkExtension(target)));
}

// Unlike the shell link, the target is not expanded, and every failure returns without an error
// line. The default-protocol flag lets a URL without a scheme get the default one.
void ShortcutRecordHandler::makeInternetShortcut(const ShortcutRecord& record, const std::string& linkPath) {
    win32::ComPtr<IUniformResourceLocatorA> locator;
    if (FAILED(::CoCreateInstance(CLSID_InternetShortcut, nullptr, CLSCTX_INPROC_SERVER, IID_IUniformResourceLocatorA,
                                  locator.putVoid())))
        return;
    if (FAILED(locator->SetURL(record.target.c_str(), IURL_SETURL_FL_USE_DEFAULT_PROTOCOL))) return;
    if (const auto file = locator.query<IPersistFile>(IID_IPersistFile))
        save(*file.get(), linkPath + std::string(internetShortcutExtension));
}

void ShortcutRecordHandler::save(IPersistFile& file, const std::string& linkFile) {
    // The name goes into a path buffer of its own size: a longer one is
    // refused rather than cut or written past the buffer.
    const std::wstring wide = win32::toWide(linkFile, CP_ACP);
    // The length check is on the wide form, because that is what Save receives. A size equal to
    // pathBufferSize leaves no room for the terminator, so it is refused. Only a successful save
    // is logged, under the shortcut category and with the narrow name.
    if (wide.size() >= pathBufferSize || FAILED(file.Save(wide.c_str(), FALSE))) {
        errors_.addLine(recordErrors::cannotSaveShortcut(linkFile));
        return;
    }
    log_.addEntry(FileCategory::shortcut, LogKind::file, linkFile);
}

}  // namespace setup
