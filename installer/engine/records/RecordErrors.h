// The lines the record handlers add to error.log, each exactly as the
// uninstall and support tools have always seen them.
#pragma once

#include <string>
#include <string_view>

namespace setup::recordErrors {

std::string invalidMajorKey(std::string_view root);
std::string cannotCreateKey(std::string_view subKey);
// Ends with the data, without a closing quote.
std::string cannotCreateValue(std::string_view subKey, std::string_view name, std::string_view type,
                              std::string_view data);
std::string invalidRecordType(std::string_view kind);

inline constexpr std::string_view emptyLinkPath = "bad format Shortcut record:link path is empty";
std::string cannotMakeShortcutFolder(std::string_view folder);
std::string unknownLinkType(std::string_view type);
inline constexpr std::string_view noShellLink = "can't get IShellLink interface";
inline constexpr std::string_view noPersistFile = "can't get IPersistFile interface";
std::string cannotSaveShortcut(std::string_view linkFile);

}  // namespace setup::recordErrors
