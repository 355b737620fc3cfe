// Whole runs of the game: what a visit leaves behind, and the switches that steer one.
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/exit_chain.h"
#include "gamedata/items.h"
#include "gamedata/objects.h"
#include "gamedata/run_state.h"
#include "platform/console/grid_console.h"
#include "storage/maintenance_date.h"
#include "tests/play_support/play_test.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using VisitTest = PlayTest;

// The trace starts from {1, 5, 5}. E leads to {1, 6, 5}, where T1 picks up the food, so the ground
// is empty again and Inventory[1] holds it. In the second visit N leads to {1, 6, 4}, D1 drops the
// food there, and the last N leads to {1, 6, 3}. The first N of every call answers the log-on and
// is no step.
TEST_F(VisitTest, ResumesOnTheSameSquareAfterQuittingAndAfterADroppedLine) {
    Visit([] { CreateObjectAt(NewItem(application::Food), {1, 6, 5}); });
    EXPECT_THAT(Play("NET1\rQY"), HasSubstr("[325][394]"));
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_EQ(PlaceOf(StoredUser()), (Place{1, 6, 5}));
    EXPECT_TRUE(StoredUser().Inventory[1].Is(application::Food));
    EXPECT_EQ(StoredWorld().Objects.HighestSlot, 0);

    // No Q follows the last step. The caller falls silent for 180,000 ms instead, so the visit
    // ends without his leave, yet his last square and the 3 minutes must still be stored.
    Play("NND1\rN", [] { Line().Hesitate(3 * 60'000); });
    EXPECT_EQ(outcome.ExitCode, 0);
    const WorldImages world = StoredWorld();
    EXPECT_EQ(PlaceOf(StoredUser()), (Place{1, 6, 3}));
    // The user record and the table of positions hold the place separately, and the end of a visit
    // must bring both up to date.
    EXPECT_EQ(PlaceOf(world.Positions[1]), (Place{1, 6, 3}));
    EXPECT_EQ(PlaceOf(world.Objects.Table[1]), (Place{1, 6, 4}));
    EXPECT_EQ(StoredUser().MinutesToday, 3);
}

// So that a node that still shows his camp finds nobody when it looks again.
TEST_F(VisitTest, ACallerStandsNowhereOnTheDiskFromTheMomentHisMapIsShown) {
    Visit([] {});
    Play("N", [] {
        // The check is queued between the first N and QY, so it reads the files while the visit is
        // still going on.
        Line().Then([] {
            const TPlayerPosition entry = StoredWorld().Positions[1];
            // The entry stays alive with a place of zeros. Code that looks for players on a square
            // must therefore compare the place and not rely on Alive alone.
            EXPECT_TRUE(entry.Alive);
            EXPECT_EQ(PlaceOf(entry), (Place{0, 0, 0}));
        });
        Line().Type("QY");
    });
    // Leaving puts the true place back, or other nodes would not find his camp after the visit.
    EXPECT_EQ(PlaceOf(StoredWorld().Positions[1]), PlaceOf(StoredUser()));
}

TEST_F(VisitTest, ACallerWhoIsKilledFromAnotherNodeLeavesDeadWithWhatWasBookedToHim) {
    Visit([] { CurrentUser.BankAccount = 100; });
    Visit([] {
        // Memory now says 70 while the amendment below brings the disk to 105. The save at the end
        // must combine both changes: 100 - 30 + 5 = 75. Writing the record from memory as it is
        // would give 70 and lose the other node's booking.
        CurrentUser.BankAccount -= 30;
        UserFile::Open().Amend(1, [](TUserRecord& user) {
            user.Alive = false;
            user.BankAccount += 5;
        });
        // A kill is recorded in two places, the user record and the table of positions. The images
        // are read afresh here, as another node would do it, and not taken from the memory of this
        // visit.
        WorldImages other = StoredWorld();
        other.Positions[1].Alive = false;
        other.SaveAll();
    });
    // Neither flag may be set again by the save at the end, which still has a living character in
    // memory.
    EXPECT_FALSE(StoredUser().Alive || StoredWorld().Positions[1].Alive);
    EXPECT_EQ(StoredUser().BankAccount, 75);
}

TEST_F(VisitTest, ACallerWhoIsKilledFromAnotherNodeLearnsItAtHisNextStepAndLosesWhatWasTaken) {
    Visit([] { CurrentUser.Inventory[2] = NewItem(application::Key); });
    const std::string seen = Play("NE", [] {
        // The kill is queued between two steps, so the game already holds a copy of the record
        // with the key in it when the disk changes. Here the position entry is left alone; the
        // game itself has to clear its Alive flag, which is checked below.
        Line().Then([] {
            UserFile::Open().Amend(1, [](TUserRecord& user) {
                user.Alive = false;
                user.Inventory[2] = {};
                user.KilledByPlayer = 2;
            });
        });
        Line().Type("E ");
    });
    EXPECT_THAT(seen, HasSubstr("[323]"));
    const TUserRecord ada = StoredUser();
    EXPECT_FALSE(ada.Alive || StoredWorld().Positions[1].Alive);
    // The slot was emptied on the disk, and the save must not bring the key back from memory, or
    // victim and killer could both own it.
    EXPECT_TRUE(ada.Inventory[2].empty());
    EXPECT_EQ(ada.KilledByPlayer, 2);
    // From X = 5 the two E keys lead to 7, so the step at which he learns of his death counts too.
    EXPECT_EQ(ada.X, 7) << "his own steps stand";
}

TEST_F(VisitTest, BeginsAtTheStartWhenTheSavedPlaceIsNoMore) {
    // A town, a level 9 and two fortress numbers stand for saved places that cannot be resumed.
    // Each has to lead to the start square {1, 5, 5} and not to an error or to a map that does not
    // exist.
    for (const Place saved : {Place{InTown, 1, 0}, Place{9, 4, 4}, InsideFortress(3), InsideFortress(200)}) {
        Visit([&] { MoveTo(CurrentUser, saved); });
        Play("NQY");
        EXPECT_EQ(PlaceOf(StoredUser()), (Place{1, 5, 5}));
    }
}

TEST_F(VisitTest, TheDailyTimeLimitShortensTheVisitAndThenRefusesIt) {
    PutFile("GAME.CTL", "BBSTYPE RBBS\r\nMAXZARTIME 120\r\n");
    // The record and the time carried into the visit are set together, and the next log-on must
    // then report 100 minutes used and 20 left of 120.
    Visit([] { CurrentUser.MinutesToday = PlayTimeAtLogOn = 100; });
    // An hour of silence would reach 160 minutes, but the limit ends the visit at 120. The last
    // call of this test confirms it, as it reports 120 minutes used.
    EXPECT_THAT(Play("N", [] { Line().Hesitate(60 * 60'000); }),
                AllOf(HasSubstr("[2453]100[2454]20[2455]"), HasSubstr("Time limit exceeded")));
    // With nothing left of the day the caller gets the refusal, text 2452, and never reaches text
    // 2843, which the admitted caller below does see.
    EXPECT_THAT(Play("N"), AllOf(HasSubstr("[2452]"), Not(HasSubstr("[2843]"))));

    // A limit too large to hold reads as the largest, and turns nobody away.
    PutFile("GAME.CTL", "BBSTYPE RBBS\r\nMAXZARTIME 99999999999\r\n");
    EXPECT_THAT(Play("N"), AllOf(HasSubstr("[2453]120[2454]60[2455]"), HasSubstr("[2843]")));
}

TEST_F(VisitTest, TheFirstCallerOfADaySetsOffTheMaintenance) {
    // The fixture's own switches are dropped, since the maintenance that a caller sets off must
    // not be turned off by one of them.
    visitor.Switches = {};
    Play("NQY");
    ASSERT_TRUE(os::FileExists("MREPORT.TXT"));
    // The report is the trace of a maintenance run. With it erased, a second call on the same date
    // shows whether the run is repeated.
    os::EraseFile("MREPORT.TXT");
    Play("NQY");
    EXPECT_FALSE(os::FileExists("MREPORT.TXT"));

    // A daily caller is never taken for absent.
    for (int day = 6; day <= 8; ++day) {
        visitor.Date.Day = day;
        Play("NQY");
    }
    // Three new days bring three runs, and each makes the character a day older. The two calls on
    // the first day add nothing.
    EXPECT_EQ(StoredUser().AgeDays, 3);
    EXPECT_EQ(StoredUser().DaysAway, 0);
}

TEST_F(VisitTest, TheMaintenanceSwitchNeedsManualMode) {
    // A lower-case switch is recognised too. Without manual mode the run is refused before
    // USERS.DAT is created, and the refusal stays up for at least 15 seconds of the fake clock.
    visitor.Switches = {"/m"};
    Play("", [] { AtExit([] { EXPECT_GE(os::Monotonic(), std::chrono::seconds(15)); }); });
    EXPECT_FALSE(os::FileExists("USERS.DAT"));

    // Another spelling of the same two switches: a longer word for the first, no slash and small
    // letters for the second.
    visitor.Switches = {"/MAINT", "noautomaint"};
    Play("");
    EXPECT_TRUE(os::FileExists("MREPORT.TXT"));
    // A maintenance run creates the user file but has no caller, so record 1 must not be claimed.
    EXPECT_TRUE(StoredUser().IsFree());
    EXPECT_FALSE(IsMaintenanceDue(StoredWorld().GameRecord.MaintenanceStamp, visitor.Date));
}

TEST_F(VisitTest, EveryStopOfAMaintenanceRunIsToldOnStandardError) {
    // A first call lays down the data files, among them the ZVER500.DAT that the last case takes
    // away.
    Play("NQY");
    const struct {
        std::vector<std::string> Switches;
        std::function<void()> Prepare;
        std::string Told;
    } cases[] = {
        {{"/M"}, [] {}, "The /M switch is refused in the AUTOMAINT mode"},
        {{"/M", "/NOAUTOMAINT", "/CHECK"},
         [] { PutFile("ZARINUSE.2", "2\r\nGRACE HOPPER\r\n"); },
         "Grace Hopper is using Z.A.R. on node #2\n"},
        {{"/M", "/NOAUTOMAINT"},
         [] {
             // The lock laid by the case before is removed, so that the missing version file alone
             // stops this run.
             os::EraseFile("ZARINUSE.2");
             os::EraseFile("ZVER500.DAT");
         },
         "Datafiles on disk are not up to date: ZVER500.DAT is missing."},
    };
    // The cases run in this order in one directory, and each finds what the one before has left.
    for (const auto& [switches, prepare, told] : cases) {
        visitor.Switches = switches;
        prepare();
        // Nobody is there to press a key, as under cron: the one line is all.
        Play("");
        EXPECT_EQ(outcome.ExitCode, ExitFailure);
        // Running out of keys must not be reported as a lost carrier, which would hide the true
        // reason.
        EXPECT_THAT(outcome.Errors, AllOf(HasSubstr(told), Not(HasSubstr("Carrier"))));
    }
}

TEST_F(VisitTest, AMissingVersionFileIsToldOnALineOfItsOwnAndOnStandardError) {
    Play("NQY");
    os::EraseFile("ZVER500.DAT");
    EXPECT_THAT(Play(" "), HasSubstr("Version 5.01.\r\nDatafiles on disk are not up to date!"));
    // A caller's visit ends with 0 although the game could not start, whereas a maintenance run
    // stopped by the same missing file ends with ExitFailure.
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_THAT(outcome.Errors, HasSubstr("ZVER500.DAT is missing"));
}

TEST(MaintenanceDate, IsDueUnlessStampedTodayOrTomorrow) {
    const os::DateTime today{2026, 3, 5, 12, 30, 11};
    // The date fills the high word: (2026 - 1980) << 9 | 3 << 5 | 5 = 0x5C65. The time fills the
    // low one: 12 << 11 | 30 << 5 | 11 / 2 = 0x63C5. Seconds are kept in steps of two, so 11 is
    // stored as 5.
    EXPECT_EQ(PackDateTime(today), 0x5C6563C5u);
    // A stamp one day ahead still counts as done, but two days ahead is due. The last two cases
    // share the day of the month with today, so month and year must be compared as well. The
    // stamps are from midnight, which shows that the hour does not matter.
    const std::pair<os::DateTime, bool> cases[] = {{{2026, 3, 5}, false}, {{2026, 3, 6}, false},
                                                   {{2026, 3, 4}, true},  {{2026, 3, 7}, true},
                                                   {{2026, 2, 5}, true},  {{2025, 3, 5}, true}};
    for (const auto& [stamped, due] : cases) EXPECT_EQ(IsMaintenanceDue(PackDateTime(stamped), today), due);
}

TEST_F(VisitTest, TheNodeLockTurnsASecondNodeAway) {
    PutFile("ZARINUSE.2", "2\r\nGRACE HOPPER\r\n");
    PutFile("ZARLOK.TXT", "Try later.\r\n");
    // A longer word that merely begins like the switch does not turn the check on, so the caller
    // reaches the map in spite of the other node's lock.
    visitor.Switches.push_back("/CHECKX");
    EXPECT_THAT(Play("NQY"), HasSubstr("{map}"));
    visitor.Switches.push_back("check");
    // The sysop's own text from ZARLOK.TXT follows the built-in line and does not replace it.
    EXPECT_THAT(Play(" "), AllOf(HasSubstr("Grace Hopper is using Z.A.R. on node #2\r\nTry later."),
                                 testing::EndsWith("Hit any key")));
    EXPECT_EQ(outcome.ExitCode, 0);
    // The sysop at the console of a maintenance run presses the key.
    os::EraseFile("ZARLOK.TXT");
    visitor.Switches.push_back("/M");
    Play("", [] {
        // A maintenance run has no caller's line, so the key has to come from the console.
        static_cast<console::GridConsole&>(console::Current()).QueueKey(' ');
        AtExit([] { EXPECT_THAT(ScreenText(), HasSubstr("Grace Hopper is using Z.A.R. on node #2")); });
    });
    EXPECT_FALSE(os::FileExists("MREPORT.TXT"));
    EXPECT_EQ(outcome.ExitCode, ExitFailure) << "a maintenance run that never ran must fail";
    // Only /M is taken off again. The check stays on for the stale locks below.
    visitor.Switches.pop_back();
    // The nodes that were turned away must leave no lock of their own and must not remove the
    // other's.
    EXPECT_THAT(os::FindFiles("ZARINUSE"), testing::ElementsAre("ZARINUSE.2"));

    // Neither content may stop the visit: the first names node 1 and its own caller in the file of
    // node 2, the second cannot be read as a lock. Both the stale file and the visit's own lock
    // must be gone afterwards.
    for (const char* stale : {"1\r\nADA LOVELACE\r\n", "junk"}) {
        PutFile("ZARINUSE.2", stale);
        Visit([] { EXPECT_EQ(FileText("ZARINUSE.1"), "1\r\nADA LOVELACE\r\n"); });
        EXPECT_THAT(os::FindFiles("ZARINUSE"), testing::IsEmpty());
    }
}

TEST_F(VisitTest, ADamagedLiveFileStopsTheGameAndNothingIsWritten) {
    const std::pair<std::string, std::string> cases[] = {
        {"OBJECTS.DAT", "Error - OBJECTS.DAT is corrupted!"},
        {"BASES.DAT", "Error - BASES.DAT has been corrupted!"},
        {"MDATA.DAT", "Error - MDATA.dat has been corrupted."},
        {"TEAMS.DAT", "Error - Teams.Dat has been corrupted."},
        {"MSGIDX.DAT", "Error - MSGIDX.DAT is corrupted!"},
        {"USERS.DAT", "Error - USERS.DAT has been corrupted!"},
        {"CLONES.DAT", "Error - CLONES.DAT has been corrupted!"}};
    // Besides the damaged file, the user file and the log are compared, as these are what a log-on
    // would write.
    const auto watched = [](const std::string& file) {
        return std::vector{FileText(file), FileText("USERS.DAT"), FileText("LOG.DAT")};
    };
    Play("NQY");
    visitor.Name = "GRACE HOPPER";  // a newcomer, whose claim on a record would be written first
    for (const auto& [file, message] : cases) {
        const std::string sound = FileText(file);
        // One byte too many is enough to count as damage, while every record before it stays
        // intact.
        PutFile(file, sound + 'x');
        const std::vector<std::string> before = watched(file);
        Play("NEQY", [&] { AtExit([&] { EXPECT_THAT(ScreenText(), HasSubstr(message)); }); });
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_TRUE(watched(file) == before) << file;
        // Each file is mended before the next is damaged, so that every message has a single
        // cause.
        PutFile(file, sound);
    }
}

TEST_F(VisitTest, ARegistryThatCannotBeReadStopsTheGameBeforeItWritesAnything) {
    Play("NQY");
    const std::string users = FileText("USERS.DAT"), log = FileText("LOG.DAT");
    // The path turns REGISTRY.DAT into a directory. Reading it fails with EISDIR, and this error
    // number becomes the exit code.
    PutFile("REGISTRY.DAT/inside", "kept");
    Play("NEQY");
    EXPECT_EQ(outcome.ExitCode, EISDIR);
    EXPECT_TRUE(FileText("USERS.DAT") == users && FileText("LOG.DAT") == log);
}

}  // namespace

namespace {

TEST_F(VisitTest, AGameDirectoryThatTheNodeCannotWriteIsRefusedBeforeTheVisit) {
    namespace fs = std::filesystem;
    Play("NQY");
    // The permissions are kept because they must be restored after the call, when the directory
    // has to be writable again.
    const fs::perms writable = fs::status(".").permissions();
    // Anybody may read it and enter it, nobody may write it.
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string seen = Play("NQY", [] {
        // The superuser may write anywhere: the node runs as somebody else.
        constexpr uid_t Nobody = 65534;
        // The group goes first: once the user id is given up, the process no longer has the right
        // to change its group.
        if (getuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            ADD_FAILURE() << "still the superuser";
    });
    fs::permissions(".", writable);
    EXPECT_EQ(outcome.ExitCode, EACCES);
    // The message names the directory itself and not some file in it.
    EXPECT_EQ(outcome.Errors, fs::current_path().native() + ": Permission denied\n");
    EXPECT_THAT(seen, Not(HasSubstr("{map}")));
}

}  // namespace
