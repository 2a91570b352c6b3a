/*
 * Exercises FontRecordHandler, which applies a font record through a FileRecordHandler. It copies
 * the archived font into a fonts folder under a free name, lists the face in the system fonts
 * registry key, and adds a font entry to the log. The fixture stages a real TrueType file into the
 * setup archive and opens the fonts key. On teardown it removes the registry value and unloads the
 * font files a test may have added. The tests vary the record flags, existing registry listings,
 * taken file names, and a window that stops answering messages.
 */
#include "installer/engine/files/FontRecordHandler.h"

#include "installer/engine/files/tests/FileInstallFixture.h"

#include <future>
#include <thread>

namespace setup {
namespace {

using testing::Entry;
using testing::readFile;

// A TrueType font of the build machine, seen through Wine's Z: drive.
constexpr char sampleFont[] = "Z:\\usr\\share\\fonts\\truetype\\dejavu\\DejaVuSans.ttf";

class FontRecordHandlerTest : public testing::FileInstallFixture {
protected:
    FontRecordHandlerTest() {
        // The bytes come from the build machine; copies are compared against them, and the first
        // test asserts they were found.
        fontBytes = readFile(sampleFont);
        ::CreateDirectoryA(fonts.c_str(), nullptr);
        // The member is stored as Face.TTF while records ask for face.ttf, so the archive lookup
        // must not depend on letter case.
        stage("Face.TTF", fontBytes);
        archive("Face.TTF");
        files = std::make_unique<FileRecordHandler>(log, progress, question, settings, staging + "\\setup.zip");
        ::RegCreateKeyExA(HKEY_LOCAL_MACHINE, SystemFonts().keyPath().c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                          nullptr, fontsKey.put(), nullptr);
    }
    ~FontRecordHandlerTest() override {
        ::RegDeleteValueA(fontsKey.get(), valueName.c_str());
        // Unloads every face* file in the folder, including the underscore variants, that a test
        // may have added.
        for (const auto& name : testing::filesStartingWith(fonts, "face")) ::RemoveFontResourceA((fonts + "\\" + name).c_str());
    }
    // Builds the comma-separated record the handler parses: a leading 1, the archive member, the
    // destination path, the flags, two empty fields and the face name. For example, record(8)
    // gives "1,face.ttf,<fonts>\face.ttf,8,,,<face>".
    std::string record(int flags = 0, const std::string& member = "face.ttf") {
        return "1," + member + "," + fonts + "\\face.ttf," + std::to_string(flags) + ",,," + face;
    }
    // A missing value, or one that is not REG_SZ, gives nullopt.
    std::optional<std::string> fontsValue() {
        char value[MAX_PATH] = {};
        DWORD size = sizeof value, type = 0;
        if (::RegQueryValueExA(fontsKey.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value),
                               &size) != ERROR_SUCCESS || type != REG_SZ)
            return std::nullopt;
        return std::string(value);
    }
    // The font log entry's text is the installed path, a comma, then the registry value name.
    Entry fontEntry(const std::string& path) { return {FileCategory::application, LogKind::font, path + "," + valueName}; }

