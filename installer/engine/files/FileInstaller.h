// Brings one archive member to its destination: straight onto a missing
// destination, or through a temporary copy that replaces an existing one,
// unconditionally or as the replace mode decides.
#pragma once

#include "installer/engine/files/ArchiveReader.h"
#include "installer/engine/files/FileReplacer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace setup {

struct InstallOutcome {
    // The record counts as installed (also when an existing file was kept).
    bool installed = false;
    // The new file could not simply be copied over the destination: it was
    // swapped in with the old one deleted at restart, or it replaces the
    // destination at restart (its temporary copy stays for that), or the
    // user answered Abort. Such a file is not registered now.
    bool deferredCopy = false;
};

class FileInstaller {
public:
    FileInstaller(ArchiveReader& archive, FileReplacer& replacer);

    // The record's whole decision: a missing destination is extracted to;
    // an existing one is replaced (mode 0), compared (modes 1 to 6) or kept.
    InstallOutcome installFile(const std::string& member, const std::string& destination, std::uint32_t installFlags,
                               int replaceMode);
    // Installs over whatever is at the destination.
    InstallOutcome installUnconditionally(const std::string& member, const std::string& destination,
                                          std::uint32_t installFlags);

private:
    // Straight onto a destination that is not there.
    InstallOutcome extractToNewFile(const std::string& member, const std::string& destination);
    InstallOutcome installCompared(const std::string& member, const std::string& destination,
                                   std::uint32_t installFlags, int replaceMode);
    // A new file "tmp....tmp" beside the destination (or in the temporary
    // folder), with the member in it; none (and no file) when either step
    // fails.
    std::optional<std::string> extractToTemporaryCopy(const std::string& member, const std::string& destination);
    // The copy replaces the destination, or stays for the restart.
    InstallOutcome putInPlace(const std::string& copy, const std::string& destination, std::uint32_t installFlags);

    ArchiveReader& archive_;
    FileReplacer& replacer_;
};

}  // namespace setup
