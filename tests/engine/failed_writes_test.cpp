// Every write, sync and rename of a run fails in its turn, or is the last thing that the process does.
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "common/exit_chain.h"
#include "gamedata/data_set.h"
#include "gamedata/items.h"
#include "gamedata/objects.h"
#include "play/combat/combat.h"
#include "play/fortress/building.h"
#include "play/walk/ground_objects.h"
#include "storage/game_lock.h"
#include "tests/editors/editor_session.h"
#include "tests/play_support/play_test.h"

namespace {

enum class Fault { OneWriteFails, DiskStaysFull, ProcessDies };

constexpr int Killed = 99;
/// Takes an object, drops another, builds a fortress, founds a team, writes a letter and quits.
constexpr std::string_view BusyCall =
    "N+T1\rND1\rBYKEEP\rYSESAME\rYFRED\rYSESAME\rY MAll\rHi\rN\rHello\r\rS\rQ";

class FailedWrites : public PlayTest, public testing::WithParamInterface<Fault> {
protected:
    using Files = std::map<std::string, std::string>;

    /// Within a visit: counts the steps from here.
    static void FailAt(int step) {
        os::InjectFaults([step, count = 0](std::string_view) mutable {
            if (++count < step || (count > step && GetParam() == Fault::OneWriteFails)) return 0;
            if (GetParam() == Fault::ProcessDies) _exit(Killed);
            return ENOSPC;
        });
    }

    /// Repeats the run on the files as they are now, with the fault one step later each time, until it is too
    /// late. After each failure and its check, a caller must be able to play. Returns the number of failures.
    int AtEveryStep(const std::function<void(int step)>& run, const Body& check = {}) {
        const Files start = AllFiles();
        for (int step = 1; !HasFailure(); ++step) {
            SCOPED_TRACE("step " + IntToStr(step));
            PutBack(start);
            run(step);
            if (outcome.ExitCode == 0) return step - 1;
            // Past its journal, a save that broke off is finished by the next node to take the game lock.
            { const GameFilesLock nextNode; }
            if (GetParam() == Fault::ProcessDies) {
                EXPECT_EQ(outcome.ExitCode, Killed);
            } else {
                EXPECT_EQ(outcome.ExitCode, ENOSPC);
                EXPECT_THAT(outcome.Errors, testing::HasSubstr("No space left"));
                EXPECT_THAT(os::FindFiles("."), testing::IsEmpty());
            }
            if (check) check();
            ExpectPlayable();
        }
        return 0;
    }

    void ExpectPlayable() {
        const Visitor before =
            std::exchange(visitor, {.Name = "NEXT CALLER", .Date = visitor.Date, .Switches = {}});
        std::string seen = Play("NQY");
        // The end of a game takes the place of a visit.
        if (!os::FileExists("USERS.DAT")) seen = Play("NQY");
        EXPECT_THAT(seen, testing::HasSubstr("{map}"));
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
        StoredWorld();
        visitor = before;
    }

