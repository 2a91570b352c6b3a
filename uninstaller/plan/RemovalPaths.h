// Path texts as the uninstaller compares them: UTF-8, backslashes, letter
// case ignored for ASCII letters (the log's ANSI text is turned into UTF-8
// first, where no byte of a Chinese character can pass for a backslash).
#pragma once

#include <string>
#include <string_view>

namespace uninstall {

// Forward slashes as backslashes, runs of backslashes as one (the two of a
// network path kept), no trailing backslash except after "X:".
std::string normalisedPath(std::string_view path);

// "X:\..." or "\\server\share...": the only paths the uninstaller acts on; a
// relative path would depend on the folder it happens to run in.
bool isAbsolutePath(std::string_view path);

// A "." or ".." level anywhere: such a path may lead out of where it seems to.
bool hasDotLevel(std::string_view path);

// "X:", "X:\", "\\server" or "\\server\share".
bool isRootPath(std::string_view path);

bool samePath(std::string_view a, std::string_view b);

// The path lies inside the folder (at any depth), not the folder itself.
bool isInside(std::string_view path, std::string_view folder);

// The path without its last level; empty when there is none.
std::string parentOf(std::string_view path);

// The last level.
std::string_view lastLevel(std::string_view path);

// Number of backslashes of the normalised path: deeper paths have more.
std::size_t depthOf(std::string_view path);

// ASCII letters lowered, other bytes as they are.
std::string asciiLower(std::string_view text);

}  // namespace uninstall
