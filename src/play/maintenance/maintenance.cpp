/*
 * Runs the day's maintenance in three stages: the reported steps, the hook for scripts, and the
 * turnover of the daily counters. The first stage runs under a capture, which ends with it, so
 * output of the later stages is not part of the report. A won game ends the program during the
 * first stage, and then neither the hook nor the counters are reached.
 */
#include "play/maintenance/maintenance.h"

#include "door/capture.h"
#include "gamedata/game_log.h"
#include "gamedata/live_state.h"
#include "gamedata/npc_fortresses.h"
#include "gamedata/places.h"
#include "platform/os/files.h"
#include "play/maintenance/steps.h"
#include "script/hooks.h"
#include "storage/game_lock.h"
#include "storage/text_file.h"

namespace {

namespace text {
constexpr TextRange Title{494, 495};
constexpr TextId LogNewDay{736}, LogMaintenanceRan{739};
constexpr TextId TrimmingLog{497}, LogLinesDropped{946};
constexpr TextId EndOfNews{2832};
}  // namespace text

constexpr int KeptLogLines = 100;
constexpr int KeptLogLineLength = 85;

// Keeps the newest lines: of 130, the first 30 are erased and 100 remain. Lines are shortened only
// on this path; a log of 100 lines or fewer is not rewritten at all.
void TrimGameLog() {
    Print(text::TrimmingLog);
    // Held from the reading to the replacing, so that no holder of the same lock can add a line in
    // between and have it lost.
    const GameFilesLock lock;
    std::vector<std::string> lines = ReadLinesIfPresent(live_file::Log);
    const int surplus = std::ssize(lines) - KeptLogLines;
    if (surplus <= 0) return;
    Print(ReportIndent, surplus, text::LogLinesDropped);
    lines.erase(lines.begin(), lines.begin() + surplus);
    for (std::string& line : lines) line = Cut(line, KeptLogLineLength);
    os::ReplaceFile(live_file::Log, JoinLines(lines));
}

void StampPlayerNews() {
    for (int user = 1; user <= MaxUsers; ++user) {
        // Without this test the closing line would also go to players who have no news waiting.
        if (!os::FileExists(live_file::PendingNews(user))) continue;
        PlayerNewsLine(user, text::EndOfNews, '(', DateTimeText(), ')');
    }
}

void RunReportedSteps() {
    const Capture report(CaptureKind::PlainCapture, "MREPORT.TXT");
    Print(text::Title);
    AppendToLog(text::LogNewDay);
    EndOfGameTest();
    LogEntry(text::LogMaintenanceRan);
    WearCheck();
    TrimGameLog();
    DailyUserUpdate();
    CullGroundObjects();
    CreateNpcFortresses();
    FortressUpkeep();
    SystemBulletins();
    CheckLinkedMonsterUsers();
    // Comes last, so that the closing line follows any news that the earlier steps add.
    StampPlayerNews();
}

// The day's counts go into the totals before they are cleared; the other order would lose the day.
// With a total of 300 and a day count of 12, the total becomes 312 and the day starts at 0.
void StartDailyCounters(TMDataRecord& game) {
    game.TotalCountA.AddClamped(game.DayCountA);
    game.TotalCountB.AddClamped(game.DayCountB);
    game.DayCountA = game.DayCountB = 0;
    game.TaxPoolExtra = game.TaxCollected = 0;
    game.MaintenanceStamp = 0;
    for (TStatisticsRecord& statistics : game.Statistics) statistics.DayTotalB = statistics.DayTotalC = 0;
}

}  // namespace

void RunMaintenance() {
    RunReportedSteps();
    HookMaint();
    StartDailyCounters(GameRecord);
}
