/*
 * Draws on the node's own console by two ways: the game's bytes run through one shared ANSI
 * emulation, while error lines go straight to the console. The colours set last are noted on the
 * way, so that RestoreLocalColors can put them back. A fatal error goes through ShowFatalLine and
 * the pause before Halt ends the program.
 */
#include "door/local_screen.h"

#include <string>

#include "common/colors.h"
#include "common/exit_chain.h"
#include "door/ansi_emulation.h"
#include "platform/console/console.h"
#include "platform/os/process.h"

namespace {

AnsiEmulation emulation;
int textColor = color::LightGray, backgroundColor = color::Black;

}  // namespace

void LocalWrite(std::string_view bytes) { emulation.Write(bytes); }

void LocalWriteLine(std::string_view text) {
    ShowFatalLine(text);
    console::WriteLine();
}

void LocalTextColor(int color) { console::Current().TextColor(textColor = color); }

void LocalTextBackground(int color) { console::Current().TextBackground(backgroundColor = color); }

void RestoreLocalColors() {
    console::Current().TextColor(textColor);
    console::Current().TextBackground(backgroundColor);
}

void ShowFatalLine(std::string_view text) {
    console::WriteLine(text);
    console::Current().Show();
    if (!console::Current().IsScreen()) {
        os::Complain(text);
    } else {
        ComplainOfFault(text);
    }
}

void PauseThirtySeconds() {
    using namespace std::chrono_literals;
    console::Console& screen = console::Current();
    console::WriteLine();
    console::WriteLine("<hit a key or wait 30 seconds>");
    // Where nobody can press a key, nobody reads along, and a caller may be waiting for his board.
    const os::Milliseconds end = os::Monotonic() + 30s;
    // A closed keyboard or a stop signal that is there already keeps the body from running at all,
    // so the program goes on to its end without the wait.
    while (!screen.KeyPressed() && !screen.KeyboardClosed() && !os::StopRequested() &&
           os::Monotonic() < end) {
        screen.Wait(1s, -1);
    }
}

void FatalDoorError(std::string_view text) {
    console::Current().Write("\a\a");
    ShowFatalLine("ERROR: " + std::string(text));
    console::Current().Write("\a\a");
    PauseThirtySeconds();
    Halt(FaultExitCode);
}
