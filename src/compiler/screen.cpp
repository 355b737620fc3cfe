/*
 * Draws the compiler's terminal output and ends the run when a source is in error. On a screen,
 * the top five rows hold the banner, three figures and a rule, and progress scrolls in a window
 * below them. OpenStatusScreen sets up this layout, which RefreshStatus then relies on, leaving
 * the progress window for a moment to rewrite the figures. Without a screen the figures and
 * monster names are skipped, while progress lines and error messages are still written.
 */
#include "compiler/screen.h"

#include "common/colors.h"
#include "common/exit_chain.h"
#include "common/strings.h"
#include "platform/console/code_page.h"
#include "platform/console/console.h"
#include "platform/os/process.h"

namespace compiler {
namespace {

using console::StandardColumns, console::StandardRows;

// Rows 1 to 5 are the banner, the three figures and the rule; another status line would have to
// move this.
constexpr int FirstProgressRow = 6;
constexpr int FigureColumn = 30;
constexpr char RuleGlyph = '\xC4';

void Write(int textColor, std::string_view text) {
    console::Current().TextColor(textColor);
    console::Current().Write(text);
    console::Current().TextColor(color::LightGray);
}

void ShowBanner() {
    if (console::Current().IsScreen()) console::Current().ClrScr();
    Write(color::White, "Compile: ZAR data file compilation utility.");
    console::WriteLine();
}

void OpenProgressWindow() { console::Current().Window(1, FirstProgressRow, StandardColumns, StandardRows); }

// Rows count from the top of the whole screen, so the progress window must not be the active one.
// Column 30 is where the labels of OpenStatusScreen have their first 0.
void ShowFigure(int row, std::string_view figure) {
    console::Current().GotoXY(FigureColumn, row);
    console::Current().Write(figure);
}

// The blank wipes out the last digit of the former figure when this one is a digit shorter. The
// other figures just grow and need none.
void ShowFreeMemory() { ShowFigure(4, IntToStr(os::FreeMemory()) + " "); }

/// Leaves a monster's name behind.
void BeginLine() {
    // ShowMonsterName ends without a line break, which leaves the cursor beyond column 1.
    if (console::Current().IsScreen() && console::Current().WhereX() > 1) console::WriteLine();
}

[[noreturn]] void Stop(std::string_view message, std::string_view where) {
    // The console gets the message line by line, standard error gets it as one line: "A\n  B" at
    // X:7 is reported as "X:7: A B".
    std::string report = std::string(where) + ":";
    for (const std::string_view line : Split(message, '\n')) {
        console::WriteLine(line);
        report += " " + Trim(line);
    }
    console::Current().Show();
    os::Complain(console::ToUtf8(report));
    Halt(ExitFailure);
}

}  // namespace

void ShowIntro() {
    ShowBanner();
    console::Current().Write(
        "\r\n"
        "This utility is the ZAR game compiler. It will usually compile the following\r\n"
        "files into GAME.DEF and STRINGS.DEF: \r\n"
        "\r\n"
        "   TALK.TXT            MONSTER.TXT         COMBAT.TXT          PURITRON.TXT\r\n"
        "   STRINGS.TXT         TROYINFO.TXT        TRELLNOT.TXT        WEAPSMTH.TXT\r\n"
        "   HISTORY.TXT         *.MAP\r\n"
        "   DEVICES.BIN         TERRAIN.BIN         MISC.BIN\r\n"
        "   OBJECT.TXT          SPWEAP.TXT          LAPHELP.TXT\r\n"
        "\r\n"
        "To edit any of the above files (the .TXT ones), use any plain text editor.\r\n");
}

bool AskToProceed() {
    console::Current().Write(
        "\r\n"
        "Note: Using \"COMPILE /YES\" on the command line will bypass the following\r\n"
        "query.\r\n"
        "\r\n"
        "Proceed (Y/N) ? ");
    const char answer = UpperChar(console::WaitForKey().value_or('N'));
    // The key is a single character without a closing null, so its length is given.
    console::WriteLine({&answer, 1});
    return answer == 'Y';
}

void OpenStatusScreen() {
    console::WriteLine();
    if (!console::Current().IsScreen()) return;
    ShowBanner();
    console::WriteLine("   Number of Strings Loaded: 0");
    console::WriteLine("      Duplicate/Nil strings: 0/0");
    console::WriteLine("      Heap memory remaining: 0");
    // The labels and the rule must keep to the rows that ShowFigure and FirstProgressRow count on.
    Write(color::White, Repeat(RuleGlyph, StandardColumns - 1));
    OpenProgressWindow();
    console::Current().GotoXY(1, 1);
}

void ShowProgress(std::string_view text) {
    BeginLine();
    Write(color::White, "  \xFE ");
    Write(color::Cyan, text);
    console::WriteLine();
    console::Current().Show();
}

void ShowLoading(std::string_view what, std::string_view fileName) {
    ShowProgress("Loading " + std::string(what) + " from " + LowerCase(fileName) + "... ");
}

void ShowMonsterName(std::string_view name) {
    console::Console& screen = console::Current();
    if (!screen.IsScreen()) return;
    // The return without a line feed puts each name over the last, and ClrEol removes what a
    // longer one left. With 16 characters before it, a name cut to 60 ends at column 76.
    screen.Write("\r     \xFE Monster: " + Cut(name, 60));
    screen.ClrEol();
    screen.Show();
}

void RefreshStatus(int lastTextNumber, int duplicateCount, int nilCount) {
    console::Console& screen = console::Current();
    if (!screen.IsScreen()) return;
    // The position belongs to the progress window, so it is restored after that window is open
    // again.
    const int x = screen.WhereX(), y = screen.WhereY();
    screen.Window(1, 1, StandardColumns, StandardRows);
    ShowFigure(2, IntToStr(lastTextNumber));
    ShowFigure(3, IntToStr(duplicateCount) + "/" + IntToStr(nilCount));
    ShowFreeMemory();
    OpenProgressWindow();
    screen.GotoXY(x, y);
    screen.Show();
}

void FatalStop(std::string_view message, std::string_view where) {
    if (console::Current().IsScreen()) console::Current().ClrScr();
    Stop(message, where);
}

void StopBelowProgress(std::string_view message, std::string_view where) {
    BeginLine();
    console::WriteLine();
    Stop(message, where);
}

}  // namespace compiler