    std::string fontBytes;
    const std::string fonts = folder / "Fonts";
    // The process id keeps separate runs from sharing one registry value.
    const std::string face = "Norvane Test Face " + std::to_string(::GetCurrentProcessId());
    const std::string valueName = face + " (TrueType)";
    std::unique_ptr<FileRecordHandler> files;
    win32::UniqueRegKey fontsKey;
};

TEST_F(FontRecordHandlerTest, NewFontIsInstalledListedAndRecorded) {
    ASSERT_FALSE(fontBytes.empty());
    FontRecordHandler handler(*files);
    handler.apply(record());
    EXPECT_EQ(readFile(fonts + "\\face.ttf"), fontBytes);
    EXPECT_EQ(fontsValue(), "face.ttf");
    EXPECT_EQ(log.entries, std::vector<Entry>{fontEntry(fonts + "\\face.ttf")});
}

// A value already present as REG_SZ, REG_EXPAND_SZ or REG_DWORD counts as listing the face, so
// nothing is copied or logged. REG_BINARY does not count, and the file is copied. The string sizes
// include the terminating zero.
TEST_F(FontRecordHandlerTest, FaceListedAlreadyIsNeitherCopiedNorRecorded) {
    struct Listed {
        DWORD type;
        std::string data;
    };
    const Listed listings[] = {{REG_SZ, std::string("other.ttf", 10)},
                               {REG_EXPAND_SZ, std::string("%WINDIR%\\other.ttf", 19)},
                               {REG_DWORD, std::string("\1\0\0\0", 4)}};
    FontRecordHandler handler(*files);
    for (const auto& listed : listings) {
        SCOPED_TRACE(listed.type);
        ::RegSetValueExA(fontsKey.get(), valueName.c_str(), 0, listed.type,
                         reinterpret_cast<const BYTE*>(listed.data.data()), static_cast<DWORD>(listed.data.size()));
        handler.apply(record());
        EXPECT_FALSE(testing::exists(fonts + "\\face.ttf"));
        EXPECT_TRUE(log.entries.empty());
    }
    // A value of another type does not list the face.
    ::RegSetValueExA(fontsKey.get(), valueName.c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>("x"), 1);
    handler.apply(record());
    EXPECT_TRUE(testing::exists(fonts + "\\face.ttf"));
}

// With face.ttf and face_.ttf taken, underscores are added before the extension until a name is
// free. The name that was found is what gets listed and logged.
TEST_F(FontRecordHandlerTest, TakenFileNamesGetUnderscoresBeforeTheExtension) {
    ASSERT_TRUE(testing::writeFile(fonts + "\\face.ttf", "someone else's font"));
    ASSERT_TRUE(testing::writeFile(fonts + "\\face_.ttf", "and another"));
    FontRecordHandler handler(*files);
    handler.apply(record());
    EXPECT_EQ(readFile(fonts + "\\face.ttf"), "someone else's font");
    EXPECT_EQ(readFile(fonts + "\\face_.ttf"), "and another");
    EXPECT_EQ(readFile(fonts + "\\face__.ttf"), fontBytes);
    EXPECT_EQ(fontsValue(), "face__.ttf");
    EXPECT_EQ(log.entries, std::vector<Entry>{fontEntry(fonts + "\\face__.ttf")});
}

// Flag 8 skips only the log entry. The second record names a member that is not in the archive.
// With face.ttf now present, the chosen name is face_.ttf: the copy fails and nothing is listed,
// yet that path is still logged.
TEST_F(FontRecordHandlerTest, FlagEightInstallsWithoutRecordingAndAFailedCopyIsStillRecorded) {
    FontRecordHandler handler(*files);
    handler.apply(record(8));
    EXPECT_EQ(readFile(fonts + "\\face.ttf"), fontBytes);
    EXPECT_EQ(fontsValue(), "face.ttf");
    EXPECT_TRUE(log.entries.empty());

    ::RegDeleteValueA(fontsKey.get(), valueName.c_str());
    handler.apply(record(0, "missing.ttf"));
    EXPECT_FALSE(testing::exists(fonts + "\\face_.ttf"));
    EXPECT_EQ(fontsValue(), std::nullopt);
    EXPECT_EQ(log.entries, std::vector<Entry>{fontEntry(fonts + "\\face_.ttf")});
}

// A top-level window whose thread has stopped taking messages.
class HungWindow {
public:
    // Creates the window on its own thread and returns once it exists. That thread then blocks on
    // released_, so messages sent to the window go unhandled until the destructor.
    HungWindow() {
        thread_ = std::thread([this] {
            WNDCLASSA windowClass{};
            windowClass.lpfnWndProc = ::DefWindowProcA;
            windowClass.hInstance = ::GetModuleHandleA(nullptr);
            windowClass.lpszClassName = "NorvaneHungWindow";
            ::RegisterClassA(&windowClass);
            window_ = ::CreateWindowA("NorvaneHungWindow", "hung", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                      windowClass.hInstance, nullptr);
            created_.set_value();
            released_.get_future().wait();  // no message is taken from here on
            ::DestroyWindow(window_);
        });
        created_.get_future().wait();
    }
    HungWindow(const HungWindow&) = delete;
    HungWindow& operator=(const HungWindow&) = delete;
    // Release comes before join; otherwise join would wait on a thread still blocked.
    ~HungWindow() {
        released_.set_value();
        thread_.join();
    }
    HWND window() const { return window_; }

private:
    // created_ signals that the window exists; released_ lets the thread destroy the window and
    // end.
    std::promise<void> created_, released_;
    HWND window_ = nullptr;
    std::thread thread_;
};

TEST_F(FontRecordHandlerTest, WindowThatDoesNotAnswerDoesNotHoldTheInstallationUp) {
    FontRecordHandler handler(*files);
    std::future<void> applied;
    bool ended = false;
    {
        HungWindow hung;
        ASSERT_NE(hung.window(), nullptr);
        // The apply runs on its own thread so its duration can be bounded while the window still
        // exists.
        applied = std::async(std::launch::async, [&] { handler.apply(record()); });
        // The broadcast gives each window a few seconds at most; a plain send
        // would wait until the hung window is released, after this check.
        ended = applied.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    }
    // The hung window was released when the block ended, so a blocked apply can finish. Waiting
    // here keeps the task, which holds handler by reference, from outliving the test.
    applied.wait();
    EXPECT_TRUE(ended);
    EXPECT_EQ(fontsValue(), "face.ttf");
}

}  // namespace
}  // namespace setup
