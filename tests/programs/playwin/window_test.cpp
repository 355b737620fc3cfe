// The real PLAYWIN on an X server, played with real key and mouse events and judged by its pixels.
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

#include "common/strings.h"
#include "platform/windows/desktop.h"
#include "platform/windows/frame.h"
#include "programs/playwin/layout.h"
#include "programs/playwin/text_console.h"
#include "storage/bitmap_library.h"
#include "tests/play_support/play_test.h"
#include "tests/programs/playwin/virtual_screen.h"
#include "tests/support/paths.h"
#include "tests/support/session.h"

// The font library keeps its configuration in a way that a leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }

namespace {

using windows::Rect;

constexpr int MapView = 0, PanelA = 1, PanelB = 2;
constexpr std::uint32_t MenuHighlight = 0x304880;
const std::string Main = "Zarvane", Warning = "Warning!", OpenMenu;

class WindowTest : public PlayTest {
protected:
    explicit WindowTest(int width = 1024, int height = 768) : screen(width, height) {
        for (const std::string_view file : {PaletteFile, StandardBitmapFile, BigBitmapFile}) {
            std::filesystem::copy_file(BuildPath("world/" + std::string(file)), file);
        }
        PutDropFile(visitor);
        PutFile("leaks.txt", __lsan_default_suppressions());
        setenv("LSAN_OPTIONS", ("print_suppressions=0:suppressions=" + scratch.Path() + "/leaks.txt").c_str(),
               true);
    }

    /// The body runs in a child, which connects to the display to have the fonts that it reads the console
    /// by.
    static void AtTheWindow(const Body& body) {
        const Outcome outcome = RunInChild([&] {
            windows::OpenDisplay();
            body();
        });
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
    }

    void Start() {
        process = fork();
        if (process == 0) BecomeProgram("PLAYWIN", {"/L", "/NOAUTOMAINT"});
    }

    void LogOnAtTheWindow() {
        Expect("Please enter your name");
        Keys("shift+a d a space l o v e l a c e Return");
        Expect("[2843]");
        Keys("n");
        Expect("{map}");
    }

    /// Without a window manager, keys go to the window under the pointer.
    void Keys(const std::string& keys, const std::string& title = Main) {
        const Rect window = screen.Await(title);
        PointAt(window.Right() - 5, window.Bottom() - 5, "key " + keys);
    }

    void PointAt(int x, int y, const std::string& then) {
        screen.Do("mousemove " + IntToStr(x) + " " + IntToStr(y) + " " + then);
    }

    /// The mnemonics of the way through the action bar.
    void Choose(char menu, const std::string& keys) {
        Keys(std::string("alt+") + menu);
        screen.Await(OpenMenu);
        screen.Do("key " + keys);
        AwaitGone(OpenMenu);
    }

    void AwaitGone(const std::string& title) {
        EXPECT_TRUE(Eventually([&] { return !screen.Find(title); })) << title;
    }

    void Close(const std::string& title) {
        screen.Close(title);
        AwaitGone(title);
    }

    Rect PlaceOfView(int view) {
        const Rect window = screen.Await(Main), place = ComputeStripLayout(window.Width)[view];
        return {window.X + place.X, window.Y + windows::MenuBarHeight + place.Y, place.Width, place.Height};
    }

    /// Waits for a picture there, and for the action to turn it into another.
    void ExpectChange(Rect place, const Body& action) {
        ScreenPixels before;
        const auto isPicture = [](const ScreenPixels& pixels) {
            return std::set(pixels.begin(), pixels.end()).size() > 1;
        };
        EXPECT_TRUE(Eventually([&] { return isPicture(before = screen.Pixels(place)); }));
        action();
        EXPECT_TRUE(Eventually([&] {
            const ScreenPixels now = screen.Pixels(place);
            return now != before && isPicture(now);
        }));
    }

    bool Shows(Rect place, std::uint32_t color) {
        return std::ranges::count(screen.Pixels(place), color) > 100;
    }

    /// Reads the console off the screen, as one long line; what is not a character on black is a question
    /// mark.
    std::string ConsoleText() {
        const Rect window = screen.Await(Main);
        const int top = windows::MenuBarHeight + StripHeight;
        const int width = window.Width / ConsoleColumns, height = (window.Height - top) / ConsoleRows;
        const auto size = std::ranges::find(ConsoleFonts, height, &CellSize::Height);
        if (size == ConsoleFonts.end()) return "";
        const windows::Font font = CreateConsoleFont(size - ConsoleFonts.begin());
        const ScreenPixels pixels =
            screen.Pixels({window.X, window.Y + top, window.Width, window.Height - top});
        std::string text;
        for (int row = 0; row < ConsoleRows; ++row) {
            for (int column = 0; column < ConsoleColumns; ++column) {
                windows::Surface ink(width, height);
                for (int i = 0; i < width * height; ++i) {
                    const int x = i % width, y = i / width;
                    ink.Put(x, y, pixels[(row * height + y) * window.Width + column * width + x] != 0);
                }
                const auto glyph = std::find(font.Glyphs.begin() + ' ', font.Glyphs.end(), ink);
                text += glyph == font.Glyphs.end() ? '?' : glyph - font.Glyphs.begin();
            }
        }
        return text;
    }

