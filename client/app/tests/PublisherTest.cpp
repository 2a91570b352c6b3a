// Drives the real publisher program (the loopback build, whose pages live on
// a server inside this test process) by its control ids and watches the
// requests its embedded browser makes.
#include "client/app/tests/LoopbackServer.h"

#include "client/app/PublisherResources.h"
#include "client/catalogue/AdminPageCatalogue.h"
#include "client/ui/ChromeGeometry.h"
#include "client/ui/Commands.h"
#include "client/ui/NavigationLayout.h"
#include "client/ui/Twips.h"

#include "testsupport/GuiTest.h"

#include "common/win32/WideText.h"

#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace testsupport;
using catalogue::AdminPageCatalogue;

namespace {

const std::wstring kMainWindowClass = L"NorvaneFrmMain";
const std::wstring kWindowTitle = L"Norvane皮毛行业智能发布平台V.2004";
const std::wstring kAppTitle = L"Norvane智能网站发布系统";
constexpr int kMessageBoxText = 0xFFFF;  // the static control of a message box

// The loopback build's addresses, as its own catalogue composes them.
AdminPageCatalogue loopbackCatalogue() {
    return AdminPageCatalogue(std::string(catalogue::ServerHost),
                              std::string(catalogue::ServerHost) + std::string(catalogue::SiteBase::kSuffix));
}

// The request line the server sees for an address (with or without "http://").
std::string requestLineFor(const std::string& address) {
    std::string rest = address.rfind("http://", 0) == 0 ? address.substr(7) : address;
    return "GET " + rest.substr(rest.find('/')) + " HTTP/1.1";
}

std::string pageRequest(std::string_view key) { return requestLineFor(loopbackCatalogue().actionFor(key)->address); }

// Memory inside the program under test, for the control messages that pass
// pointers.
class RemoteMemory {
public:
    RemoteMemory(HANDLE process, size_t size)
        : process_(process), address_(::VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {}
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;
    ~RemoteMemory() {
        if (address_) ::VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    }
    void* at(size_t offset = 0) const { return static_cast<char*>(address_) + offset; }
    template <typename T>
    void write(const T& value, size_t offset = 0) const {
        ::WriteProcessMemory(process_, at(offset), &value, sizeof value, nullptr);
    }
    void writeBytes(const void* data, size_t size, size_t offset) const {
        ::WriteProcessMemory(process_, at(offset), data, size, nullptr);
    }
    template <typename T>
    T read(size_t offset = 0) const {
        T value{};
        ::ReadProcessMemory(process_, at(offset), &value, sizeof value, nullptr);
        return value;
    }

private:
    HANDLE process_;
    void* address_;
};

// Paints the window (and, for a message box, its buttons and text) before the
// screen is copied, so that the picture shows what the user sees.
BOOL CALLBACK noteUnpainted(HWND child, LPARAM unpainted) {
    if (::IsWindowVisible(child) && ::GetUpdateRect(child, nullptr, FALSE)) *reinterpret_cast<bool*>(unpainted) = true;
    return TRUE;
}
bool fullyPainted(HWND window) {
    bool unpainted = ::GetUpdateRect(window, nullptr, FALSE) != FALSE;
    ::EnumChildWindows(window, noteUnpainted, reinterpret_cast<LPARAM>(&unpainted));
    return !unpainted;
}
std::wstring paintedScreenshot(HWND window, const std::wstring& name) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    EXPECT_TRUE(waitFor([&] { return fullyPainted(window); })) << "painting " << std::string(name.begin(), name.end());
    return saveScreenshot(window, name);
}

void click(HWND window, POINT p) {
    LPARAM at = MAKELPARAM(p.x, p.y);
    ::PostMessageW(window, WM_MOUSEMOVE, 0, at);
    ::PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(window, WM_LBUTTONUP, 0, at);
}

POINT centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

int screenDpiY() {
    HDC screen = ::GetDC(nullptr);
    int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    return dpi;
}

class PublisherTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new publishertest::LoopbackServer(NORVANE_TEST_SERVER_PORT); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(server_->listening()) << "port " << NORVANE_TEST_SERVER_PORT;
        startIndex_ = server_->count();
        program_ = std::make_unique<ChildProcess>(moduleFolder() + L"publisher_loopback.exe", L"");
        ASSERT_TRUE(program_->started());
        ASSERT_TRUE(waitFor([&] {
            window_ = findTopLevelWindow(program_->id(), kMainWindowClass, kWindowTitle);
            return window_ && ::IsWindowVisible(window_);
        }));
        picture_ = ::GetDlgItem(window_, ui::kPictureId);
        list_ = ::GetDlgItem(picture_, ui::kListViewId);
        toolbar_ = ::GetDlgItem(window_, ui::kToolbarId);
        ASSERT_TRUE(picture_ && list_ && toolbar_);
        // The sign-in page is the first request of every start.
        ASSERT_EQ(nextRequest(), requestLineFor(loopbackCatalogue().signInAddress()));
    }

    void TearDown() override {
        if (program_ && program_->running()) {
            program_.reset();  // terminated
        }
    }

    // The next request after those already seen; empty if none comes.
    std::string nextRequest() {
        size_t index = startIndex_ + seen_;
        if (!waitFor([&] { return server_->count() > index; })) return {};
        ++seen_;
        return server_->requests()[index];
    }

    // Proves that nothing was requested since the last one seen: the next
    // request must be the one a marker navigation (re-login) makes.
    void expectNothingRequested() {
        ::SendMessageW(window_, WM_COMMAND, ui::kToolbarCommandBase + 22, 0);
        EXPECT_EQ(nextRequest(), requestLineFor(loopbackCatalogue().reloginAddress()));
    }

    HWND messageBox(const std::wstring& title) {
        HWND box = nullptr;
        waitFor([&] {
            box = findTopLevelWindow(program_->id(), L"#32770", title);
            return box && ::IsWindowVisible(box);
        });
        return box;
    }
    static std::wstring boxText(HWND box) { return windowText(::GetDlgItem(box, kMessageBoxText)); }
    static void answer(HWND box, int button) { ::SendMessageW(::GetDlgItem(box, button), BM_CLICK, 0, 0); }
    bool gone(HWND box) {
        return waitFor([&] { return !::IsWindow(box) || !::IsWindowVisible(box); });
    }

    void clickNavigation(int group) {
        ::SendMessageW(::GetDlgItem(picture_, ui::kNavigateButtonBase + group), BM_CLICK, 0, 0);
    }

