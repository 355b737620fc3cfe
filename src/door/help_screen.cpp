/*
 * Shows two pages of switches on the local console and then ends the program. Each page is a table
 * of lines that ShowPage draws under a banner, pads down to a fixed row and holds until a key is
 * pressed. The text can be changed in the tables alone, as long as a page still fits above the
 * prompt.
 */
#include "door/help_screen.h"

#include <span>
#include <string_view>

#include "common/colors.h"
#include "common/exit_chain.h"
#include "door/local_screen.h"
#include "platform/console/console.h"

namespace {

/// A switch, or a heading when there is no description.
struct HelpLine {
    std::string_view Text, Description{};
};

// The blanks pad each switch to ten characters so that the dashes line up. With the banner and the
// blank row, these 17 lines take 19 rows.
constexpr HelpLine FirstPage[] = {
    {"Logon functions:"},
    {"  /L      ", "Local mode, prompt for username"},
    {"  /M      ", "Maintenance (only if in NOAUTOMAINT mode)"},
    {"  /S      ", "Sysop Fast-Logon, use sysop name from GAME.CTL"},
    {"Optional Switches:"},
    {"  /Bxxx   ", "Specify locked baud rate (i.e. /B38400)"},
    {"  /Nx     ", "Specify node number"},
    {"  /Pyyy   ", "Specify path to drop file (i.e. /Pc:\\bbs"},
    {"Zar-Specific Switches:"},
    {"  /EMS    ", "Use EMS memory (DOS version only)"},
    {"  /CHECK  ", "Perform multinode check"},
    {"  /OVREMS ", "Load overlay file into EMS (DOS version only)"},
    {"  /AUDIOx ", "Specify audio driver x, for example /AUDIOSB"},
    {"  /IRQx   ", "Specify sound card IRQ=x, for example /IRQ5"},
    {"  /DMAx   ", "Specify sound card DMA=x, for example /DMA1"},
    {"  /BASEx  ", "Specify sound card BASEIO=x, for example /BASE220"},
    {"  /FR     ", "Play local audio when remote users are on"},
};

// The entry with empty text is drawn as a heading without words, which gives a blank row between
// the groups.
constexpr HelpLine SecondPage[] = {
    {"Zar-Graphics switches:"},
    {"  /VGA       ", "Display 800x600x256 SVGA graphics (DOS & DPMI versions)"},
    {"  /640       ", "Force ZAR to operate in 640x480 instead of 800x600"},
    {"  /LARGEFONT ", "Use large (8x12) font (800x600 mode only)"},
    {"  /HUGEFONT  ", "Use huge (8x14) font (800x600 mode only)"},
    {"  /NOACCEL   ", "Disable video accelerator (s3) support"},
    {"  /NOVESA    ", "Autodetect actual card rather than using VBE"},
    {"  /FORCEINT  ", "Force use of interrupt-mode VESA flipper"},
    {"  /FORCEDUAL ", "Force use of dual-mode VESA flipper"},
    {""},
    {"Other:"},
    {"  /REMOTEDIAGS ", "Allow remote users to operate diagnostics mode"},
};

void WriteIn(int color, std::string_view text) {
    LocalTextColor(color);
    console::Current().Write(text);
}

void WriteBanner(int shadeColor, int textColor, std::string_view text) {
    // The blank also ends the last hex escape; a letter from A to F right after it would be read
    // as part of the number.
    WriteIn(shadeColor, "\xB0\xB0\xB0\xB1\xB1\xB1\xB2\xB2\xB2 ");
    WriteIn(textColor, text);
    WriteIn(shadeColor, " \xB2\xB2\xB2\xB1\xB1\xB1\xB0\xB0\xB0");
}

void WriteHelpLine(const HelpLine& line) {
    if (line.Description.empty()) {
        WriteIn(color::LightBlue, line.Text);
    } else {
        WriteIn(color::White, line.Text);
        WriteIn(color::Yellow, "- ");
        WriteIn(color::LightGray, line.Description);
    }
    console::WriteLine();
}

// A key that arrives as NUL does not count, and the wait goes on.
void WaitForHelpKey() {
    WriteBanner(color::LightBlue, color::LightRed, "Press Any Key");
    // Leaves a neutral color behind, so that later output does not take on the banner's.
    LocalTextColor(color::LightGray);
    while (console::WaitForKey() == '\0') continue;
}

void ShowPage(std::span<const HelpLine> lines) {
    constexpr int PromptRow = 24;
    console::Current().ClrScr();
    WriteBanner(color::LightGreen, color::Yellow, "Latchway/ZAR Help Information");
    console::WriteLine();
    console::WriteLine();
    for (const HelpLine& line : lines) WriteHelpLine(line);
    // Starts from the cursor's row, so a short page gets more blank lines and both prompts stand
    // at the same height. A page that reaches the row already gets none.
    for (int row = console::Current().WhereY(); row < PromptRow; ++row) console::WriteLine();
    WaitForHelpKey();
}

}  // namespace

void ShowDoorHelp() {
    ShowPage(FirstPage);
    ShowPage(SecondPage);
    // Must not return, because the header declares this function [[noreturn]].
    Halt();
}
