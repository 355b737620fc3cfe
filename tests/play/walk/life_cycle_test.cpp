// Logging on, dying, and the ways back.
#include <unistd.h>

#include "door/input.h"
#include "gamedata/data_set.h"
#include "gamedata/items.h"
#include "gamedata/monsters.h"
#include "gamedata/npc_fortresses.h"
#include "gamedata/objects.h"
#include "play/walk/death.h"
#include "storage/registry.h"
#include "tests/play_support/play_test.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

struct LifeCycleTest : PlayTest {
    // Ends a visit with the current character dead. X is moved to 9 so that a later X of 5 proves
    // he was put back at the start, and the caller's own changes run before the kill, while he is
    // still alive.
    void Die(const Body& before = [] {}) {
        Visit([&] {
            CurrentUser.X = 9;
            before();
            KillCharacter(1, CurrentUser, DeathReason::Unknown);
        });
    }
};

TEST_F(LifeCycleTest, ALongNameFindsItsCharacterAgainInItsOwnLettersAndNilUserGetsNone) {
    // This is the name that marks a free record, so a caller who uses it would match an empty
    // slot.
    visitor.Name = "Nil User";
    EXPECT_THAT(Play(""), EndsWith("[2][4]"));
    visitor.Name = Repeat('A', 30) + ' ' + Repeat('B', 30);
    EXPECT_THAT(Play(""), HasSubstr("[2][2453]"));
    EXPECT_THAT(Play(""), HasSubstr("[2][3][2453]"));
    // Names are kept to 35 characters: 30, a space and 4. The second call has to cut the caller's
    // name the same way to find him.
    EXPECT_EQ(StoredUser(1).RealName, Repeat('A', 30) + " BBBB");
    EXPECT_TRUE(StoredUser(2).IsFree());
    // A name in other letters is another caller's: he is made anew in the first free record.
    TUserRecord stored = StoredUser(1);
    stored.RealName = Repeat('a', 30) + " bbbb";
    UserFile::Open().Save(1, stored);
    EXPECT_THAT(Play(""), Not(HasSubstr("[2][3]")));
    EXPECT_EQ(StoredUser(2).RealName, Repeat('A', 30) + " BBBB");
    EXPECT_EQ(StoredUser(1).RealName, stored.RealName);
}

TEST_F(LifeCycleTest, NoCallerIsHandedALinkedMonstersRecord) {
    // Fills record 1, so that record 2 is the one a newly made character would get.
    Play("");
    TUserRecord monster;
    monster.RealName = LinkedMonsterName(29);
    monster.Alive = true;
    monster.Money = 5000;
    UserFile::Open().Save(100, monster);
    visitor.Name = "!!!monster29***";
    // Turned away altogether: he neither receives the monster's record nor has a new one made in
    // record 2.
    EXPECT_THAT(Play(""), EndsWith("[2][4]"));
    EXPECT_EQ(StoredUser(100).Money, 5000);
    EXPECT_TRUE(StoredUser(2).IsFree());
}

TEST_F(LifeCycleTest, AFullGameTurnsANewCallerAwayButAFreedSlotLosesItsClone) {
    // The last record belongs to the world's own fortresses, so the game is full one record earlier.
    Visit([] {
        // Together with the visitor in record 1 this fills each record below NpcOwner.
        for (int number = 2; number < NpcOwner; ++number) AddPlayer(number, "SOMEBODY", {1, 1, 1});
        // A clone left by the earlier holder of record 200; whoever takes that record next must
        // not inherit it.
        SaveClone(200, {.Alive = true});
    });
    visitor.Name = "LATE COMER";
    EXPECT_THAT(Play(""), EndsWith("[2][4]"));
    EXPECT_TRUE(StoredUser(NpcOwner).IsFree());
    UserFile::Open().Save(NpcOwner, {.RealName = "LATE COMER", .Level = 1, .Alive = true});
    EXPECT_THAT(Play(""), EndsWith("[2][4]"));  // nor does one whom an older game gave it
    // Only the name says that the record is free. Three deaths would bar him from coming back, so
    // being alive in it shows that the old count was not held against him.
    UserFile::Open().Save(200, {.RealName = "Nil User", .MinutesToday = 9, .DeathsToday = 3});
    Visit([] {
        EXPECT_EQ(CurrentUserNumber, 200);
        EXPECT_TRUE(CurrentUser.Alive);
        EXPECT_FALSE(LoadClone(200).Alive);
    });
}

