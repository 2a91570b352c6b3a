/*
 * Turns picture bytes into an IPicture through OleLoadPicture, looked up in oleaut32 once and kept
 * for the process. Bytes in ordinary memory are copied into a movable global block. That block is
 * wrapped in a stream which takes ownership of it, and the stream is handed to the decoder. Any
 * failure gives an empty pointer.
 */
#include "common/win32/OlePicture.h"

#include <cstring>

namespace win32 {
namespace {

using PictureDecoder = HRESULT(WINAPI*)(LPSTREAM, LONG, BOOL, REFIID, LPVOID*);

// The library stays for the process's life, as the pictures it made may.
PictureDecoder pictureDecoder() {
    // A function-local static, so the lookup runs once; a failed load or lookup is remembered as
    // null and never retried.
    static const PictureDecoder decoder = []() -> PictureDecoder {
        const HMODULE library = ::LoadLibraryW(L"oleaut32.dll");
        if (!library) return nullptr;
        return reinterpret_cast<PictureDecoder>(reinterpret_cast<void*>(::GetProcAddress(library, "OleLoadPicture")));
    }();
    return decoder;
}

}  // namespace

ComPtr<IPicture> decodePicture(GlobalBlock block, SIZE_T size) {
    // The decoder's size is a LONG, so anything above its maximum would turn negative in the cast
    // below.
    if (!block.get() || size == 0 || size > 0x7FFFFFFF) return {};
    const PictureDecoder decode = pictureDecoder();
    if (!decode) return {};
    ComPtr<IStream> stream;
    if (FAILED(::CreateStreamOnHGlobal(block.get(), TRUE, stream.put()))) return {};
    // Released only once the stream exists: if creation fails, the block's destructor still frees
    // the memory.
    block.release();  // the stream frees it on its release
    ComPtr<IPicture> picture;
    if (FAILED(decode(stream.get(), static_cast<LONG>(size), FALSE, IID_IPicture, picture.putVoid()))) return {};
    return picture;
}

ComPtr<IPicture> decodePicture(std::string_view bytes) {
    if (bytes.empty()) return {};
    GlobalBlock block(bytes.size());
    // Lock is only tried on a block that was allocated; a failed lock returns, and the block frees
    // itself.
    void* memory = block.get() ? ::GlobalLock(block.get()) : nullptr;
    if (!memory) return {};
    std::memcpy(memory, bytes.data(), bytes.size());
    ::GlobalUnlock(block.get());
    return decodePicture(std::move(block), bytes.size());
}

}  // namespace win32
