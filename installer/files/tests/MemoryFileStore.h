// A file store in memory for the log tests: files by path, paths that refuse
// to be created, a disk that fills up half-way through a write, and a count
// of writes.
#pragma once

#include "installer/files/TextFileStore.h"

#include <map>
#include <set>
#include <string>

namespace setup::testing {

class MemoryFileStore : public TextFileStore {
public:
    std::optional<std::string> readWhole(const std::string& path) override {
        const auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool replace(const std::string& path, std::string_view bytes) override {
        ++writes;
        if (refused.count(path)) return false;
        files[path] = std::string(bytes);
        if (bytes.size() > spaceLeft) {
            // The disk fills up half-way: what fitted stays written.
            files[path].resize(spaceLeft);
            return false;
        }
        return true;
    }
    bool overwrite(const std::string& path, std::string_view bytes) override {
        ++writes;
        const auto it = files.find(path);
        if (it == files.end() || refused.count(path)) return false;
        it->second.replace(0, bytes.size(), bytes);
        return true;
    }

    bool moveOver(const std::string& from, const std::string& to) override {
        const auto it = files.find(from);
        if (it == files.end() || refused.count(to)) return false;
        files[to] = std::move(it->second);
        files.erase(from);
        return true;
    }
    void remove(const std::string& path) override { files.erase(path); }

    std::map<std::string, std::string> files;
    std::set<std::string> refused;
    // Bytes the next writes may still put on the disk, each on its own.
    std::size_t spaceLeft = static_cast<std::size_t>(-1);
    int writes = 0;
};

}  // namespace setup::testing