public:
    RECT toolbarButtonRect(int index) {
        RemoteMemory rect(program_->handle(), sizeof(RECT));
        ::SendMessageW(toolbar_, TB_GETITEMRECT, static_cast<WPARAM>(index - 1), reinterpret_cast<LPARAM>(rect.at()));
        return rect.read<RECT>();
    }
    void clickToolbar(int index) { click(toolbar_, centre(toolbarButtonRect(index))); }

protected:

    int listCount() { return static_cast<int>(::SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0)); }
    std::wstring listText(int item) {
        RemoteMemory memory(program_->handle(), sizeof(LVITEMW) + 512);
        LVITEMW lv{};
        lv.iSubItem = 0;
        lv.cchTextMax = 256;
        lv.pszText = static_cast<wchar_t*>(memory.at(sizeof(LVITEMW)));
        memory.write(lv);
        int n = static_cast<int>(
            ::SendMessageW(list_, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(memory.at())));
        std::wstring text(static_cast<size_t>(n), L'\0');
        ::ReadProcessMemory(program_->handle(), memory.at(sizeof(LVITEMW)), text.data(), text.size() * sizeof(wchar_t),
                            nullptr);
        return text;
    }
    void setListText(int item, const std::wstring& text) {
        RemoteMemory memory(program_->handle(), sizeof(LVITEMW) + (text.size() + 1) * sizeof(wchar_t));
        LVITEMW lv{};
        lv.iSubItem = 0;
        lv.pszText = static_cast<wchar_t*>(memory.at(sizeof(LVITEMW)));
        memory.write(lv);
        memory.writeBytes(text.c_str(), (text.size() + 1) * sizeof(wchar_t), sizeof(LVITEMW));
        ::SendMessageW(list_, LVM_SETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(memory.at()));
    }
    void clickListItem(int item) {
        RemoteMemory memory(program_->handle(), sizeof(RECT));
        RECT r{};
        r.left = LVIR_ICON;
        memory.write(r);
        ::SendMessageW(list_, LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(memory.at()));
        click(list_, centre(memory.read<RECT>()));
    }

    // A control's rectangle in its parent's client coordinates.
    static RECT placeOf(HWND control) {
        RECT r;
        ::GetWindowRect(control, &r);
        ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // The navigation bar shows exactly what the model computed.
    void expectPanelShows(const ui::NavigationLayout& model) {
        const int dpi = screenDpiY();
        for (int i = 0; i < ui::DesignLayout::kButtonCount; ++i) {
            RECT r = placeOf(::GetDlgItem(picture_, ui::kNavigateButtonBase + i));
            EXPECT_EQ(r.top, ui::twipsToPixels(model.buttonTop(i), dpi)) << "button " << i;
            EXPECT_EQ(r.bottom - r.top, ui::twipsToPixels(ui::DesignLayout::kButtonHeight, dpi)) << "button " << i;
        }
        RECT l = placeOf(list_);
        EXPECT_EQ(l.top, ui::twipsToPixels(model.listTop(), dpi));
        EXPECT_EQ(l.bottom - l.top, ui::twipsToPixels(model.listHeight(), dpi));
    }
    ui::NavigationLayout modelAfterLayout() {
        RECT client;
        ::GetClientRect(window_, &client);
        const int dpi = screenDpiY();
        ui::NavigationLayout model;
        model.layout(ui::pixelsToTwips(client.right, dpi), ui::pixelsToTwips(client.bottom, dpi));
        return model;
    }

    static publishertest::LoopbackServer* server_;
    std::unique_ptr<ChildProcess> program_;
    HWND window_ = nullptr, picture_ = nullptr, list_ = nullptr, toolbar_ = nullptr;
    size_t startIndex_ = 0, seen_ = 0;
};

publishertest::LoopbackServer* PublisherTest::server_ = nullptr;

TEST_F(PublisherTest, StartsOnTheSignInPageWithGroupSevenOpen) {
    // SetUp saw the sign-in request line; it came without a scheme in the
    // catalogue and reached the server as http.
    EXPECT_EQ(server_->requests()[startIndex_], "GET /pelzora/myshop/admin/login.asp?typ=y HTTP/1.1");
    ASSERT_EQ(listCount(), 2);
    EXPECT_EQ(listText(0), L"相关服务");
    EXPECT_EQ(listText(1), L"常见问题");
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(picture_, ui::kNavigateButtonBase + 8)));
    for (int i = 0; i < ui::DesignLayout::kButtonCount; ++i)
        EXPECT_EQ(windowText(::GetDlgItem(picture_, ui::kNavigateButtonBase + i)),
                  win32::toWide(AdminPageCatalogue::groupCaption(i)));
    EXPECT_EQ(windowText(::GetDlgItem(picture_, ui::kNavigateButtonBase + 0)), L"网站基本配置");
    EXPECT_EQ(windowText(::GetDlgItem(picture_, ui::kNavigateButtonBase + 7)), L"在线服务管理");
    expectPanelShows(modelAfterLayout());
    EXPECT_FALSE(paintedScreenshot(window_, L"publisher_start").empty());

    // The form's own background shows between the toolbar and the panel.
    RECT bar = placeOf(toolbar_), panel = placeOf(picture_);
    ASSERT_LT(bar.bottom, panel.top);
    POINT gap{panel.right + 8, (bar.bottom + panel.top) / 2};
    ::ClientToScreen(window_, &gap);
    HDC screen = ::GetDC(nullptr);
    EXPECT_EQ(::GetPixel(screen, gap.x, gap.y), RGB(207, 203, 207));
    ::ReleaseDC(nullptr, screen);

    // Nothing but the sign-in page was requested.
    expectNothingRequested();
}

