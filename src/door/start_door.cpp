#include "door/start_door.h"

#include "common/colors.h"
#include "common/exit_chain.h"
#include "common/strings.h"
#include "door/drop_file.h"
#include "door/help_screen.h"
#include "door/output.h"
#include "door/serial_port.h"
#include "door/system_info.h"
#include "platform/console/console.h"
#include "platform/os/process.h"

namespace {

std::string_view FirstOf(const CommandLine& arguments) {
    return arguments.empty() ? std::string_view() : arguments.front();
}

bool AsksForHelp(const CommandLine& arguments) {
    const std::string_view first = FirstOf(arguments);
    return first == "?" || first == "/?" || first == "/h";
}

void DoorShutdown() {
    FlushOutput();
    if (!Caller.NoShutdown) ComClose();
}

/// The last row is left to a status line.
void PrepareLocalScreen() {
    LocalTextColor(color::LightGray);
    LocalTextBackground(color::Black);
    console::Current().ClrScr();
    console::Current().Window(1, 1, console::StandardColumns, console::StandardRows - 1);
}

void IdentifyCaller(const CommandLine& arguments) {
    if (const int node = BoundedNumberIn(FirstOf(arguments)); node > 0 && Caller.BbsType == BbsKind::Local) {
        Caller.NodeNumber = node;
    }
    // Without a terminal the screens of a remote visit are the caller's alone: a board's log gets only the
    // errors. Until the drop file has told, the visit counts as remote.
    console::SilencePlainLines(HasDropFile(Caller.BbsType));
    ReadDropFile();
    // A board that talks over the standard streams has no port to name, and often writes port 0.
    if (HasDropFile(Caller.BbsType) && CallerIsOnStandardStreams(arguments)) Caller.LocalMode = false;
    console::SilencePlainLines(!Caller.LocalMode);
}

void OpenLine() {
    if (ComOpen()) return;
    ShowFatalLine("COM PORT INITIALIZATION FAILED");
    PauseThirtySeconds();
    Halt();
}

}  // namespace

void StartDoor(std::string_view controlFile, const CommandLine& arguments, const ControlKeywordHook& hook) {
    os::CatchStopSignals();
    Caller = {};
    CurrentColor = UnknownColor;
    SkipRepeatedColor = OutputSuppressed = false;
    AtExit(DoorShutdown);

    ReadControlFile(controlFile, hook);
    ReadDoorCommandLine(arguments, Caller);
    PrepareLocalScreen();
    if (AsksForHelp(arguments)) ShowDoorHelp();

    Caller.LogonTime = os::Monotonic();
    IdentifyCaller(arguments);
    BuildSystemInfo();
    ShowSystemInfo();
    if (!Caller.LocalMode) OpenLine();
    SetColor(color::LightGray);
    SetBackground(color::Black);
}

bool CallerIsOnStandardStreams(const CommandLine& arguments) {
    TCallerInfo switches;
    switches.BbsType = BbsKind::DoorSys;  // unless a switch asks for a log-on at the node
    ReadDoorCommandLine(arguments, switches);
    return switches.InheritedComHandle == os::StandardStreams && HasDropFile(switches.BbsType) &&
           !AsksForHelp(arguments);
}