TEST_F(LifeCycleTest, ACharacterLeftUnmadeAfterADeathIsMadeAtTheNextCall) {
    // The record is stored with a name and a death but not alive. The next call must make the
    // character without showing the choices for the dead, and still keep the death counted.
    Visit([] { CurrentUser = {.RealName = CurrentUser.RealName, .DeathsToday = 1}; });
    EXPECT_THAT(Play(""), Not(HasSubstr("[316]")));
    EXPECT_EQ(StoredUser().HitPoints, 50);
    EXPECT_EQ(StoredUser().DeathsToday, 1);
}

TEST_F(LifeCycleTest, ReincarnationCostsAQuarter) {
    Die([] {
        CurrentUser.Strength = 10;
        CurrentUser.Dexterity = 6;
        // Beyond 32 bits, so taking three quarters has to be done in 64.
        CurrentUser.Experience = std::int64_t{4} << 40;
        CurrentUser.HitPoints = 0;
    });
    // The x is passed over, R and C are each declined once, and then R is confirmed. The numbers
    // on the screen are one death so far and two still allowed.
    EXPECT_THAT(Play("xRNCNRY "),
                AllOf(HasSubstr("[316][317][2657]1[2658]2[2659][2660][318]\r\n[318][320][321]\r\n"),
                      HasSubstr("[318][319][322]\r\n[318][320][321][1865]")));
    const TUserRecord user = StoredUser();
    EXPECT_TRUE(user.Alive);
    // Three quarters of 10 is 7.5 and of 6 is 4.5. Both halves go to the even number, 8 and 4.
    EXPECT_EQ(user.Strength, 8);
    EXPECT_EQ(user.Dexterity, 4);
    EXPECT_EQ(user.Experience, std::int64_t{3} << 40);
    EXPECT_EQ(user.HitPoints, 50);
    EXPECT_EQ(user.X, 5);
    EXPECT_THAT(FileText("LOG.DAT"), EndsWith("    Ada Lovelace[723]"));
}

TEST_F(LifeCycleTest, TheCloneIsOfferedUntilTakenAndOnlyOnce) {
    Die([] {
        // The values differ from those of a fresh character, so the checks can tell which of the
        // two came back.
        SaveClone(1, {.Alias = "OLD ADA", .HitPoints = 33, .Strength = 12, .Level = 4, .Alive = true});
    });
    // N refuses the clone, R and N turn down reincarnation, and the clone is then offered again
    // for the Y.
    EXPECT_THAT(Play("NRNY "), HasSubstr("[1858][1826]\r\n[1859]"));
    const TUserRecord user = StoredUser();
    EXPECT_EQ(user.Alias, "OLD ADA");
    EXPECT_EQ(user.HitPoints, 33);
    EXPECT_EQ(user.Level, 4);
    EXPECT_EQ(user.X, 5);

    Die();
    // The clone was used up by the first return, so it is not offered now. Starting anew resets
    // the level but not the deaths of the day, which stand at 2.
    EXPECT_THAT(Play("CY "), Not(HasSubstr("[1854]")));
    EXPECT_EQ(StoredUser().Level, 1);
    EXPECT_EQ(StoredUser().DeathsToday, 2);

    Die();
    // After the third death the keys for reincarnation have no effect, and he stays dead.
    EXPECT_THAT(Play(" RY "), EndsWith("[2661]3[2662][2663]\r\n[25]\r\n"));
    EXPECT_FALSE(StoredUser().Alive);
}

TEST_F(LifeCycleTest, WhatTheLogOnChangesIsOnTheDiskBeforeHePlays) {
    // Reads the file while the visit is still running, before the save at its end could hide a
    // missing one.
    const auto onDisk = [] { return LoadUserRecord(CurrentUserNumber); };
    Visit([] { CurrentUser.DaysAway = 9; });
    Visit([&] { EXPECT_EQ(onDisk().DaysAway, 0); });
    for (const char* way : {"RY ", "CY "}) {
        // He is alive when the visit inside Die begins, so keys meant for the choices of the dead
        // would go astray.
        visitor.LogOnKeys = "";
        Die([] { CurrentUser.DaysAway = 60; });
        visitor.LogOnKeys = way;
        Visit([&] {
            EXPECT_TRUE(onDisk().Alive) << way;
            EXPECT_EQ(onDisk().DaysAway, 0) << way;
        });
    }
}