TEST_F(PublisherTest, ToolbarHoldsTheCatalogueButtonsWithSeparatorsAtOddIndexes) {
    const auto& table = AdminPageCatalogue::toolbar();
    ASSERT_EQ(::SendMessageW(toolbar_, TB_BUTTONCOUNT, 0, 0), 25);
    RemoteMemory memory(program_->handle(), sizeof(TBBUTTON) + 256);
    for (int index = 1; index <= 25; ++index) {
        SCOPED_TRACE(index);
        ::SendMessageW(toolbar_, TB_GETBUTTON, static_cast<WPARAM>(index - 1), reinterpret_cast<LPARAM>(memory.at()));
        TBBUTTON button = memory.read<TBBUTTON>();
        EXPECT_EQ(button.idCommand, ui::kToolbarCommandBase + index);
        EXPECT_EQ((button.fsStyle & BTNS_SEP) != 0, index % 2 == 1);
        if (index % 2 == 1) continue;
        EXPECT_EQ(button.iBitmap, index / 2 - 1);
        auto* remoteText = static_cast<wchar_t*>(memory.at(sizeof(TBBUTTON)));
        int n = static_cast<int>(::SendMessageW(toolbar_, TB_GETBUTTONTEXTW, static_cast<WPARAM>(button.idCommand),
                                                reinterpret_cast<LPARAM>(remoteText)));
        ASSERT_GT(n, 0);
        std::wstring text(static_cast<size_t>(n), L'\0');
        ::ReadProcessMemory(program_->handle(), remoteText, text.data(), text.size() * sizeof(wchar_t), nullptr);
        EXPECT_EQ(text, win32::toWide(table[static_cast<size_t>(index - 1)].caption));
    }
}

TEST_F(PublisherTest, AccordionFollowsTheClicksAndTheResize) {
    ui::NavigationLayout model = modelAfterLayout();
    clickNavigation(0);
    model.clickButton(0);
    ASSERT_TRUE(waitFor([&] { return listCount() == 2 && listText(0) == L"公司资料"; }));
    EXPECT_EQ(listText(1), L"网站资料");
    expectPanelShows(model);
    EXPECT_EQ(model.listTop(), 375);
    EXPECT_FALSE(paintedScreenshot(window_, L"publisher_group0").empty());

    clickNavigation(5);
    model.clickButton(5);
    ASSERT_TRUE(waitFor([&] { return listCount() == 3; }));
    EXPECT_EQ(listText(0), L"产品类别");
    EXPECT_EQ(listText(2), L"商品添加");
    EXPECT_EQ(model.listTop(), 2160);
    expectPanelShows(model);

    clickNavigation(5);
    model.clickButton(5);
    EXPECT_EQ(model.listTop(), 2175);
    expectPanelShows(model);
    EXPECT_EQ(listCount(), 3);

    // A smaller window: the buttons below the list follow its new height.
    RECT outer;
    ::GetWindowRect(window_, &outer);
    ::SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left - 40, outer.bottom - outer.top - 120,
                   SWP_NOMOVE | SWP_NOZORDER);
    RECT client;
    ::GetClientRect(window_, &client);
    const int dpi = screenDpiY();
    model.layout(ui::pixelsToTwips(client.right, dpi), ui::pixelsToTwips(client.bottom, dpi));
    expectPanelShows(model);

    // Too low for the list: it keeps its last height.
    const int listBefore = model.listHeight();
    ::SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, 200, SWP_NOMOVE | SWP_NOZORDER);
    ::GetClientRect(window_, &client);
    model.layout(ui::pixelsToTwips(client.right, dpi), ui::pixelsToTwips(client.bottom, dpi));
    ASSERT_LT(ui::pixelsToTwips(client.bottom, dpi), 3785);
    EXPECT_EQ(model.listHeight(), listBefore);
    expectPanelShows(model);
}

struct SameAddressCase {
    const char* key;
    int group;
    int item;           // 0-based in the group's list
    int toolbarButton;  // 0 when the entry has no button
};

TEST_F(PublisherTest, MenuItemListItemAndToolbarButtonRequestTheSameAddress) {
    const SameAddressCase cases[] = {
        {"mnuCompany", 0, 0, 0},          {"mnuPiMao", 1, 0, 4},       {"mnuZhiKu", 1, 1, 0},
        {"mnuLanMuGuan", 2, 0, 8},        {"mnuGongQiu", 3, 0, 10},    {"mnuXWNR", 4, 0, 12},
        {"mnuChanPin", 5, 1, 14},         {"mnuDingDan", 6, 0, 16},    {"mnuFaHuo", 6, 1, 18},
        {"mnuChangNianXiaoShou", 6, 2, 6}, {"mnuXiangGuan", 7, 0, 20}, {"mnuChangJian", 7, 1, 0},
    };
    for (const SameAddressCase& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string expected = pageRequest(c.key);
        ::SendMessageW(window_, WM_COMMAND, static_cast<WPARAM>(*ui::menuCommandFor(c.key)), 0);
        EXPECT_EQ(nextRequest(), expected) << "menu";

        clickNavigation(c.group);
        ASSERT_TRUE(waitFor([&] { return listCount() == static_cast<int>(AdminPageCatalogue::groupItems(c.group).size()); }));
        clickListItem(c.item);
        EXPECT_EQ(nextRequest(), expected) << "list";

        if (c.toolbarButton) {
            clickToolbar(c.toolbarButton);
            EXPECT_EQ(nextRequest(), expected) << "toolbar";
        }
    }
}

TEST_F(PublisherTest, ReloginAndPreviewOpenTheirFixedAddresses) {
    clickNavigation(3);
    ASSERT_TRUE(waitFor([&] { return listCount() == 1; }));
    clickToolbar(22);
    EXPECT_EQ(nextRequest(), "GET /pelzora/myshop/login.asp?typ=y HTTP/1.1");
    // Re-login leaves the navigation as it was.
    EXPECT_EQ(listCount(), 1);
    EXPECT_EQ(listText(0), L"供求信息");
    clickToolbar(2);
    EXPECT_EQ(nextRequest(), "GET /pelzora/shop/vb_default.asp HTTP/1.1");
}

