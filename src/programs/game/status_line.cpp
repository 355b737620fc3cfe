/*
 * Draws the status row from a hook that runs while the game waits for a key. The hook redraws only
 * on some rounds and only on a real screen. Each drawing borrows the console, then gives back the
 * window, colours and cursor that the game had been using.
 */
#include "programs/game/status_line.h"

#include <string>
#include <utility>

#include "common/strings.h"
#include "door/caller.h"
#include "door/input.h"
#include "door/local_screen.h"
#include "platform/console/console.h"

namespace {

constexpr int Columns = console::StandardColumns, StatusRow = console::StandardRows, TimeColumn = 70;
constexpr int RoundsBetweenDrawings = std::chrono::seconds(50) / IdleTime;

// Set by the first drawing and never cleared: the names are written once, and later drawings renew
// only the time.
bool namesDrawn = false;

void DrawNames(console::Console& screen) {
    const std::string title = "Zarvane - Node " + IntToStr(Caller.NodeNumber);
    screen.GotoXY(1, StatusRow);
    screen.ClrEol();
    screen.Write(Caller.UserName());
    // A title of 16 characters starts eight columns left of the middle.
    screen.GotoXY(Columns / 2 - title.size() / 2, StatusRow);
    screen.Write(title);
}

void DrawTime(console::Console& screen) {
    const std::string time = IntToStr(TimeLeft() - 1) + ':' + IntToStr(60 - ElapsedTime().count() % 60);
    screen.GotoXY(TimeColumn, StatusRow);
    // Writing into the last column would scroll the screen.
    screen.Write(PadRight(time, Columns - TimeColumn));
}

void DrawConsoleStatusLine() {
    console::Console& screen = console::Current();
    const int x = screen.WhereX(), y = screen.WhereY();
    // The window is widened to reach the status row and afterwards ends one row above it, so that
    // the game's scrolling leaves the row alone.
    screen.Window(1, 1, Columns, StatusRow);
    screen.TextColor(Caller.StatusForeground);
    screen.TextBackground(Caller.StatusBackground);
    if (!std::exchange(namesDrawn, true)) DrawNames(screen);
    DrawTime(screen);
    RestoreLocalColors();
    screen.Window(1, 1, Columns, StatusRow - 1);
    screen.GotoXY(x, y);
}

}  // namespace

void InstallStatusLine() {
    KeyWaitHook = [](int round) {
        if (Caller.StatusLineOn && round % RoundsBetweenDrawings == 0 && console::Current().IsScreen()) {
            DrawConsoleStatusLine();
        }
    };
}
