// The drawn chrome of a window: a caption strip from artwork with the title
// and the menu bar, three caption buttons and a frame, in place of the
// system's caption, frame and menu bar. The window's own menu stays attached
// and stays the source of the bar's items.
#pragma once

#include "client/ui/ChromeGeometry.h"
#include "client/ui/ChromeMenuBar.h"
#include "client/ui/MemDC.h"
#include "client/ui/NCCalcSize.h"
#include "client/ui/ToolbarMenu.h"

#include "common/win32/Handles.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace ui {

struct FontSpec {
    std::wstring face;
    int points = 8;
};

class cNeoCaption final : private INCAreaMod {
public:
    cNeoCaption();
    cNeoCaption(const cNeoCaption&) = delete;
    cNeoCaption& operator=(const cNeoCaption&) = delete;
    ~cNeoCaption() { Detach(); }

    // Styling; set before Attach.
    COLORREF ActiveCaptionColor() const { return activeCaption_; }
    void ActiveCaptionColor(COLORREF c) { activeCaption_ = c; }
    COLORREF InActiveCaptionColor() const { return inactiveCaption_; }
    void InActiveCaptionColor(COLORREF c) { inactiveCaption_ = c; }
    COLORREF ActiveMenuColor() const { return menuColours_.text; }
    void ActiveMenuColor(COLORREF c) { menuColours_.text = c; }
    COLORREF ActiveMenuColorOver() const { return menuColours_.textOver; }
    void ActiveMenuColorOver(COLORREF c) { menuColours_.textOver = c; }
    COLORREF InActiveMenuColor() const { return menuColours_.inactiveText; }
    void InActiveMenuColor(COLORREF c) { menuColours_.inactiveText = c; }
    COLORREF MenuBackgroundColor() const { return menuColours_.background; }
    void MenuBackgroundColor(COLORREF c) { menuColours_.background = c; }
    const FontSpec& CaptionFont() const { return captionFont_; }
    void CaptionFont(FontSpec f) { captionFont_ = std::move(f); }
    const FontSpec& MenuFont() const { return menuFont_; }
    void MenuFont(FontSpec f) { menuFont_ = std::move(f); }

    // Hooks the window and draws its chrome from the two pictures (copied;
    // the caller keeps its own). Throws chrome::ChromeError when the window
    // cannot be hooked; the window then keeps the frame it has.
    void Attach(HWND window, HBITMAP captionArt, HBITMAP frameArt, int buttonWidth, int buttonHeight,
                int leftSliceEnd, int rightSliceStart, int rightSliceEnd, int inactiveOffset);
    void Detach() noexcept;

private:
    // INCAreaMod
    void nonClientSize(RECT& area) override;
    void paintNonClient() override;
    void activationChanged(bool active) override;
    LRESULT hitTest(POINT at, LRESULT systemAnswer) override;
    bool nonClientButtonDown(LRESULT hit, POINT at, bool doubleClick) override;
    bool mouseMove(POINT at, bool leftDown) override;
    bool buttonDown(POINT at) override;
    bool buttonUp(POINT at) override;
    void captureLost() override;
    bool keyMenu(wchar_t key) override;
    bool measureMenuItem(MEASUREITEMSTRUCT& item) override;
    bool drawMenuItem(const DRAWITEMSTRUCT& item) override;
    void menuPopup(HMENU menu) override;

    POINT toWindow(POINT screen) const;
    chrome::CaptionStyle captionStyle() const;
    // The caption buttons the window shows now.
    std::vector<chrome::ButtonPlace> buttons() const;
    std::optional<chrome::CaptionButton> buttonAt(POINT inWindow) const;
    void drawCaption(HDC strip, int width);
    void createFonts();

    COLORREF activeCaption_ = RGB(204, 204, 204);
    COLORREF inactiveCaption_ = RGB(153, 153, 153);
    MenuColours menuColours_;
    FontSpec captionFont_{L"MS Sans Serif", 8};
    FontSpec menuFont_{L"MS Sans Serif", 8};

    HWND window_ = nullptr;
    chrome::ArtLayout art_;
    cMemDC captionArt_, frameArt_, strip_;
    win32::UniqueFont titleBold_, titleNormal_, barFont_, menuFontHandle_;
    bool active_ = false;
    std::optional<chrome::CaptionButton> pressed_;  // the button held down
    bool pressedShown_ = false;                     // ... and the pointer on it
    bool dragging_ = false;
    POINT dragOffset_{};
    cNCCalcSize hook_;
    cMenuBar menuBar_;
    cToolbarMenu toolbarMenu_;
};

}  // namespace ui