TEST_F(PublisherTest, MailItemsShowTheNoticeAndRequestNothing) {
    for (const char* key : {"mnuSJ", "mnuFJ", "mnuFYJ", "mnuDZ"}) {
        SCOPED_TRACE(key);
        ::PostMessageW(window_, WM_COMMAND, static_cast<WPARAM>(*ui::menuCommandFor(key)), 0);
        HWND box = messageBox(kAppTitle);
        ASSERT_TRUE(box);
        EXPECT_EQ(boxText(box), L"建设中");
        EXPECT_FALSE(::GetDlgItem(box, IDCANCEL) && ::IsWindowVisible(::GetDlgItem(box, IDCANCEL)));
        answer(box, IDOK);
        EXPECT_TRUE(gone(box));
        expectNothingRequested();
    }
}

TEST_F(PublisherTest, UnmatchedListTextAndSeparatorsDoNothing) {
    clickNavigation(0);
    ASSERT_TRUE(waitFor([&] { return listCount() == 2; }));
    setListText(0, L"公司资料 ");  // one trailing space: no item of group 0
    ASSERT_EQ(listText(0), L"公司资料 ");
    clickListItem(0);
    expectNothingRequested();

    for (int separator : {1, 3, 13, 25}) {
        clickToolbar(separator);
        ::SendMessageW(window_, WM_COMMAND, static_cast<WPARAM>(ui::kToolbarCommandBase + separator), 0);
    }
    expectNothingRequested();
    // The column group opens its one page whatever the item's text.
    clickNavigation(2);
    ASSERT_TRUE(waitFor([&] { return listCount() == 1; }));
    setListText(0, L"任意");
    clickListItem(0);
    EXPECT_EQ(nextRequest(), pageRequest("mnuLanMuGuan"));
}

TEST_F(PublisherTest, CloseAsksFirstAndNoKeepsTheWindow) {
    struct Way {
        const char* name;
        void (*ask)(HWND window, PublisherTest& test);
    };
    const Way ways[] = {
        {"caption close button", [](HWND w, PublisherTest&) { ::PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"toolbar 退出系统", [](HWND, PublisherTest& t) { t.clickToolbar(24); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        way.ask(window_, *this);
        HWND box = messageBox(L"退出");
        ASSERT_TRUE(box);
        EXPECT_EQ(boxText(box), L"确实要提出系统吗？");
        paintedScreenshot(box, L"publisher_close_question");
        EXPECT_TRUE(::GetDlgItem(box, IDYES) && ::GetDlgItem(box, IDNO));
        answer(box, IDNO);
        EXPECT_TRUE(gone(box));
        EXPECT_TRUE(::IsWindow(window_) && ::IsWindowVisible(window_));
        EXPECT_TRUE(program_->running());
        expectNothingRequested();
    }
    clickToolbar(24);
    HWND box = messageBox(L"退出");
    ASSERT_TRUE(box);
    answer(box, IDYES);
    EXPECT_EQ(program_->waitForExit(), 0u);
}

TEST_F(PublisherTest, WindowClosingNotificationGivesTheTwoLineWarning) {
    ::PostMessageW(window_, WM_COMMAND, ui::kTestWindowClosingCommand, 0);
    HWND box = messageBox(kAppTitle);
    ASSERT_TRUE(box);
    EXPECT_EQ(boxText(box), L"请不要取消!否则你要重新运行此平台。\r更改用户请选重新登陆!");
    EXPECT_TRUE(::GetDlgItem(box, IDOK) != nullptr);
    EXPECT_FALSE(paintedScreenshot(box, L"publisher_window_closing").empty());
    answer(box, IDOK);
    EXPECT_TRUE(gone(box));
    // The client does not close its own window.
    EXPECT_TRUE(::IsWindow(window_) && program_->running());
    expectNothingRequested();
}

TEST_F(PublisherTest, SecondStartShowsProgramRunningOnceAndEnds) {
    ChildProcess second(moduleFolder() + L"publisher_loopback.exe", L"");
    ASSERT_TRUE(second.started());
    HWND box = nullptr;
    ASSERT_TRUE(waitFor([&] {
        box = findTopLevelWindow(second.id(), L"#32770", kAppTitle);
        return box && ::IsWindowVisible(box);
    }));
    EXPECT_EQ(windowText(::GetDlgItem(box, kMessageBoxText)), L"程序已运行！");
    EXPECT_FALSE(paintedScreenshot(box, L"publisher_second_start").empty());
    EXPECT_FALSE(findTopLevelWindow(second.id(), kMainWindowClass, L""));
    answer(box, IDOK);
    EXPECT_EQ(second.waitForExit(), 0u);
    // Only one box was shown, and the first copy is untouched.
    EXPECT_TRUE(program_->running());
    EXPECT_TRUE(::IsWindowVisible(window_));
    expectNothingRequested();
}

}  // namespace

// ---- The drawn chrome: caption strip, caption buttons, frame, menu bar ----

namespace {

// The caption picture the program draws from, read from its own resources.
class CaptionArt {
public:
    CaptionArt()
        : module_(::LoadLibraryExW((moduleFolder() + L"publisher_loopback.exe").c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE)),
          bitmap_(static_cast<HBITMAP>(
              ::LoadImageW(module_.get(), MAKEINTRESOURCEW(IDB_CAPTION), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))),
          dc_(::CreateCompatibleDC(nullptr)),
          select_(dc_.get(), bitmap_.get()) {}
    bool loaded() const { return static_cast<bool>(bitmap_); }
    COLORREF at(int x, int y) const { return ::GetPixel(dc_.get(), x, y); }

private:
    win32::UniqueModule module_;
    win32::UniqueBitmap bitmap_;
    win32::UniqueMemoryDc dc_;
    win32::SelectScope select_;
};

void sendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    ::SendInput(1, &input, sizeof input);
}
void mouseTo(POINT screen) {
    ::SetCursorPos(screen.x, screen.y);
    sendMouse(MOUSEEVENTF_MOVE);
}
void sendKey(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof input);
}
void pressKey(WORD key) {
    sendKey(key, false);
    sendKey(key, true);
}

// A window of the test's own, to take the activation away from the program.
class OtherWindow {
public:
    OtherWindow()
        : window_(::CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"other", WS_POPUP | WS_VISIBLE | WS_BORDER, 1100, 900,
                                    100, 80, nullptr, nullptr, nullptr, nullptr)) {}
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    ~OtherWindow() {
        if (window_) ::DestroyWindow(window_);
    }
    HWND get() const { return window_; }

private:
    HWND window_;
};

}  // namespace

