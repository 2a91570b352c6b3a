/*
 * Reads the two facts a replace mode may compare, each as an optional 64-bit number; factsForMode
 * fills only the ones the mode asks for, so a mode that compares only times never reads the
 * version resource, and a mode that compares only versions never reads the times.
 */
#include "installer/engine/files/FileFactsReading.h"

#include "installer/files/PathText.h"

#include <windows.h>

#include <vector>

namespace setup {

std::optional<std::uint64_t> fileVersionOf(const std::string& path) {
    if (!fitsPathBuffer(path)) return std::nullopt;
    // The version API reads the resource from the file as data; unlike
    // LoadLibrary it never runs the file's entry point.
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0) return std::nullopt;
    std::vector<char> block(size);
    if (!::GetFileVersionInfoA(path.c_str(), 0, size, block.data())) return std::nullopt;
    void* fixed = nullptr;
    UINT fixedSize = 0;
    char root[] = "\\";
    // The root query yields the fixed part of the resource; a block shorter than VS_FIXEDFILEINFO,
    // or one without the signature the fixed part must carry, counts as having no version.
    if (!::VerQueryValueA(block.data(), root, &fixed, &fixedSize) || fixedSize < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    if (info->dwSignature != 0xFEEF04BD) return std::nullopt;
    return (std::uint64_t{info->dwFileVersionMS} << 32) | info->dwFileVersionLS;
}

std::optional<std::uint64_t> lastWriteTimeOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!fitsPathBuffer(path) || !::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    return (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime;
}

FileFacts factsForMode(const std::string& path, int mode) {
    FileFacts facts;
    if (modeComparesVersions(mode)) facts.version = fileVersionOf(path);
    if (modeComparesTimes(mode)) facts.lastWrite = lastWriteTimeOf(path);
    return facts;
}

}  // namespace setup
