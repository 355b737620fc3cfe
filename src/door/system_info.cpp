/*
 * Notes the visit's data as finished lines of text and prints them on the sysop's console under a
 * boxed heading. BuildSystemInfo has to run first, or the heading stands alone; a later change to
 * Caller does not show until it runs again.
 */
#include "door/system_info.h"

#include <string>
#include <vector>

#include "common/strings.h"
#include "door/caller.h"
#include "door/drop_file.h"
#include "door/output.h"
#include "platform/console/console.h"

namespace {

std::vector<std::string> systemInfoLines;

}  // namespace

void BuildSystemInfo() {
    systemInfoLines = {
        "Baud rate: " + IntToStr(Caller.BaudRate),
        "    Local: " + std::string(Caller.LocalMode ? "TRUE" : "FALSE"),
        " Graphics: " + IntToStr(Caller.GraphicsMode),
        "Time left: " + IntToStr(Caller.MinutesAllowed),
        " Com Port: " + IntToStr(Caller.ComPort),
        "     User: " + Caller.UserName(),
        "Access lv: " + IntToStr(Caller.SecurityLevel),
        " Node num: " + IntToStr(Caller.NodeNumber),
        "Lock Baud: " + (Caller.LockedBaud ? IntToStr(Caller.LockedBaud) : "Not Locked"),
        " Software: " + std::string(BbsSoftwareName()),
        "Drop file: " + DropFileName(),
        "Drop Path: " + Caller.DropFilePath,
    };
}

void ShowSystemInfo() {
    ShowLocalHeading(" Current System Information ");
    for (const std::string& line : systemInfoLines) console::WriteLine(line);
    // Without a screen nobody is looking, so the start is not held up.
    if (console::Current().IsScreen()) Pause(250);
}

void ShowLocalHeading(std::string_view text) {
    // As long as the text, so that the corners meet the sides. The bytes are line-drawing
    // characters of code page 437.
    const std::string rule = Repeat('\xC4', text.size());
    console::WriteLine();
    console::WriteLine('\xDA' + rule + '\xBF');
    console::WriteLine('\xB3' + std::string(text) + '\xB3');
    console::WriteLine('\xC0' + rule + '\xD9');
    console::WriteLine();
}