class PublisherChromeTest : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        if (HasFatalFailure()) return;
        // The whole caption on the screen.
        ::SetWindowPos(window_, nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // A new program's window comes up active; pointer input to it then
        // goes straight to its handlers.
        ASSERT_TRUE(waitFor([&] { return ::GetForegroundWindow() == window_; }));
        ASSERT_TRUE(art_.loaded());
        // The move is done once the window is drawn at its new place: a
        // pointer sent there before could still meet the window where it was.
        ASSERT_TRUE(waitFor([&] { return captionShows(0); })) << "drawn where it was moved";
    }

    RECT windowRect() const {
        RECT r{};
        ::GetWindowRect(window_, &r);
        return r;
    }
    POINT onScreen(int x, int y) const {
        RECT r = windowRect();
        return {r.left + x, r.top + y};
    }
    std::vector<ui::chrome::ButtonPlace> buttons() const {
        RECT r = windowRect();
        return ui::chrome::captionButtons(ui::chrome::layoutCaption(r.right - r.left, true), {});
    }

    // The caption shows the active (offset 0) or the inactive (400) pieces.
    bool captionShows(int offset) const {
        RECT r = windowRect();
        const int width = r.right - r.left;
        ScreenPixels screen(r);
        // Points of the left piece, the right piece and a middle tile.
        const int tileX = width / 2;
        const POINT points[][2] = {{{60, 3}, {60, 3}},
                                   {{70, 45}, {70, 45}},
                                   {{width - 30, 45}, {140 + 70, 45}},
                                   {{tileX, 40}, {91 + (tileX - 90) % 52, 40}}};
        for (const auto& [at, inArt] : points)
            if (screen.at(r.left + at.x, r.top + at.y) != art_.at(offset + inArt.x, inArt.y)) return false;
        return true;
    }

    // The button's face shows its normal or its pressed image.
    bool buttonShows(const ui::chrome::ButtonPlace& b, bool pressed) const {
        POINT face = onScreen(b.box.left + 2, b.box.top + 2);
        RECT one{face.x, face.y, face.x + 1, face.y + 1};
        return ScreenPixels(one).at(face.x, face.y) == art_.at(b.artX + 2, 2 + (pressed ? 20 : 0));
    }

    bool captureReleased() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        DWORD thread = ::GetWindowThreadProcessId(window_, nullptr);
        return ::GetGUIThreadInfo(thread, &info) && info.hwndCapture == nullptr;
    }

    HWND dropDown() const {
        HWND menu = findTopLevelWindow(program_->id(), L"#32768", L"");
        return menu && ::IsWindowVisible(menu) ? menu : nullptr;
    }

    CaptionArt art_;
};

TEST_F(PublisherChromeTest, FrameInsetsTheClientAreaAndTheMenuStaysAttached) {
    RECT r = windowRect();
    POINT origin{0, 0};
    ::ClientToScreen(window_, &origin);
    EXPECT_EQ(origin.x - r.left, 10);
    EXPECT_EQ(origin.y - r.top, 48);
    RECT client{};
    ::GetClientRect(window_, &client);
    EXPECT_EQ(client.right, r.right - r.left - 20);
    EXPECT_EQ(client.bottom, r.bottom - r.top - 58);
    // The design client size, whatever the frame.
    const int dpi = screenDpiY();
    EXPECT_EQ(client.right, ui::twipsToPixels(ui::DesignLayout::kFormWidth, dpi));
    EXPECT_EQ(client.bottom, ui::twipsToPixels(ui::DesignLayout::kFormHeight, dpi));
    EXPECT_TRUE(::GetMenu(window_));
}

TEST_F(PublisherChromeTest, ActiveAndInactiveCaptionsDrawTheirArtworkAndColours) {
    RECT r = windowRect();
    const int width = r.right - r.left;
    const RECT title{r.left + 92, r.top + 11, r.left + width - 96, r.top + 29};
    const RECT bar{r.left + 90, r.top + 26, r.left + width - 100, r.top + 48};

    ASSERT_TRUE(waitFor([&] { return captionShows(0); })) << "active artwork";
    {
        ScreenPixels screen(r);
        EXPECT_GT(screen.count(title, RGB(255, 255, 255)), 20) << "white title";
        EXPECT_GT(screen.count(bar, RGB(0, 0, 0)), 100) << "black menu texts";
    }
    EXPECT_FALSE(saveScreenshot(window_, L"publisher_chrome_active").empty());

    OtherWindow other;
    ASSERT_TRUE(other.get());
    ::SetForegroundWindow(other.get());
    ASSERT_TRUE(waitFor([&] { return captionShows(400); })) << "inactive artwork";
    {
        ScreenPixels screen(r);
        EXPECT_EQ(screen.count(title, RGB(255, 255, 255)), 0) << "no white title";
        EXPECT_GT(screen.count(title, RGB(192, 192, 192)), 20) << "silver title";
        EXPECT_GT(screen.count(bar, RGB(0, 0, 0)), 100) << "black menu texts";
    }
    EXPECT_FALSE(saveScreenshot(window_, L"publisher_chrome_inactive").empty());

}