TEST_F(LifeCycleTest, OneWhoStartsAnewKeepsWhatIsHisAndAFreedRecordKeepsNothingOfItsLastHolder) {
    // These belong to record 1, as does the registry macro checked below.
    const char* const files[] = {"PNEWS.1", "ONEWS.1", "1.NTS"};
    // The second player's news file and macro must survive in both cases, so a clean-up that
    // reached beyond one number would fail here.
    const auto hisAreKept = [&](bool kept) {
        for (const char* file : files) EXPECT_EQ(os::FileExists(file), kept) << file;
        EXPECT_TRUE(os::FileExists("PNEWS.2"));
        InitRegistryCache();
        EXPECT_EQ(GetRegistryValue(KeyMacroSection(1), "MACRO_1").has_value(), kept);
        EXPECT_TRUE(GetRegistryValue(KeyMacroSection(2), "MACRO_1"));
    };
    Die([&] {
        for (const char* file : files) PutFile(file, "his\r\n");
        PutFile("PNEWS.2", "another's\r\n");
        SetRegistryValue(KeyMacroSection(1), "MACRO_1", "his");
        SetRegistryValue(KeyMacroSection(2), "MACRO_1", "another's");
    });
    // He starts a new character but remains the same person, so his news, notes and macros stay.
    EXPECT_THAT(Play("CY "), HasSubstr("[319][322]"));
    hisAreKept(true);
    // As the maintenance frees it: another caller takes the number.
    TUserRecord freed = StoredUser();
    // Nothing but the name is changed. The old files are still there when the next caller is given
    // number 1, and they must go at that moment.
    freed.RealName = FreeUserName;
    UserFile::Open().Save(1, freed);
    visitor.Name = "GRACE HOPPER";
    Play("");
    EXPECT_EQ(StoredUser().RealName, "GRACE HOPPER");
    hisAreKept(false);
}

TEST_F(LifeCycleTest, TheCharacterThatEndsLeavesHisTeamHoweverHeDied) {
    // Days away or an editor end him without a fight; an older build left one who did not know his team.
    for (const int teamInRecord : {2, 0}) {
        visitor.LogOnKeys = "";
        Visit([&] {
            TeamTable[2] = {.Members = {{7, 1, 9}}, .MemberCount = 3, .Name = "CREW"};
            CurrentUser.Team = teamInRecord;
            // Set directly instead of through KillCharacter, so the clean-up that goes with a kill
            // has not run.
            CurrentUser.Alive = false;
        });
        visitor.LogOnKeys = "CY ";
        Visit([] {});
        const TTeamRecord team = StoredWorld().Teams[2];
        // Five member bytes and the count. The octal 11 is member 9, who moves up into the gap
        // that member 1 left. The length is given because the text contains zero bytes.
        EXPECT_EQ(BytesOf(team).substr(0, 6), std::string_view("\7\11\0\0\0\2", 6)) << teamInRecord;
        EXPECT_EQ(StoredUser().Team, 0);
    }
}

TEST_F(LifeCycleTest, EachReasonHasItsLogEntry) {
    Visit([] {
        // The position in the list is the value of the death reason, so the order here has to
        // follow the enumeration.
        const std::string_view entries[] = {"[726]",
                                            "[724]Big Jo.\r\n",
                                            "[725]",
                                            "[734]Big Jo.\r\n",
                                            "[751]",
                                            "[760]Big Jo[761]",
                                            "[760]Big Jo[762]",
                                            "[763]Big Jo.\r\n",
                                            "[2847]Big Jo.\r\n",
                                            "BIG JO\r\n",
                                            "[772]Big Jo.\r\n",
                                            "[773]Big Jo.\r\n",
                                            "[774]Big Jo.\r\n",
                                            ""};
        for (int reason = 0; const std::string_view entry : entries) {
            // Starts each reason with an empty log, so the comparison below covers the whole file.
            os::EraseFile("LOG.DAT");
            TUserRecord victim{.Alias = "BOB", .Alive = true};
            // The second call meets a victim who is already dead and must neither write another
            // entry nor count another death.
            for (int twice = 0; twice < 2; ++twice) KillCharacter(2, victim, DeathReason{reason}, "BIG JO");
            EXPECT_EQ(FileText("LOG.DAT"), entry.empty() ? "" : "    Bob" + std::string(entry)) << reason;
            EXPECT_EQ(victim.DeathsToday, 1);
            ++reason;
        }
    });
}

