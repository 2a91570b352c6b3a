// Whole-file reads and writes the logs need, so that their text layout can be
// built and checked without a file system. The Win32 store is WinTextFileStore.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace setup {

class TextFileStore {
public:
    virtual ~TextFileStore() = default;
    // The file's bytes; nothing when it is missing or cannot be read whole.
    virtual std::optional<std::string> readWhole(const std::string& path) = 0;
    // Creates the file, or empties an existing one, and writes the bytes;
    // false when it cannot be created or not every byte was written.
    virtual bool replace(const std::string& path, std::string_view bytes) = 0;
    // Writes the bytes over an existing file from its start; false when the
    // file is missing or the write falls short.
    virtual bool overwrite(const std::string& path, std::string_view bytes) = 0;
    // Moves a file onto the path, replacing the file there; false when it
    // cannot, and the file at the path is then as it was.
    virtual bool moveOver(const std::string& from, const std::string& to) = 0;
    // Deletes the file; nothing when it is missing.
    virtual void remove(const std::string& path) = 0;

    // The bytes are written beside the file and then moved over it, so the
    // old bytes stay whole until the new ones are: a write that falls short
    // (a full disk) leaves the file as it was, and nothing beside it.
    // The file beside has the path's length (its last character changed),
    // so any path that fits its buffer has one.
    bool replaceWhole(const std::string& path, std::string_view bytes) {
        if (path.empty()) return false;
        std::string beside = path;
        beside.back() = beside.back() == '~' ? '_' : '~';
        if (replace(beside, bytes) && moveOver(beside, path)) return true;
        remove(beside);
        return false;
    }
};

}  // namespace setup