TEST_F(PublisherChromeTest, ButtonPressedMovedOffAndReleasedOnlyRedraws) {
    const RECT r = windowRect();
    for (const ui::chrome::ButtonPlace& b : buttons()) {
        SCOPED_TRACE(static_cast<int>(b.button));
        mouseTo(onScreen((b.box.left + b.box.right) / 2, (b.box.top + b.box.bottom) / 2));
        sendMouse(MOUSEEVENTF_LEFTDOWN);
        ASSERT_TRUE(waitFor([&] { return buttonShows(b, true); })) << "pressed";
        if (b.button == ui::chrome::CaptionButton::Close) saveScreenshot(window_, L"publisher_chrome_close_pressed");
        mouseTo(onScreen((r.right - r.left) / 2, 15));
        ASSERT_TRUE(waitFor([&] { return buttonShows(b, false); })) << "normal once off";
        sendMouse(MOUSEEVENTF_LEFTUP);
        ASSERT_TRUE(waitFor([&] { return captureReleased(); }));
        // Posted after anything the release could have posted: once its page
        // is requested, a close question would already be showing.
        ::PostMessageW(window_, WM_COMMAND, ui::kToolbarCommandBase + 22, 0);
        EXPECT_EQ(nextRequest(), requestLineFor(loopbackCatalogue().reloginAddress()));
        EXPECT_FALSE(findTopLevelWindow(program_->id(), L"#32770", L"退出"));
        EXPECT_FALSE(::IsIconic(window_));
        EXPECT_FALSE(::IsZoomed(window_));
        RECT now = windowRect();
        EXPECT_TRUE(::EqualRect(&now, &r)) << "not moved";
        EXPECT_TRUE(buttonShows(b, false));
    }
}

TEST_F(PublisherChromeTest, ReleaseOnCloseAsksTheCloseQuestion) {
    const ui::chrome::ButtonPlace close = buttons().front();
    ASSERT_EQ(close.button, ui::chrome::CaptionButton::Close);
    mouseTo(onScreen(close.box.left + 9, close.box.top + 10));
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(waitFor([&] { return buttonShows(close, true); }));
    sendMouse(MOUSEEVENTF_LEFTUP);
    HWND box = messageBox(L"退出");
    ASSERT_TRUE(box);
    EXPECT_EQ(boxText(box), L"确实要提出系统吗？");
    answer(box, IDNO);
    EXPECT_TRUE(gone(box));
    EXPECT_TRUE(::IsWindow(window_) && program_->running());
    EXPECT_TRUE(waitFor([&] { return buttonShows(close, false); }));
}

TEST_F(PublisherChromeTest, MenuItemChosenFromTheDrawnBarOpensItsPage) {
    // The first item's text starts 8 pixels into the bar, which starts at x 90.
    const POINT item = onScreen(102, 34);
    mouseTo(item);
    // Hot under the pointer: a raised edge, its light top line on the bar's
    // first row (the box is the text box moved down 2 and grown by 2).
    const POINT edge = onScreen(100, 26);
    auto hot = [&] {
        return ScreenPixels({edge.x, edge.y, edge.x + 1, edge.y + 1}).at(edge.x, edge.y) ==
               ::GetSysColor(COLOR_BTNHIGHLIGHT);
    };
    // The display echoes pointer warps late and may briefly put the pointer
    // back where it was; the pointer is moved to the item until it shows.
    auto hotAt = [&](POINT p) {
        return waitFor([&] {
            if (hot()) return true;
            mouseTo(p);
            return false;
        });
    };
    EXPECT_TRUE(hotAt(item)) << "hot item";
    EXPECT_FALSE(saveScreenshot(window_, L"publisher_chrome_hot_item").empty());
    // Off the window no mouse message reaches it: the polling timer notices.
    const RECT r = windowRect();
    mouseTo({r.right + 50, r.bottom + 50});
    EXPECT_TRUE(waitFor([&] { return !hot(); })) << "no longer hot";
    EXPECT_TRUE(hotAt(item)) << "hot again";
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    sendMouse(MOUSEEVENTF_LEFTUP);
    HWND menu = nullptr;
    ASSERT_TRUE(waitFor([&] { return (menu = dropDown()) != nullptr; }));
    RECT m{};
    ::GetWindowRect(menu, &m);
    // Under its item, in the menu background colour.
    EXPECT_LE(m.top - r.top, 48);
    EXPECT_GE(m.top - r.top, 38);
    EXPECT_TRUE(waitFor([&] { return ScreenPixels(m).at(m.left + 12, m.top + 8) == RGB(192, 192, 255); }));
    EXPECT_FALSE(saveScreenshot(window_, L"publisher_chrome_dropdown").empty());

    // The first item of the first menu is the company page.
    mouseTo({m.left + 40, m.top + 12});
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    sendMouse(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(nextRequest(), pageRequest("mnuCompany"));
    EXPECT_TRUE(waitFor([&] { return dropDown() == nullptr; }));
}

TEST_F(PublisherChromeTest, AltAndAccessKeyOpensTheMenuAndArrowsMoveOn) {
    ASSERT_TRUE(waitFor([&] { return ::GetForegroundWindow() == window_; }));
    sendKey(VK_MENU, false);
    pressKey('M');  // 模版管理[&M], the second menu
    sendKey(VK_MENU, true);
    HWND menu = nullptr;
    ASSERT_TRUE(waitFor([&] { return (menu = dropDown()) != nullptr; }));
    RECT second{};
    ::GetWindowRect(menu, &second);
    pressKey(VK_LEFT);  // on to the first menu, further left
    ASSERT_TRUE(waitFor([&] {
        HWND now = dropDown();
        RECT m{};
        return now && ::GetWindowRect(now, &m) && m.left < second.left;
    }));
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitFor([&] { return dropDown() == nullptr; }));
    expectNothingRequested();
}

TEST_F(PublisherChromeTest, CaptionDragMovesTheWindowWithThePointer) {
    const RECT before = windowRect();
    POINT at = onScreen((before.right - before.left) / 2, 15);
    mouseTo(at);
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    for (int step = 1; step <= 4; ++step) {
        mouseTo({at.x + 10 * step, at.y + 5 * step});
        ASSERT_TRUE(waitFor([&] { return windowRect().left == before.left + 10 * step; })) << "step " << step;
        EXPECT_EQ(windowRect().top, before.top + 5 * step);
    }
    sendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(waitFor([&] { return captureReleased(); }));
    // Where the window stopped: on the pointer's path. (The display echoes
    // every pointer warp a little later, so the last move the window saw may
    // be an earlier step's.)
    const RECT released = windowRect();
    const int dx = released.left - before.left, dy = released.top - before.top;
    EXPECT_GT(dx, 0);
    EXPECT_EQ(dx % 10, 0);
    EXPECT_EQ(dx, 2 * dy);
    EXPECT_EQ(released.right - released.left, before.right - before.left);
    // Released: the window no longer follows.
    mouseTo({at.x + 100, at.y + 100});
    ::PostMessageW(window_, WM_COMMAND, ui::kToolbarCommandBase + 22, 0);
    EXPECT_EQ(nextRequest(), requestLineFor(loopbackCatalogue().reloginAddress()));
    const RECT after = windowRect();
    EXPECT_TRUE(::EqualRect(&after, &released));
}