    void Expect(std::string_view text) {
        EXPECT_TRUE(Eventually([&] { return Contains(ConsoleText(), text); })) << text << " is not in\n"
                                                                               << ConsoleText();
    }

    /// A failed test may have left it waiting for an answer.
    int Finish() {
        if (HasFailure()) kill(process, SIGKILL);
        return AwaitExit(process);
    }

    VirtualScreen screen;
    int process = 0;
};

using WindowWalk = WindowTest;

TEST_F(WindowWalk, PlaysWithKeysMenusAndWindowsAndHaltsWithTheGameSaved) {
    AtTheWindow([&] {
        using namespace windows;
        Start();
        LogOnAtTheWindow();
        EXPECT_TRUE(Eventually([&] { return !Shows(PlaceOfView(MapView).Shrunk(90), 0); }));
        ExpectChange(PlaceOfView(MapView), [&] { Keys("Up"); });

        // With the mouse: Panel A is the fourth menu, and the automap its last item but one. A drag,
        // unlike a click, may take any time.
        ExpectChange(PlaceOfView(PanelA), [&] {
            const Rect window = screen.Await(Main);
            PointAt(window.X + 235, window.Y + MenuBarHeight / 2, "mousedown 1");
            const Rect menu = screen.Await(OpenMenu);
            const Rect item{menu.X + 4, menu.Y + menu.Height * 11 / 14 - 4, menu.Width - 8, 8};
            PointAt(item.X + 30, item.Y + 4, "");
            EXPECT_TRUE(Eventually([&] { return Shows(item, MenuHighlight); }));
            screen.Do("mouseup 1");
            AwaitGone(OpenMenu);
        });
        const Rect list = PlaceOfView(PanelB);
        ExpectChange({list.X + 100, list.Y, 100, 30},
                     [&] { PointAt(list.X + 5, list.Bottom() - 5, "click 1"); });

        Choose('n', "s");
        const Rect status = screen.Await("Status");
        ExpectChange(status, [&] { Keys("Left", "Status"); });
        Close("Status");

        Choose('n', "t h");
        const Rect gauge = screen.Await("HitPoints");
        EXPECT_TRUE(Eventually([&] { return Shows(gauge, DialogColors[dialog_color::DarkGreen]); }));
        Choose('b', "l");
        const Rect scanned = PlaceOfView(PanelB).Shrunk(30);
        EXPECT_TRUE(Eventually([&] { return std::ranges::max(screen.Pixels(scanned)) == 0; }));
        Keys("exclam");
        EXPECT_TRUE(Eventually([&] { return std::ranges::max(screen.Pixels(scanned)) != 0; }));
        EXPECT_TRUE(Eventually([&] { return Shows(gauge, DialogColors[dialog_color::Red]); }));
        Close("HitPoints");

        Choose('o', "m s");
        EXPECT_TRUE(Eventually([&] { return screen.Await(Main).Width == 640; }));
        Expect("{menu 2999}");

        screen.Close(Main);
        Keys("n", Warning);
        AwaitGone(Warning);
        ExpectChange(PlaceOfView(MapView), [&] { Keys("Up"); });
        Choose('f', "a");
        Keys("y", Warning);
        EXPECT_EQ(Finish(), 0);
    });
    EXPECT_EQ(StoredUser().RealName, "ADA LOVELACE");
    EXPECT_EQ(PlaceOf(StoredUser()), (Place{1, 4, 3}));
    EXPECT_EQ(StoredUser().HitPoints, 10);
}

TEST_F(WindowWalk, ServesARemoteCallerUnderAllViewsUntilHeHangsUp) {
    AtTheWindow([&] {
        Session caller = Session::OverSocket("PLAYWIN", {"/SERHAND5", "/NOAUTOMAINT"});
        caller.Expect("[2843]");
        caller.Send("N");
        caller.Expect("{map}");
        Expect("{map}");
        for (const char* view : {"i", "e", "s", "h", "l", "a", "d", "t n", "t a"}) Choose('n', view);
        Choose('b', "d");
        for (const char* step : {"N", "E", "S", "W", "N"}) {
            caller.Send(step);
            caller.Expect("{map}");
        }
        caller.HangUp();
        EXPECT_EQ(caller.Finish(), 0);
    });
    EXPECT_EQ(PlaceOf(StoredUser()), (Place{1, 5, 4}));
}

TEST_F(WindowTest, PlaysWithoutItsTwoLibraries) {
    std::filesystem::copy_file(ProgramPath("PLAYWIN"), "PLAYWIN");
    Session caller = Session::OverSocket(std::filesystem::relative("PLAYWIN", ProgramPath("")).string(),
                                         {"/SERHAND5", "/NOAUTOMAINT"});
    caller.Expect("[2843]");
    EXPECT_EQ(screen.Await(Main).Height, StripHeight + ConsoleRows * 18);
    Keys("n Right q y");
    EXPECT_EQ(caller.Finish(), 0);
    EXPECT_EQ(PlaceOf(StoredUser()), (Place{1, 6, 5}));
}

TEST_F(WindowTest, IdlesCheaplyAndSavesWhenItIsStoppedOrLosesItsDisplay) {
    for (const int x : {6, 7}) {
        Session caller = Session::OverSocket("PLAYWIN", {"/SERHAND5", "/NOAUTOMAINT"});
        caller.Expect("[2843]");
        caller.Send("N");
        caller.Expect("{map}");
        caller.Send("E");
        caller.Expect("{map}");
        if (x == 6) {
            Keys("alt+n");
            screen.Await(OpenMenu);
            caller.Signal(SIGTERM);
        } else {
            // Processor time, unlike the time on the wall, does not grow with the machine's load.
            clockid_t clock{};
            ASSERT_EQ(clock_getcpuclockid(caller.ProcessId(), &clock), 0);
            const auto used = [&] {
                timespec time{};
                clock_gettime(clock, &time);
                return time.tv_sec + time.tv_nsec / 1e9;
            };
            EXPECT_TRUE(Eventually([&] {
                const double before = used();
                std::this_thread::sleep_for(std::chrono::seconds(1));
                return used() - before < 0.02;
            }));
            screen.Crash();
        }
        EXPECT_EQ(caller.Finish(), x == 6 ? 0 : 1);
        EXPECT_EQ(PlaceOf(StoredUser()), (Place{1, x, 5}));
    }
}

TEST_F(WindowTest, NeitherAMenuNorAMessageBoxOutlastsTheCall) {
    for (const std::string& leftOpen : {OpenMenu, Warning}) {
        Session caller = Session::OverSocket("PLAYWIN", {"/SERHAND5", "/NOAUTOMAINT"});
        caller.Expect("[2843]");
        caller.Send("N");
        caller.Expect("{map}");
        leftOpen == Warning ? screen.Close(Main) : Keys("alt+n");
        screen.Await(leftOpen);
        caller.Send("?");
        caller.HangUp();
        EXPECT_EQ(caller.Finish(), 0);
        AwaitGone(Main);
    }
}

TEST_F(WindowTest, WithoutADisplayItSaysSoAndChangesNoFile) {
    unsetenv("DISPLAY");
    const auto files = os::FindFiles("");
    const Outcome outcome = RunProgram("PLAYWIN", {"/L"});
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_EQ(outcome.Output + outcome.Errors, "Cannot open an X display: this program needs one.\n");
    EXPECT_EQ(os::FindFiles(""), files);
}

TEST_F(WindowTest, EveryFontHasAllCharactersAndItsLinesJoin) {
    AtTheWindow([] {
        for (std::size_t index = 0; index < ConsoleFonts.size(); ++index) {
            const auto [width, height] = ConsoleFonts[index];
            SCOPED_TRACE(height);
            const windows::Font font = CreateConsoleFont(index);
            for (int code = '!'; code < 0xFF; ++code) EXPECT_NE(font.Glyphs[code], font.Glyphs[' ']) << code;
            EXPECT_EQ(font.Glyphs[0xDB], windows::Surface(width, height, 1));
            const windows::Surface &cross = font.Glyphs[0xC5], &across = font.Glyphs[0xC4],
                                   &down = font.Glyphs[0xB3];
            for (int y = 0; y < height; ++y) EXPECT_EQ(cross.At(width - 1, y), across.At(0, y));
            for (int x = 0; x < width; ++x) EXPECT_EQ(cross.At(x, height - 1), down.At(x, 0));
        }
    });
}

class SmallScreen : public WindowTest {
protected:
    SmallScreen() : WindowTest(800, 600) {}
};

TEST_F(SmallScreen, HasOneFontAndRoomForTwentyFiveWindows) {
    AtTheWindow([&] {
        Start();
        LogOnAtTheWindow();
        for (const char* size : {"m l", "m s"}) {
            Choose('o', size);
            Keys("Return", "Error");
            AwaitGone("Error");
        }
        for (int i = 0; i < 24; ++i) Choose('n', "t a");
        Choose('n', "s");
        Choose('n', "t n");
        Keys("question");
        Expect("[154]");
        EXPECT_FALSE(screen.Find("Exp for Next Level"));
        Close("Status");
        Choose('n', "t n");
        screen.Await("Exp for Next Level");
        kill(process, SIGHUP);
        EXPECT_EQ(Finish(), 0);
    });
}

}  // namespace
