/*
 * Turns command-line words and control-file keywords into the settings of the run, and settles
 * whether the run is for the maintenance alone. ParseCommandLine and HandleControlKeyword write
 * the shared settings and CheckMaintenanceSwitch reads them, so it belongs after both: a
 * NOAUTOMAINT from either source must have cleared AutoMaintenance by then, or a permitted /M is
 * refused.
 */
#include "engine/switches.h"

#include <algorithm>

#include "common/exit_chain.h"
#include "common/strings.h"
#include "door/output.h"
#include "gamedata/run_state.h"

namespace {

constexpr int MaxPathLength = 127;

constexpr std::string_view AutoMaintenanceRefusal[] = {
    "ZAR is configured in the AUTOMAINT mode. In this mode, maintenance will",
    "be performed each day automatically when the first player logs on.",
    "Therefore, you do not need to use the /M switch",
    "",
    "If you wish to control maintenance manually (using the /M switch), then",
    "you will have to enable the NOAUTOMAINT keyword in the ZAR control file",
    "(game.ctl).",
    "",
    "Aborting Load.... (15 second delay so you can read the message)",
};

bool AsksForMaintenance(const CommandLine& arguments) {
    // The start of a word is enough, so "/M", "/m" and "/MAINT" all ask for it.
    return std::ranges::any_of(arguments,
                               [](std::string_view word) { return StartsWithIgnoringCase(word, "/M"); });
}

}  // namespace

void ParseCommandLine(const CommandLine& arguments) {
    for (const std::string& argument : arguments) {
        const std::string word = UpperCase(argument);
        if (word == "/CHECK" || word == "CHECK" || word == "/CH") NodeLockRequested = true;
        if (word == "/NOAUTOMAINT" || word == "NOAUTOMAINT") AutoMaintenance = false;
        if (word == "/REMOTEDIAGS") RemoteDiagnostics = true;
    }
    // CheckMaintenanceSwitch halts with this code when it refuses the switch.
    if (AsksForMaintenance(arguments)) FaultExitCode = ExitFailure;
}

void HandleControlKeyword(const ControlLine& line) {
    if (line.Keyword == "NOAUTOMAINT") AutoMaintenance = false;
    if (line.Keyword == "ANSIRANK") AnsiRankingFile = Cut(line.ArgumentAsWritten, MaxPathLength);
    if (line.Keyword == "ASCIIRANK") PlainRankingFile = Cut(line.ArgumentAsWritten, MaxPathLength);
    // Held to what 16 unsigned bits can carry: 70000 becomes 65535 and -5 becomes 0.
    if (line.Keyword == "MAXZARTIME")
        DailyTimeLimit = std::clamp(BoundedNumberIn(line.Argument), 0, UINT16_MAX);
}

bool CheckMaintenanceSwitch(const CommandLine& arguments) {
    const bool asked = AsksForMaintenance(arguments);
    // Without the switch this returns false, and with it true where maintenance is manual; what
    // remains is the refusal.
    if (!asked || !AutoMaintenance) return asked;
    for (const std::string_view line : AutoMaintenanceRefusal) WriteLine(line);
    ComplainOfFault(
        "The /M switch is refused in the AUTOMAINT mode: put the NOAUTOMAINT keyword in GAME.CTL.");
    Pause(15'000);
    Halt(FaultExitCode);
}