TEST_F(PublisherChromeTest, WindowTooNarrowForTheThreePiecesShowsNoTitle) {
    const RECT r = windowRect();
    struct Case {
        int width;
        bool title;
    };
    for (Case c : {Case{230, true}, Case{200, false}, Case{201, true}, Case{600, true}}) {
        SCOPED_TRACE(c.width);
        ::SetWindowPos(window_, nullptr, 0, 0, c.width, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
        ASSERT_EQ(windowRect().right - windowRect().left, c.width);
        // The title box, x 92 to width - 96: the white title text or nothing.
        const RECT title{r.left + 92, r.top + 11, r.left + c.width - 96, r.top + 29};
        EXPECT_TRUE(waitFor([&] { return (ScreenPixels(title).count(title, RGB(255, 255, 255)) > 0) == c.title; }));
        if (c.width == 200) {
            EXPECT_FALSE(saveScreenshot(window_, L"publisher_chrome_narrow").empty());
        }
    }
}

TEST_F(PublisherChromeTest, ReleasingOnTheSameButtonPostsItsCommand) {
    using ui::chrome::CaptionButton;
    auto press = [&](CaptionButton which, bool maximised) {
        RECT r = windowRect();
        ui::chrome::CaptionStyle style;
        style.maximised = maximised;
        for (const auto& b : ui::chrome::captionButtons(ui::chrome::layoutCaption(r.right - r.left, true), style)) {
            if (b.button != which) continue;
            // After a maximise or restore the window may not yet be on the
            // screen where its new size says: press only once the button
            // is drawn there.
            EXPECT_TRUE(waitFor([&] { return buttonShows(b, false); })) << "drawn in place";
            mouseTo(onScreen(b.box.left + 9, b.box.top + 10));
            sendMouse(MOUSEEVENTF_LEFTDOWN);
            EXPECT_TRUE(waitFor([&] { return buttonShows(b, true); })) << "pressed";
            sendMouse(MOUSEEVENTF_LEFTUP);
            return b;
        }
        ADD_FAILURE() << "no such button";
        return ui::chrome::ButtonPlace{};
    };
    // The maximised or restored state shows in the window's style before the
    // window is moved to its new place: a press aimed at the buttons waits
    // for the place too.
    const RECT normal = windowRect();
    RECT workArea{};
    ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0));
    auto covers = [](const RECT& outer, const RECT& inner) {
        RECT both{};
        return ::UnionRect(&both, &outer, &inner) && ::EqualRect(&both, &outer);
    };
    press(CaptionButton::MaxRestore, false);
    ASSERT_TRUE(waitFor([&] { return ::IsZoomed(window_) && covers(windowRect(), workArea); })) << "maximised";
    EXPECT_FALSE(paintedScreenshot(window_, L"publisher_chrome_maximised").empty());
    // Maximised, the same place shows the restore image and restores.
    ui::chrome::ButtonPlace restore = press(CaptionButton::MaxRestore, true);
    EXPECT_EQ(restore.artX, 259);
    ASSERT_TRUE(waitFor([&] {
        const RECT now = windowRect();
        return !::IsZoomed(window_) && ::EqualRect(&now, &normal);
    })) << "restored";
    press(CaptionButton::Minimise, false);
    EXPECT_TRUE(waitFor([&] { return ::IsIconic(window_) != FALSE; })) << "minimised";
    EXPECT_FALSE(findTopLevelWindow(program_->id(), L"#32770", L"退出"));
}

namespace {

// Runs the program with the heap's free checking (its image's GlobalFlag,
// which Windows and Wine read at the program's start): freed blocks are
// filled, so an object used after the window took it with it shows as a
// crash instead of passing unseen.
// Follows a running process as its debugger and counts the access violations
// it meets, also those that something inside it swallows (a fault in a
// window procedure does not always end the program).
class FaultWatch {
public:
    explicit FaultWatch(DWORD process) : process_(process), thread_([this] { follow(); }) {
        waitFor([&] { return state_ != State::starting; });
    }
    FaultWatch(const FaultWatch&) = delete;
    FaultWatch& operator=(const FaultWatch&) = delete;
    ~FaultWatch() {
        stop_ = true;
        thread_.join();
    }
    bool attached() const { return state_ == State::attached || state_ == State::ended; }
    bool ended() const { return state_ == State::ended; }
    int faults() const { return faults_; }

private:
    enum class State { starting, failed, attached, ended };

    void follow() {
        if (!::DebugActiveProcess(process_)) {
            state_ = State::failed;
            return;
        }
        ::DebugSetProcessKillOnExit(FALSE);
        state_ = State::attached;
        while (state_ != State::ended && !stop_) {
            DEBUG_EVENT event{};
            if (!::WaitForDebugEvent(&event, 50)) continue;
            DWORD answer = DBG_CONTINUE;
            switch (event.dwDebugEventCode) {
            case CREATE_PROCESS_DEBUG_EVENT:
                if (event.u.CreateProcessInfo.hFile) ::CloseHandle(event.u.CreateProcessInfo.hFile);
                break;
            case LOAD_DLL_DEBUG_EVENT:
                if (event.u.LoadDll.hFile) ::CloseHandle(event.u.LoadDll.hFile);
                break;
            case EXCEPTION_DEBUG_EVENT:
                if (event.u.Exception.ExceptionRecord.ExceptionCode == EXCEPTION_ACCESS_VIOLATION) ++faults_;
                // The program's own handling goes on as without a debugger.
                if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT)
                    answer = DBG_EXCEPTION_NOT_HANDLED;
                break;
            case EXIT_PROCESS_DEBUG_EVENT:
                state_ = State::ended;
                break;
            }
            ::ContinueDebugEvent(event.dwProcessId, event.dwThreadId, answer);
        }
        if (state_ != State::ended) ::DebugActiveProcessStop(process_);
    }

