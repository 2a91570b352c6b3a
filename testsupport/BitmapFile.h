// Writes small picture files for the tests: an uncompressed 24-bit BMP whose
// pixels come from a function of (x, y).
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace testsupport {

inline std::string bitmapFileBytes(int width, int height, const std::function<COLORREF(int, int)>& colourAt) {
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;  // bottom-up, as most files are
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(stride * height);
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    for (int row = height - 1; row >= 0; --row) {
        std::string line(static_cast<size_t>(stride), '\0');
        for (int x = 0; x < width; ++x) {
            const COLORREF c = colourAt(x, row);
            line[static_cast<size_t>(x) * 3] = static_cast<char>(GetBValue(c));
            line[static_cast<size_t>(x) * 3 + 1] = static_cast<char>(GetGValue(c));
            line[static_cast<size_t>(x) * 3 + 2] = static_cast<char>(GetRValue(c));
        }
        bytes += line;
    }
    return bytes;
}

}  // namespace testsupport
