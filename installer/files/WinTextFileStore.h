// The logs' file store on the real file system, through WinFile.
#pragma once

#include "installer/files/TextFileStore.h"

namespace setup {

class WinTextFileStore : public TextFileStore {
public:
    std::optional<std::string> readWhole(const std::string& path) override;
    bool replace(const std::string& path, std::string_view bytes) override;
    bool overwrite(const std::string& path, std::string_view bytes) override;
    bool moveOver(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
};

}  // namespace setup