    DWORD process_;
    std::atomic<State> state_{State::starting};
    std::atomic<bool> stop_{false};
    std::atomic<int> faults_{0};
    std::thread thread_;
};

class PublisherHeapCheckedTest : public PublisherChromeTest {
protected:
    static constexpr wchar_t kImageOptions[] =
        L"Software\\Microsoft\\Windows NT\\CurrentVersion\\Image File Execution Options\\publisher_loopback.exe";

    void SetUp() override {
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, kImageOptions, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                                    nullptr),
                  ERROR_SUCCESS);
        win32::UniqueRegKey options(key);
        const DWORD flags = 0x30;  // FLG_HEAP_ENABLE_TAIL_CHECK | FLG_HEAP_ENABLE_FREE_CHECK
        ASSERT_EQ(::RegSetValueExW(options.get(), L"GlobalFlag", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&flags),
                                   sizeof flags),
                  ERROR_SUCCESS);
        PublisherChromeTest::SetUp();
    }
    void TearDown() override {
        PublisherChromeTest::TearDown();
        ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, kImageOptions);
    }
};

}  // namespace

TEST_F(PublisherHeapCheckedTest, SessionEndingUnderAnOpenDropDownEndsTheProgramCleanly) {
    FaultWatch watch(program_->id());
    ASSERT_TRUE(watch.attached());
    sendKey(VK_MENU, false);
    pressKey('M');
    sendKey(VK_MENU, true);
    ASSERT_TRUE(waitFor([&] { return dropDown() != nullptr; }));
    // Log-off: the window is destroyed by a message the drop-down's own loop
    // dispatches, while the chrome is still inside that loop.
    ::PostMessageW(window_, WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(program_->waitForExit(), 0u) << "ended";
    EXPECT_TRUE(waitFor([&] { return watch.ended(); }));
    EXPECT_EQ(watch.faults(), 0) << "access violations on the way";
}

namespace {

// As on Windows XP, which has no desktop composition library.
class PublisherWithoutCompositionTest : public PublisherChromeTest {
protected:
    void SetUp() override {
        wchar_t previous[512] = {};
        const bool had = ::GetEnvironmentVariableW(L"WINEDLLOVERRIDES", previous, 512) > 0;
        std::wstring overrides = std::wstring(had ? previous : L"") + (had ? L";" : L"") + L"dwmapi=d";
        ::SetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides.c_str());
        PublisherChromeTest::SetUp();
        ::SetEnvironmentVariableW(L"WINEDLLOVERRIDES", had ? previous : nullptr);
    }
};

bool loadedInto(DWORD process, const wchar_t* module) {
    win32::UniqueKernelHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process));
    MODULEENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Module32FirstW(snapshot.get(), &entry); more; more = ::Module32NextW(snapshot.get(), &entry))
        if (::lstrcmpiW(entry.szModule, module) == 0) return true;
    return false;
}

}  // namespace

TEST_F(PublisherWithoutCompositionTest, StartsAndDrawsItsOwnCaption) {
    EXPECT_FALSE(loadedInto(program_->id(), L"dwmapi.dll")) << "the library was to be missing";
    EXPECT_TRUE(waitFor([&] { return captionShows(0); })) << "the drawn caption";
    EXPECT_FALSE(saveScreenshot(window_, L"publisher_without_composition").empty());
}

namespace {

struct IdSearch {
    int id;
    HWND found;
};
BOOL CALLBACK matchId(HWND child, LPARAM data) {
    auto* search = reinterpret_cast<IdSearch*>(data);
    if (::GetDlgCtrlID(child) != search->id) return TRUE;
    search->found = child;
    return FALSE;
}
HWND descendantWithId(HWND window, int id) {
    IdSearch search{id, nullptr};
    ::EnumChildWindows(window, matchId, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND focusOf(HWND window) {
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &gui) ? gui.hwndFocus : nullptr;
}

}  // namespace

// The keys of the browser's pages reach the browser before the window
// translates them: here a stand-in for its active object, inside the
// browser's window, which records what it is offered and takes Tab. Outside
// the browser the window's own keys work as before.
TEST_F(PublisherChromeTest, BrowserIsOfferedItsKeysFirstAndTheWindowKeepsItsOwn) {
    ::SendMessageW(window_, WM_COMMAND, ui::kTestStandInActiveObjectCommand, 0);
    HWND standIn = descendantWithId(window_, ui::kTestStandInActiveObjectCommand);
    ASSERT_TRUE(standIn);
    EXPECT_NE(::GetParent(standIn), window_) << "inside the browser's window, not beside it";
    HWND page = ::GetWindow(standIn, GW_CHILD);
    ASSERT_TRUE(waitFor([&] { return focusOf(window_) == page; }));

    pressKey(VK_TAB);
    pressKey(VK_DELETE);
    sendKey(VK_CONTROL, false);
    pressKey('C');
    sendKey(VK_CONTROL, true);
    EXPECT_TRUE(waitFor([&] { return windowText(standIn) == L"Tab Delete Ctrl+C"; }))
        << "offered: " << win32::fromWide(windowText(standIn));
    EXPECT_EQ(focusOf(window_), page) << "the browser took Tab: the window did not move the focus";

    // The focus outside the browser, in the navigation list.
    RECT list{};
    ::GetWindowRect(list_, &list);
    mouseTo({(list.left + list.right) / 2, list.bottom - 4});
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    sendMouse(MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(waitFor([&] { return focusOf(window_) == list_; }));
    pressKey(VK_TAB);
    sendKey(VK_MENU, false);
    pressKey('M');
    sendKey(VK_MENU, true);
    EXPECT_TRUE(waitFor([&] { return dropDown() != nullptr; })) << "Alt and the access key open the menu";
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitFor([&] { return dropDown() == nullptr; }));
    EXPECT_EQ(windowText(standIn), L"Tab Delete Ctrl+C") << "nothing outside the browser was offered to it";
}
