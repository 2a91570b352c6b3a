#include "installer/engine/files/FolderRecordHandler.h"

#include "installer/files/DirectoryTree.h"
#include "installer/files/PathText.h"
#include "installer/engine/records/RecordLayouts.h"

namespace setup {

void FolderRecordHandler::apply(const std::string& line) {
    // The chain records the folder itself when it is made at the first try,
    // and otherwise every level it makes, parents first.
    recordFolders(log_, category_, makeFolderChain(withoutTrailingBackslash(parseFolderRecord(line).path)));
}

}  // namespace setup
