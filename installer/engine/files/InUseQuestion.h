// The question put to the user when a file being installed cannot replace the
// one at its destination (the file is in use): try again, give up on this
// file, or stop the installation. The file-in-use dialog answers it in the
// program; tests answer it from a script.
#pragma once

#include <string>

namespace setup {

enum class InUseAnswer { retry, cancel, abort };

class InUseQuestion {
public:
    virtual ~InUseQuestion() = default;
    // Asked on the installation worker's thread, modally and without an owner
    // window. The store's "InUseFilePathname" already names the file.
    virtual InUseAnswer ask(const std::string& fileInUse) = 0;
};

}  // namespace setup