    static void PutBack(const Files& files) {
        for (const std::string& name : FilesChangedSince(files)) os::EraseFile(name);
        for (const auto& [name, content] : files) {
            if (!os::FileExists(name)) PutFile(name, content);
        }
    }
};

TEST_P(FailedWrites, ASaveLeavesEveryFileOldOrNew) {
    Visit([] { CreateObjectAt(NewItem(application::Key), PlayerPlace()); });
    const auto quit = [&](const Body& atTheLastKey) {
        Play("N+T1\rND1\rQ", [&] {
            Line().Then([] { AddFortress(1, 1, {1, 9, 9}).Treasury = GameRecord.TaxCollected = 5; });
            Line().Then(atTheLastKey).Type("Y");
        });
    };
    const Files start = AllFiles();
    quit([] { _exit(Killed); });
    Files old = AllFiles();
    PutBack(start);
    quit([] {});
    Files saved = AllFiles();
    PutBack(start);

    const int failures = AtEveryStep([&](int step) { quit([=] { FailAt(step); }); },
                                     [&] {
                                         for (const std::string& name : os::MatchFiles("*")) {
                                             const std::string content = FileText(name);
                                             EXPECT_TRUE(content == old[name] || content == saved[name])
                                                 << name;
                                         }
                                     });
    EXPECT_GE(failures, 17) << "a record, four images and the registry";
}

TEST_P(FailedWrites, WhatACallerDropsOrTakesStaysInOnePlace) {
    const auto medkits = [](const auto& items) {
        return std::ranges::count_if(items, [](const TItem& item) { return item.Is(application::Medical); });
    };
    for (const bool drops : {true, false}) {
        SCOPED_TRACE(drops ? "dropped" : "taken");
        Visit([=] {
            CurrentUser.Inventory = {};
            for (const int slot : ObjectsAt(PlayerPlace())) RemoveObject(slot);
            if (drops) CurrentUser.Inventory[1] = NewItem(application::Medical);
            if (!drops) CreateObjectAt(NewItem(application::Medical), PlayerPlace());
        });
        const auto inPackAndOnTheGround = [&] {
            return std::pair{medkits(StoredUser().Inventory), medkits(StoredWorld().Objects.Table)};
        };
        const auto before = inPackAndOnTheGround();
        ASSERT_EQ(before.first + before.second, 1);
        const int failures = AtEveryStep(
            [&](int step) {
                // A take is stored at once, a drop at the end of the visit.
                Play("N", [=] { Line().Then([=] { FailAt(step); }).Type(drops ? "D1\rQY" : "TALL\rQY"); });
            },
            [&] {
                const auto [inPack, onTheGround] = inPackAndOnTheGround();
                EXPECT_EQ(inPack + onTheGround, 1);
                // On a full disk the save at the end of the visit fails again, and says so too.
                const auto lines = std::ranges::count(outcome.Errors, '\n');
                EXPECT_TRUE(GetParam() == Fault::ProcessDies ? lines == 0 : lines >= 1) << outcome.Errors;
            });
        EXPECT_GE(failures, 5) << "his record and two images";
        EXPECT_NE(inPackAndOnTheGround(), before);
    }
}

TEST_P(FailedWrites, TheFirstCallOfANewGameMayBreakAnywhere) {
    visitor.Switches = {"/CHECK"};
    const auto lettersAndTeamsAreWhole = [] {
        const MessageBase mail = MessageBase::Open();
        if (mail.MessageCount() > 0) {
            EXPECT_THAT(mail.ReadMessage(1).Lines, testing::Contains("Hello"));
        }
        // The founder and his team are stored together, or neither is.
        if (!os::FileExists("TEAMS.DAT") || !os::FileExists("USERS.DAT")) return;
        WorldImages stored;
        stored.Load(Image::Teams);
        const TTeamTable& teams = stored.Teams;
        EXPECT_EQ(StoredUser().Team != 0, teams[1].MemberCount == 1);
        EXPECT_EQ(StoredUser().Team, teams[1].MemberCount == 0 ? 0 : 1);
    };
    EXPECT_GE(AtEveryStep([&](int step) { Play(BusyCall, [=] { FailAt(step); }); }, lettersAndTeamsAreWhole),
              50);
    EXPECT_EQ(MessageBase::Open().MessageCount(), 1);
}

TEST_P(FailedWrites, ABribeIsPaidAndGotTogether) {
    Visit([] {
        CurrentUser.Money = 3000;
        TUserRecord bobby = AddPlayer(2, "BOBBY", PlayerPlace());
        bobby.Money = 0;
        SaveUserRecord(2, bobby);
    });
    const auto paidAndGot = [] { return std::pair{StoredUser().Money.get(), StoredUser(2).Money.get()}; };
    std::string seen;
    const int failures = AtEveryStep(
        [&](int step) {
            seen = VisitUntilHalt("\rBY", [=] {
                FailAt(step);
                FightPlayerClone(2);
                Halt();
            });
        },
        [&] {
            // His log line, his record, hers: whichever fails, neither is stored without the other.
            const auto [hers, his] = paidAndGot();
            EXPECT_EQ(hers + his, 3000);
            if (GetParam() != Fault::ProcessDies) {
                EXPECT_THAT(seen, testing::EndsWith("[3160]"));
            }
        });
    EXPECT_GE(failures, 3) << "the log line and the two records";
    EXPECT_LT(paidAndGot().first, 3000);
}

TEST_P(FailedWrites, AKeepAndWhatItCostAreStoredTogether) {
    Visit([] { CurrentUser.Money = 1500; });
    const auto built = [] { return StoredWorld().Fortresses[1].Active; };
    const int failures = AtEveryStep(
        [&](int step) {
            VisitUntilHalt("YKEEP\rYSESAME\rY", [=] {
                MoveTo(CurrentUser, {1, 10, 10});
                SetupRecord.BaseCost = 1000;
                FailAt(step);
                BuildFortress();
                Halt();
            });
        },
        [&] { EXPECT_EQ(StoredUser().Money, built() ? 500 : 1500); });
    EXPECT_GE(failures, 3) << "the keep and his record";
    EXPECT_TRUE(built());
}

TEST_P(FailedWrites, AnAbandonedKeepLetsItsGoodsOutWithIt) {
    Visit([] {
        AddFortress(1, 1, {1, 10, 10}).Password = "WORD";
        CreateObjectAt(NewItem(application::Food), InsideFortress(1));
        AddPlayer(2, "BO", InsideFortress(1));
    });
    const int failures = AtEveryStep(
        [&](int step) {
            VisitUntilHalt("word\rY", [=] {
                MoveTo(CurrentUser, InsideFortress(1));
                FailAt(step);
                int fortress = 1;
                AbandonFortress(fortress);
                Halt();
            });
        },
        [&] {
            const WorldImages stored = StoredWorld();
            const int goodsInside = std::ranges::count_if(stored.Objects.Table, [](const TItem& object) {
                return !object.empty() && PlaceOf(object) == InsideFortress(1);
            });
            EXPECT_EQ(goodsInside, stored.Fortresses[1].Active ? 1 : 0);
            // A guest asleep inside goes out with them.
            EXPECT_EQ(PlaceOf(StoredUser(2)) == InsideFortress(1), stored.Fortresses[1].Active);
        });
    EXPECT_GE(failures, 3) << "the goods, the keep and the guest";
    EXPECT_FALSE(StoredWorld().Fortresses[1].Active);
}

TEST_P(FailedWrites, ABrokenMaintenanceAgesNobodyNorSharesTheTaxTwice) {
    Visit([] {
        CurrentUser.BankAccount = GameRecord.TaxCollected = 1000;
        AddPlayer(2, "BO", {1, 8, 8});
        AddFortress(1, 2, {1, 9, 9});
        // Cy is removed today, and must leave his team with his record.
        TUserRecord cy = AddPlayer(3, "CY", {1, 7, 7});
        cy.Alive = false;
        cy.DaysAway = SetupRecord.DaysAwayRemovalLimit;
        cy.Team = 1;
        SaveUserRecord(3, cy);
        TeamTable[1] = {.Members = {3}, .MemberCount = 1, .Name = "CYS"};
    });
    visitor.Switches = {"/M", "/NOAUTOMAINT"};
    const auto check = [&] {
        EXPECT_EQ(StoredUser(3).IsFree(), StoredWorld().Teams[1].MemberCount == 0);
        ExpectPlayable();
        for (const int user : {1, 2}) EXPECT_LE(StoredUser(user).AgeDays, 1);
        // Bo had nothing in the bank: once his share of the tax is there, the pool must be empty, or the next
        // day would share it again.
        if (StoredUser(2).BankAccount > 0) {
            EXPECT_EQ(StoredWorld().GameRecord.TaxCollected, 0);
        }
    };
    EXPECT_GE(AtEveryStep([&](int step) { Play("", [=] { FailAt(step); }); }, check), 20);
}

TEST_P(FailedWrites, ABrokenEndOfTheGameIsFinishedByTheNextCaller) {
    Visit([] {
        for (TPuritronSlot& slot : GameRecord.PuritronSlots) slot = {true, "ADA LOVELACE", true};
    });
    visitor.Switches = {};
    const auto check = [&] {
        ExpectPlayable();
        EXPECT_EQ(StoredUser().RealName, "NEXT CALLER");
        EXPECT_THAT(FileText("WINNERS.ZAR"), testing::HasSubstr("Ada Lovelace"));
    };
    EXPECT_GE(AtEveryStep([&](int step) { Play("", [=] { FailAt(step); }); }, check), 3);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedWrites,
                         testing::Values(Fault::OneWriteFails, Fault::DiskStaysFull, Fault::ProcessDies));

/// Past its journal, the save's first step fails once, or its process dies there.
void FailPastTheJournal(int error) {
    os::InjectFaults([=, journalSteps = 0, failed = false](std::string_view name) mutable {
        if (name == "SAVING.JNL") ++journalSteps;
        if (journalSteps < 4 || name == "SAVING.JNL" || name == "." || std::exchange(failed, true)) return 0;
        if (error == 0) _exit(Killed);
        return error;
    });
}

TEST_F(PlayTest, AfterASaveBrokeOffPastItsJournalTheExitChainStoresNothing) {
    Visit([] { AddFortress(1, 1, {1, 9, 9}); });
    VisitUntilHalt("", [] {
        AtExit([] {
            const GameFilesLock outer;
            { const GameFilesLock nested; }
            LiveWorld.Claim(Image::Fortresses, [] { FortressTable[1].Name = "LATE"; });
        });
        FortressTable[1].Name = "SAVED";
        TeamTable[1].Name = "SAVED";
        FailPastTheJournal(EIO);
        LiveWorld.SaveAll();
    });
    EXPECT_EQ(outcome.ExitCode, EIO);
    // It is left to the next node, which finds the files as the journal knew them.
    EXPECT_TRUE(os::FileExists("SAVING.JNL"));
    { const GameFilesLock nextNode; }
    EXPECT_EQ(StoredWorld().Fortresses[1].Name, "SAVED");
    EXPECT_EQ(StoredWorld().Teams[1].Name, "SAVED");
}

TEST_F(PlayTest, ARecordStoredWhileAnotherNodesJournalWaitsIsNotUndoneByIt) {
    Visit([] { AddPlayer(2, "BO", {1, 8, 8}); });
    for (const bool record : {true, false}) {
        SCOPED_TRACE(record ? "his record" : "his clone");
        Visit([=] {
            // Bo's record and clone, in a save of another node that dies past its journal.
            const Outcome died = RunInChild([] {
                TUserRecord bo = LoadUserRecord(2);
                bo.Money = 111;
                FailPastTheJournal(0);
                LiveWorld.SaveAll([&] {
                    return std::vector{UserRecordWrite(2, bo), CloneWrite(2, {.Level = 1})};
                });
            });
            ASSERT_EQ(died.ExitCode, Killed);
            ASSERT_TRUE(os::FileExists("SAVING.JNL"));
            TUserRecord bo = LoadUserRecord(2);
            bo.Money = 222;
            record ? SaveUserRecord(2, bo) : SaveClone(2, {.Level = 7});
        });
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
        EXPECT_FALSE(os::FileExists("SAVING.JNL"));
        EXPECT_EQ(StoredUser(2).Money, record ? 222 : 111);
        EXPECT_EQ(CloneFile(os::File::Open("CLONES.DAT")).Read(2).Level, record ? 1 : 7);
    }
}

TEST_F(PlayTest, TheMaintenanceClearsAwayWhatDeadProcessesWereWriting) {
    using namespace std::chrono_literals;
    for (const char* name : {".BASES.DAT.77.tmp", ".BASES.DAT.78.tmp", ".notes.tmp"}) PutFile(name, "half");
    for (const char* name : {".BASES.DAT.77.tmp", ".notes.tmp"})
        std::filesystem::last_write_time(name, std::filesystem::last_write_time(name) - 2h);
    visitor.Switches = {};
    Play("NQY");
    EXPECT_THAT(os::FindFiles("."), testing::ElementsAre(".BASES.DAT.78.tmp", ".notes.tmp"));
}

}  // namespace
