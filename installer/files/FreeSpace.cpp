/*
 * Asks the volume behind a path for its free space. It prefers GetDiskFreeSpaceExA, looked up in
 * kernel32 at run time, and otherwise uses the cluster arithmetic of GetDiskFreeSpaceA. Both
 * routes end in kilobytesOf, so the result saturates rather than wraps.
 */
#include "installer/files/FreeSpace.h"

#include "installer/files/PathText.h"

#include <windows.h>

namespace setup {

namespace detail {

std::uint32_t freeSpaceKB(const std::string& path, FreeSpaceQuery query) {
    // A network folder counts by its share: asked for itself, a folder not
    // made yet would report no space at all.
    const std::string where = spaceQueryRoot(path);
    // A root that does not fit the buffer reports 0, the same as a volume that cannot be found.
    if (!fitsPathBuffer(where)) return 0;

    using FreeSpaceEx = BOOL(WINAPI*)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
    FreeSpaceEx ex = nullptr;
    // clustersOnly skips the lookup, so the fallback route runs even where the extended call
    // exists.
    if (query == FreeSpaceQuery::lookedUp) {
        if (HMODULE kernel = ::GetModuleHandleA("kernel32.dll"))
            ex = reinterpret_cast<FreeSpaceEx>(
                reinterpret_cast<void*>(::GetProcAddress(kernel, "GetDiskFreeSpaceExA")));
    }
    if (ex) {
        ULARGE_INTEGER available{}, total{}, free{};
        if (!ex(where.c_str(), &available, &total, &free)) return 0;
        return kilobytesOf(available.QuadPart);
    }
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    if (!::GetDiskFreeSpaceA(where.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters)) return 0;
    // The product is taken in 64 bits so a large volume does not wrap before saturation. For
    // example, 8 sectors × 512 bytes × 1,000,000 clusters gives 4,096,000,000 bytes, which is
    // 4,000,000 KB.
    return kilobytesOf(std::uint64_t{sectorsPerCluster} * bytesPerSector * freeClusters);
}

}  // namespace detail

std::uint32_t freeSpaceKB(const std::string& path) {
    return detail::freeSpaceKB(path, detail::FreeSpaceQuery::lookedUp);
}

}  // namespace setup
