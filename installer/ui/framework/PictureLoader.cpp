#include "installer/ui/framework/PictureLoader.h"

#include "common/win32/Handles.h"

#include <utility>

namespace setup {
namespace {

constexpr int himetricPerInch = 2540;

// A movable memory block; the stream made over it takes it over.
class GlobalBlock {
public:
    explicit GlobalBlock(SIZE_T bytes) noexcept : block_(::GlobalAlloc(GMEM_MOVEABLE, bytes)) {}
    GlobalBlock(const GlobalBlock&) = delete;
    GlobalBlock& operator=(const GlobalBlock&) = delete;
    ~GlobalBlock() {
        if (block_) ::GlobalFree(block_);
    }
    HGLOBAL get() const noexcept { return block_; }
    HGLOBAL release() noexcept { return std::exchange(block_, nullptr); }

private:
    HGLOBAL block_;
};

// OleLoadPicture, from the library loaded the first time a picture is read
// rather than with the program: a quiet setup shows no picture and so never
// carries the library (a third of a megabyte resident under Wine). The
// library stays for the process's life, as the pictures it made may.
using PictureDecoder = HRESULT(WINAPI*)(LPSTREAM, LONG, BOOL, REFIID, LPVOID*);

PictureDecoder pictureDecoder() {
    static const PictureDecoder decoder = []() -> PictureDecoder {
        const HMODULE library = ::LoadLibraryW(L"oleaut32.dll");
        if (!library) return nullptr;
        return reinterpret_cast<PictureDecoder>(reinterpret_cast<void*>(::GetProcAddress(library, "OleLoadPicture")));
    }();
    return decoder;
}

// The file's bytes read into `block`, which must hold exactly `size`.
bool readWhole(HANDLE file, HGLOBAL block, DWORD size) {
    void* memory = ::GlobalLock(block);
    if (!memory) return false;
    DWORD done = 0;
    while (done < size) {
        DWORD read = 0;
        if (!::ReadFile(file, static_cast<char*>(memory) + done, size - done, &read, nullptr) || read == 0) break;
        done += read;
    }
    ::GlobalUnlock(block);
    return done == size;
}

}  // namespace

int himetricToPixels(long himetric, int pixelsPerInch) {
    return ::MulDiv(static_cast<int>(himetric), pixelsPerInch, himetricPerInch);
}

SIZE Picture::pixelSize() const {
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    if (!picture_ || FAILED(picture_->get_Width(&width)) || FAILED(picture_->get_Height(&height))) return {0, 0};
    win32::WindowDc screen(nullptr);
    return {himetricToPixels(width, ::GetDeviceCaps(screen.get(), LOGPIXELSX)),
            himetricToPixels(height, ::GetDeviceCaps(screen.get(), LOGPIXELSY))};
}

void Picture::render(HDC dc, int width, int height) const {
    OLE_XSIZE_HIMETRIC sourceWidth = 0;
    OLE_YSIZE_HIMETRIC sourceHeight = 0;
    if (!picture_ || FAILED(picture_->get_Width(&sourceWidth)) || FAILED(picture_->get_Height(&sourceHeight)))
        return;
    // HIMETRIC runs upwards: start at the bottom and go up to draw upright.
    picture_->Render(dc, 0, 0, width, height, 0, sourceHeight, sourceWidth, -sourceHeight, nullptr);
}

Picture loadPicture(const std::string& path) {
    if (path.empty()) return {};
    win32::UniqueFileHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return {};
    DWORD high = 0;
    const DWORD size = ::GetFileSize(file.get(), &high);
    if ((size == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR) || high != 0 || size == 0 ||
        size > 0x7FFFFFFF)
        return {};
    GlobalBlock block(size);
    if (!block.get() || !readWhole(file.get(), block.get(), size)) return {};
    file.reset();

    const PictureDecoder decode = pictureDecoder();
    if (!decode) return {};
    win32::ComPtr<IStream> stream;
    if (FAILED(::CreateStreamOnHGlobal(block.get(), TRUE, stream.put()))) return {};
    block.release();  // the stream frees it on its release
    win32::ComPtr<IPicture> picture;
    if (FAILED(decode(stream.get(), static_cast<LONG>(size), FALSE, IID_IPicture, picture.putVoid())))
        return {};
    return Picture(std::move(picture));
}

}  // namespace setup