TEST_F(LifeCycleTest, AFortressTakesWhatItHasRoomForAndTheTeamClosesRanks) {
    Visit([] {
        // The assignment inside the call also names fortress 3 as the one that receives the
        // belongings.
        AddFortress(FortressForDeadPossessions = 3, 2, {1, 5, 5});
        // The list has a gap before member 9. Taking out member 1 closes that gap too, which
        // leaves 7 and 9 in front and a count of 2.
        TeamTable[CurrentUser.Team = 2] = {.Members = {{1, 7, 0, 9}}, .MemberCount = 3};
        CurrentUser.Equipment[equipment::Armour] = NewItem(application::Armour);
        // The armour and the money bag of the first death take two of the three places. Of the
        // second victim's things one still fits, and object 4 is left lying where the player
        // stands.
        SetupRecord.MaxItemsPerBase = 3;
        KillCharacter(1, CurrentUser, DeathReason::FortressClose);
        EXPECT_EQ(Seen().substr(0, 24), "\r\n[1441]ARMOUR/40[1442][");
        EXPECT_THAT(FileText("PNEWS.2"), testing::StartsWith("[2637]ARMOUR/40[2638]Ada Lovelace[2639]"));
        EXPECT_TRUE(ObjectTable[2].Is(application::MoneyBag));
        EXPECT_EQ(ObjectTable[2].Var1, 1000);
        EXPECT_EQ(BytesOf(TeamTable[2]).substr(0, 6), std::string_view("\7\11\0\0\0\2", 6));

        TUserRecord second{.Inventory = {{NewItem(1), NewItem(2)}}, .Money = 5, .Alive = true};
        KillCharacter(4, second, DeathReason::FortressClose);
        EXPECT_EQ(CountStoredObjects(3), 3);
        EXPECT_THAT(ObjectsAt(PlayerPlace()), testing::ElementsAre(4));
        EXPECT_EQ(second.Money, 0);
    });
}

}  // namespace

namespace {

// The bundled world shows its texts in words, so these tests search for phrases instead of
// bracketed numbers.
struct NewDrifterTest : PlayTest {
    NewDrifterTest() : PlayTest(World::Bundled) {}
};

}  // namespace

TEST_F(NewDrifterTest, OneCutOffAtAnyQuestionIsAskedAgainAndTakesNoNameThatHeDidNotGive) {
    // The escape character is dropped and the rest of the name kept, so a caller cannot put
    // terminal commands into the files.
    visitor.Name = "Iron \x1B[2JWolf";
    // The keys run out at the first question and then at the second. In both cases the alias stays
    // empty and the character unmade, so the next call begins with the first question again.
    for (const char* answered : {"", "Wolf\r"}) {
        EXPECT_THAT(Play(answered), HasSubstr("call you?"));
        const TUserRecord unmade = StoredUser();
        EXPECT_EQ(unmade.RealName, "IRON [2JWOLF");
        EXPECT_EQ(unmade.Alias, "") << answered;
        EXPECT_FALSE(unmade.Alive) << answered;
    }
    // Now both questions are answered in one call, and only then are alias and character stored.
    EXPECT_THAT(Play("Wolf\rW"), HasSubstr("call you?"));
    EXPECT_EQ(StoredUser().Alias, "WOLF");
    EXPECT_TRUE(StoredUser().Alive);
    EXPECT_THAT(FileText("LOG.DAT"), HasSubstr("Wolf"));
    EXPECT_THAT(FileText("LOG.DAT") + FileText("USERS.DAT"), Not(HasSubstr("\x1B")));
}

TEST_F(NewDrifterTest, OneKilledAtTheFirstQuestionIsAskedToMakeHisCharacterAtTheNextCall) {
    // Alias, level and hit points are leftovers that must be gone once a new character is begun.
    const TUserRecord veteran{.RealName = "IRON WOLF", .Alias = "OLD WOLF", .MaxHitPoints = 90, .Level = 5};
    const struct {
        const char* What;
        std::string_view Name, Keys;
    } cases[] = {
        {"a record that the maintenance freed", FreeUserName, ""},
        {"his own, after a death", "IRON WOLF", "CY"},
    };
    visitor.Name = "IRON WOLF";
    // Makes sure that record 1 exists and is the one the caller would be given.
    Play("");
    for (const auto& [what, storedName, keys] : cases) {
        TUserRecord stored = veteran;
        stored.RealName = storedName;
        UserFile::Open().Save(1, stored);
        // _exit ends the process at once, without destructors or exit handlers, so Play has to run
        // the session in a process of its own. What is found afterwards was stored before the
        // first question appeared.
        Play(keys, [] { Line().Then([] { _exit(0); }); });  // the node dies: no exit save
        EXPECT_TRUE(StoredUser().IsUnborn()) << what;
        EXPECT_THAT(Play(""), AllOf(HasSubstr("call you?"), Not(HasSubstr("OLD WOLF")))) << what;
    }
}

TEST_F(NewDrifterTest, TheWorldsOwnNamesAreNobodysAlias) {
    // The owner of the world's keeps, and a monster who stands for a character before his record is made.
    const std::string seen = Play("locals\rLazarus Dunn\rWolf\r");
    std::size_t refusals = 0;
    // Moves one character past each hit before searching on, or find would return the same place
    // again.
    for (std::size_t at = 0; (at = seen.find("answers to that already", at)) != std::string::npos; ++at)
        ++refusals;
    EXPECT_EQ(refusals, 2);
    // Shows that the first refused name really is the alias stored with the world's own record.
    EXPECT_EQ(StoredUser(NpcOwner).Alias, "LOCALS");
}
