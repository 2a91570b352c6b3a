// Any bytes as a setup.log: reading, planning and a run against a system that
// answers from the input must never crash, and every plan must keep its
// promises: nothing that names a root or a protected folder is acted on, keys
// and folders go deepest first, and the program itself comes after every
// ordinary action.
#include "uninstaller/plan/RemovalPaths.h"
#include "uninstaller/plan/RemovalRun.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace uninstall;

// Answers taken from the input's bytes in turn.
class ByteSystem : public Removals, public RemovalHost {
public:
    explicit ByteSystem(std::string_view bytes) : bytes_(bytes) {}
    bool runCommand(const std::string&) override { return bit(); }
    bool unregisterLibrary(const std::string&) override { return bit(); }
    DeleteResult deleteFile(const std::string&) override { return static_cast<DeleteResult>(next() % 4); }
    bool scheduleDeletion(const std::string&) override { return bit(); }
    void unloadFont(const std::string&, const std::string&) override {}
    void broadcastFontChange() override {}
    std::optional<std::uint32_t> sharedCount(const std::string&) override {
        return bit() ? std::optional<std::uint32_t>(next() % 4) : std::nullopt;
    }
    void setSharedCount(const std::string&, std::uint32_t) override {}
    void deleteSharedCount(const std::string&) override {}
    DeleteResult deleteIniKey(const std::string&, const std::string&, const std::string&) override {
        return static_cast<DeleteResult>(next() % 4);
    }
    bool registryValueExists(const std::string&, const std::string&, const std::string&) override { return bit(); }
    DeleteResult deleteRegistryValue(const std::string&, const std::string&, const std::string&) override {
        return static_cast<DeleteResult>(next() % 4);
    }
    ContainerState registryKeyState(const std::string&, const std::string&) override {
        return static_cast<ContainerState>(next() % 3);
    }
    bool deleteRegistryKey(const std::string&, const std::string&) override { return bit(); }
    ContainerState folderState(const std::string&) override { return static_cast<ContainerState>(next() % 3); }
    bool deleteFolder(const std::string&) override { return bit(); }
    bool writeLog(const std::string& text) override {
        // What stays must read back as a sound log.
        if (!readUninstallLog(text)) std::abort();
        return true;
    }
    bool removeSelfAfterExit(const std::string&, const std::vector<std::string>&) override { return bit(); }
    // Retry only a few times in a row, as a user would.
    bool retryInUse(const std::string&) override { return ++retries_ < 4 && bit(); }
    void progress(std::size_t index, std::size_t count, const Action&) override {
        if (index >= count) std::abort();
    }

private:
    unsigned char next() { return bytes_.empty() ? 0 : static_cast<unsigned char>(bytes_[at_++ % bytes_.size()]); }
    bool bit() { return next() & 1; }
    std::string_view bytes_;
    std::size_t at_ = 0;
    int retries_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Most random bytes are no log at all: put the headers in front of them
    // too, so that the sections' contents get exercised.
    std::string framed = "[COMMON]\r\nApplication_Name=P\r\n";
    for (std::size_t s = 1; s < setup::logSectionCount; ++s) {
        framed += "[" + std::string(setup::logSectionNames[s]) + "]\r\n";
        framed += text.substr(s * size / setup::logSectionCount, size / setup::logSectionCount) + "\r\n";
    }
    PlanInput input;
    input.logPath = "C:\\P\\setup.log";
    input.selfPath = "C:\\P\\uninstall.exe";
    input.protectedFolders = {"C:\\WINDOWS", "C:\\Program Files", "C:\\Documents and Settings\\u\\Desktop"};
    for (const std::string* candidate : std::initializer_list<const std::string*>{&text, &framed}) {
        const auto log = readUninstallLog(*candidate);
        if (!log) continue;
        const UninstallPlan plan = planUninstall(*log, input);
        bool selfSeen = false;
        std::size_t lastKeyDepth = SIZE_MAX, lastFolderDepth = SIZE_MAX;
        for (const auto& action : plan.actions) {
            const std::string& path = action.target;
            const bool onPath = action.kind == ActionKind::deleteFile || action.kind == ActionKind::deleteFolder ||
                                action.kind == ActionKind::removeFont || action.kind == ActionKind::releaseSharedFile ||
                                action.kind == ActionKind::unregisterLibrary;
            if (onPath && (isRootPath(path) || !isAbsolutePath(path) || hasDotLevel(path))) std::abort();
            for (const auto& folder : input.protectedFolders) {
                if (onPath && samePath(path, folder)) std::abort();
                if (action.kind == ActionKind::deleteFolder && isInside(folder, path)) std::abort();
            }
            if (action.kind == ActionKind::deleteRegistryKey && action.phase == ActionPhase::items) {
                if (depthOf(action.key) > lastKeyDepth) std::abort();
                lastKeyDepth = depthOf(action.key);
            }
            if (action.kind == ActionKind::deleteFolder && action.phase == ActionPhase::folders) {
                if (depthOf(path) > lastFolderDepth) std::abort();
                lastFolderDepth = depthOf(path);
            }
            if (action.kind == ActionKind::deleteSelf) selfSeen = true;
            else if (selfSeen && action.phase != ActionPhase::afterSelf) std::abort();
            describe(action);
        }
        ByteSystem system(*candidate);
        const RemovalResult result = runRemoval(*log, plan, system, system);
        result.exitCode();
        result.remaining();
    }
    return 0;
}
