// The removals on the real system: files, folders, the registry, ini files,
// fonts, shared counts, self-registration, moves at restart.
#pragma once

#include "uninstaller/plan/RemovalRun.h"

#include <functional>

namespace uninstall {

class WinRemovals : public Removals {
public:
    // writeLog stores the log of what stays; removeSelf starts the removal
    // of the program once it has ended.
    using LogWriter = std::function<bool(const std::string&)>;
    explicit WinRemovals(LogWriter writeLog) : writeLog_(std::move(writeLog)) {}

    bool runCommand(const std::string& command) override;
    bool unregisterLibrary(const std::string& path) override;
    DeleteResult deleteFile(const std::string& path) override;
    bool scheduleDeletion(const std::string& path) override;
    void unloadFont(const std::string& path, const std::string& valueName) override;
    void broadcastFontChange() override;
    std::optional<std::uint32_t> sharedCount(const std::string& path) override;
    void setSharedCount(const std::string& path, std::uint32_t count) override;
    void deleteSharedCount(const std::string& path) override;
    DeleteResult deleteIniKey(const std::string& file, const std::string& section, const std::string& key) override;
    bool registryValueExists(const std::string& root, const std::string& key, const std::string& name) override;
    DeleteResult deleteRegistryValue(const std::string& root, const std::string& key, const std::string& name) override;
    ContainerState registryKeyState(const std::string& root, const std::string& key) override;
    bool deleteRegistryKey(const std::string& root, const std::string& key) override;
    ContainerState folderState(const std::string& path) override;
    bool deleteFolder(const std::string& path) override;
    bool writeLog(const std::string& text) override { return writeLog_(text); }
    bool removeSelfAfterExit(const std::string& path, const std::vector<std::string>& folders) override;

    // Each top-level window gets this long for the news of the fonts.
    static constexpr unsigned fontChangeTimeoutMs = 2000;

private:
    LogWriter writeLog_;
};

}  // namespace uninstall
