// The game's built-ins and hooks, and the bundled scripts that stand on them.
#include "door/caller.h"
#include "door/input.h"
#include "door/pictures.h"
#include "engine/load_game_data.h"
#include "engine/script_builtins.h"
#include "gamedata/data_set.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "gamedata/run_state.h"
#include "platform/os/process.h"
#include "storage/game_lock.h"
#include "tests/play_support/play_test.h"
#include "tests/script/rig.h"
#include "tests/support/fake_clock.h"

using testing::HasSubstr;

namespace {

/// The bundled world, with its own scripts until a test loads others.
struct WorldRig : ScriptRig {
    // The data is loaded from the working folder, so the world is copied there first. What
    // start-up printed is thrown away at the end, because tests compare the output from its first
    // character.
    WorldRig() {
        CopyFolder(BuildPath("world"));
        InstallScriptBuiltins();
        LoadGameData();
        HookMain();
        CurrentUserNumber = 1;
        CurrentUser.RealName = "ANN OTHER";
        Line.TakeOutput();
    }
};

const auto WithWorld = WithScripts<WorldRig>;

}  // namespace

TEST(Builtins, ScriptsWorkOnTheLiveRecords) {
    WithWorld([](WorldRig& rig) {
        // 40000 is more than a signed 16-bit number holds, so printing it unchanged shows that the
        // script reads the field as unsigned.
        CurrentUser.KilledByMonster = 40000;
        OpponentFighter.User.Alias = "RAT";
        FortressTable[75].Toll = 12;
        // The output is 40000, player number 1, RAT, the fault and TRUE, without separators.
        // GetFighter(3, u) leaves u on the opponent, and the fault for fortress 76 yields nil
        // without ending the script.
        EXPECT_EQ(rig.Run(R"(var u: ref User  var n: ref byte  GetPlayer(u)  GetPlayerNumber(n)  u.Team = 200
                             Print(u.KilledByMonster, 0 + n)  GetFighter(2, u)  GetFighter(3, u)  Print(u.Alias)
                             FortressRecord(75).Toll += 1  Print(FortressRecord(76) == nil))"),
                  "400001RATKETH Fault: base number of out range in getbase\r\nTRUE");
        EXPECT_EQ(CurrentUser.Team, 200);
        EXPECT_EQ(FortressTable[75].Toll, 13);

        // The expected text is built from the same table on the C++ side, so the test does not
        // depend on the name or price in the bundled data.
        EXPECT_EQ(rig.Run(R"(var d: ref [0..1024] ref Device  GetDevices(d)  var item = NewItem(2)
                             Print(d[2].Name, d[2].Cost, d[1024] == d[0], item.Device, ItemName(item)))"),
                  DefinitionTable[2].Name.str() + IntToStr(DefinitionTable[2].Cost) + "TRUE2" +
                      ItemName(NewItem(2)));
        // The player's own record 1 does not make his name taken, hence FALSE at first; the copy
        // in record 9 does, whatever the case of the letters. LoadUser(0, u) leaves u as record 9
        // filled it, so KIT is printed.
        EXPECT_EQ(
            rig.Run(
                R"(var u: User  u.Alias = "KIT"  u.Level = 1  SaveUser(1, u)  Print(NameTaken("KIT"))  SaveUser(9, u)
                             u.Alias = ""  LoadUser(9, u)  LoadUser(0, u)  Print(u.Alias, NameTaken("KIT"), NameTaken("Kit")))"),
            "FALSEKITTRUETRUE");
    });
}

TEST(Builtins, SearchesGoOnWhereTheyStopped) {
    WithWorld([](WorldRig& rig) {
        // Objects 1 and 3 lie on the same square. A search from 32767 starts at the beginning and
        // finds 1, from 1 it finds 3, and from 3 it gives 0. After object 1 is taken, its item
        // still tells X 2 and Y 3, and a search from -1 finds 3.
        EXPECT_EQ(rig.Run(R"(var item = NewItem(2)  CreateObject(1, 2, 3, item)  CreateObject(1, 3, 2, item)
                             CreateObject(1, 2, 3, item)
                             Print(NextObject(32767, 1, 2, 3), NextObject(1, 1, 2, 3), NextObject(3, 1, 2, 3))
                             TakeObject(1, item)  Print(item.X, item.Y, NextObject(-1, 1, 2, 3)))"),
                  "130233");
        AddTerrainOverride({1, 2, 3}, 250);
        AddTerrainOverride({1, 4, 2}, 250);
        // The three variables are both the place to go on from and the result, so they start at
        // zero and are zero again when nothing is left. The squares come out as 142 and 123, which
        // is not the order of adding.
        EXPECT_EQ(rig.Run("var l: byte  var x: byte  var y: byte\n"
                          "while NextTerrain(l, x, y, 250) do Print(l, x, y) end  Print(l, x, y)"),
                  "142123000");
        // Scripts count slots from 0, so slots 2 and 5 are 1 and 4 to them. 65535 uses must count
        // as many and not as -1, or slot 2 would be taken for the smallest. -1 means that nothing
        // was found.
        CurrentUser.Inventory[2] = {.Device = 2, .Application = application::Medical, .Uses = 65535};
        CurrentUser.Inventory[5] = {.Device = 2, .Application = application::Medical, .Uses = 9};
        EXPECT_EQ(rig.Run("var u: ref User  GetPlayer(u)  Print(FirstIndexOf(1, u), SmallestMedicalIndex(u), "
                          "FirstIndexOf(2, u))"),
                  "14-1");
    });
}

TEST(Builtins, StatisticsSystemValuesAndTheLog) {
    WithWorld([](WorldRig& rig) {
        KeyDevices = {44};
        // Three entries are counted. Twice 2000000000 is more than a signed 32-bit number holds,
        // yet a tenth of the sum comes out as 400000000, and the last statistic stops at
        // 2147483647 instead of turning negative.
        EXPECT_EQ(
            rig.Run(
                R"(CountStatisticB(12, -5)  CountStatisticB(12, 2000000000)  CountStatisticB(12, 2000000000)
                             Print(Statistic(12, 2), " ", Statistic(12, 4) / 10, " ", Statistic(12, 6), " ")
                             Print(SystemValue(19), SystemValue(20), SystemValue(67), SystemValue(74), SystemValue(97))
                             LogLine("&Ewon ", 5))"),
            "3 400000000 2147483647 4401360000");
        // The colour code &E is taken out before the line goes to the log.
        EXPECT_THAT(os::ReadFile("LOG.DAT"), testing::EndsWith("won 5\r\n"));
        EXPECT_THAT(rig.Run("ShowCodeCache()"), HasSubstr("contents...: 0, 65535, 65535, 65535\r\n"));
        OpenPictureLibrary();
        ShowPictureBoth("LRCOMBAT");
        // Drops the picture itself, so that the next output starts with the report on the caches.
        rig.Line.TakeOutput();
        const std::string caches = rig.Run("ShowPictureCache()");
        EXPECT_THAT(caches, testing::StartsWith("Ansi picture cache: (hit=0,miss=1)LRCOMBAT: " +
                                                IntToStr(PictureCacheEntry(1).Length) +
                                                ": 0: 0: 0: 0\r\nAnsi index cache: (hit="));
        // The counts are left open, but something other than a line end must follow them, so at
        // least one entry is listed.
        EXPECT_THAT(caches, testing::ContainsRegex("Ansi index cache: \\(hit=[0-9]+,miss=[0-9]+\\)[^\r]"));
    });
}

TEST(Builtins, ADrawThatFindsNoMonsterLeavesTheLastOneDrawn) {
    WithWorld([](WorldRig& rig) {
        // No monster fits the level 99, so found is FALSE. m starts at zero, and being at least 4
        // afterwards shows that it was nevertheless given a number.
        EXPECT_EQ(rig.Run("var m: word  var found = RandomMonster(99, 99, m)\n"
                          "Print(found, m >= 4, m <= SystemValue(77))"),
                  "FALSETRUETRUE");
    });
}

TEST(Builtins, NoNumberLeadsOutsideATable) {
    WithWorld([](WorldRig& rig) {
        // Passes one number to many built-ins at once, as index, level, coordinate and count.
        // Results are not looked at; what matters is that the script gets to its end.
        const std::string tryAll = R"(proc Try(n: int)
            var t: Terrain  var l: Level  var p: Pylon  var u: User  var w: long  var b: byte  var m: word  var d: Device
            var item = NewItem(n)  GetTerrain(n, t)  GetLevel(n, l)  GetPylon(n, p)  AmmoName(n)  AmmoRate(n)
            CountStatisticA(n, n)  CountStatisticC(n, n)  Statistic(n, n)  SystemValue(n)  LoadUser(n, u)  GetObject(n, item)
            TakeObject(n, item)  NextPlayer(n, n, n, n)  NextFortress(n, n, n, n)  TerrainAt(n, n, n)  GetLevelSize(n, w, w)
            SetItemBit(item, n)  ItemBit(item, n)  StoreSells(d, n)  HasLaptopFeature(u, n)  ExperienceForLevel(n)
            SquareRoot(n)  SquaredDistance(n, n, -n, -n)  Random(n)  RandomMonster(n, n, m)  LoadFighters(n, n)
            b = n  NextTerrain(b, b, b, n)  SetColor(n)
        end)";
        // The values lie at and beyond the limits of a byte, a word and a signed 32-bit number.
        // The lowest is -2147483647 because Try also negates n, and the negative of the number
        // below it would not fit. Faults may be printed on the way, so only the end of the output
        // is compared.
        EXPECT_THAT(
            rig.Run(
                R"(Try(0) Try(-1) Try(13) Try(256) Try(65536) Try(2147483647) Try(-2147483647) Print("done"))",
                tryAll),
            testing::EndsWith("done"));
    });
}

TEST(Hooks, HandOverTheirParametersAndResults) {
    WithWorld([](WorldRig& rig) {
        // SetMoveResult is declared here with an int so that 256 can be handed over. Its low byte
        // is 0, and the hook must read it as a refusal.
        rig.Load(R"(var l: word  var x: word  var y: word  var probe: bool  var kind: word  var number: word
            builtin 153 SetMoveResult(value: int)
            proc _moveok()  GetMove(l, x, y, probe)  Print(l, x, y, probe)  SetMoveResult(256) end
            proc _enter_string()  OfferEntry("a hut") end
            proc _enter_perform()  OfferEntry("nothing")  GetEnteredSquare(l, x, y)  GetEntry(kind, number)
                                   Print(l, x, y, kind, number) end
            proc _menucallback()  Print(SystemValue(SysMenuAction)) end
            proc _diags_menu()  Print("diagnostics") end
            proc _checkemwarp()  var u: ref User  GetDyingCharacter(u)  u.X = 9  Rescue(true) end)");
        EXPECT_FALSE(HookMoveOk({1, 2, 3}, true));
        EXPECT_EQ(HookEnterString({}), "a hut");
        HookEnterPerform({4, 5, 6}, entry_kind::Player, 77);
        HookMenuCallback(2500);
        CurrentUser.OptionFlags = option::Diagnostics;
        HookDiagsMenu();
        // The parts are 123TRUE from the move, 456, kind 3 and number 77 from the entry, and 2500
        // from the menu. OfferEntry adds nothing while an entry is performed, and the diagnostics
        // menu is missing because the option flag alone does not open it.
        EXPECT_EQ(rig.Line.TakeOutput(), "123TRUE4563772500");
        RemoteDiagnostics = true;
        HookDiagsMenu();
        EXPECT_EQ(rig.Line.TakeOutput(), "diagnostics");
        TUserRecord other;
        // The script works on this very record through the reference it is lent, so the new X is
        // seen here without any copying back.
        EXPECT_TRUE(HookCheckEmWarp(other));
        EXPECT_EQ(other.X, 9);

        // With no scripts loaded each hook falls back on its own answer: a move is allowed and a
        // dying character is not rescued. The missing procedure is reported to the caller.
        rig.Load("");
        EXPECT_TRUE(HookMoveOk({}));
        EXPECT_FALSE(HookCheckEmWarp(other));
        EXPECT_THAT(rig.Line.Output(), HasSubstr("KETH Fault: unable to find procedure _moveok.\r\n"));
    });
}

/// Tells whether this process held the game lock through any of the waits on it.
struct LockWatchingClock : FakeClock {
    // Looks at the lock before passing the wait on. Once it was found held the flag stays set, so
    // a single bad wait among many is enough.
    void Wait(os::Milliseconds limit, std::initializer_list<int> descriptors) override {
        heldWhileWaiting = heldWhileWaiting || GameFilesLock::IsHeld();
        FakeClock::Wait(limit, descriptors);
    }
    bool heldWhileWaiting = false;
};

TEST(Hooks, AScriptThatPausesLeavesTheGameToTheOtherNodesMeanwhile) {
    WithWorld([](WorldRig& rig) {
        rig.Load("proc _menucallback() Pause(2000) end");
        LockWatchingClock clock;
        // These two run around a wait for the caller. They are globals and are cleared again after
        // the hook.
        KeyWaitCheck = BeforeCallerWait;
        KeyWaitOver = AfterCallerWait;
        HookMenuCallback(2500);
        KeyWaitCheck = KeyWaitOver = {};
        // Shows that the pause did take place on this clock; without any wait the flag below would
        // be false for no good reason.
        EXPECT_GE(clock.Monotonic(), std::chrono::seconds(2));
        EXPECT_FALSE(clock.heldWhileWaiting);
    });
}

TEST(Hooks, ALentRecordIsOutOfReachAfterItsHook) {
    ScratchDirectory scratch;
    // Runs in a child because the fault ends the process.
    const Outcome outcome = RunInChild([] {
        WorldRig rig;
        rig.Load("var u: ref User  proc _checkemwarp() GetDyingCharacter(u) end  proc _maint() u.X = 1 end");
        // The temporary record is destroyed at the end of this statement, while the script
        // variable u still refers to it. The write in _maint must therefore be caught and not
        // reach freed memory.
        HookCheckEmWarp(*std::make_unique<TUserRecord>());
        HookMaint();
    });
    EXPECT_THAT(outcome.Errors, HasSubstr("invalid address"));
}

TEST(BundledScripts, MakeACharacterWithAnAliasOfHisOwn) {
    WithWorld([](WorldRig& rig) {
        for (const char* hook :
             {"_useinventory", "_use_laptop", "_diags_menu", "_healincombat", "_warpincombat", "_checkemwarp",
              "_moveok", "_enter_string", "_enter_perform", "_maint", "_menucallback", "_base_useitem",
              "_checkraise"}) {
            EXPECT_TRUE(FindKethProcedure(hook)) << hook;
        }
        SaveUserRecord(2, {.RealName = "SOME ONE", .Alias = "Dusty", .Level = 1});  // as WARDEN may store it
        // dusty is refused because record 2 has that alias in other letters, and "nil  user"
        // because it is the reserved name once its blanks are joined. The third try is accepted as
        // SALT RAT: outer blanks and the & go, inner blanks shrink to one, letters become
        // capitals. The w answers the question about sex.
        rig.Line.Type("\rdusty\rnil  user\r  salt   &rat \rw");
        HookMakeNew();
        EXPECT_EQ(CurrentUser.Alias, "SALT RAT");
        EXPECT_EQ(CurrentUser.Sex, sex::Female);
        EXPECT_TRUE(CurrentUser.Alive);
        EXPECT_EQ(CurrentUser.Money, SetupRecord.StartMoney);
        EXPECT_EQ(CurrentUser.HitPoints, SetupRecord.StartHitPoints);
        EXPECT_EQ(PlayerPlace(), WorldStart());
        EXPECT_NE(FindApplication(CurrentUser, application::Medical), 0);
    });
}

TEST(BundledScripts, TerrainBlocksAndAWarperRescues) {
    WithWorld([](WorldRig& rig) {
        constexpr int Water = 4, Raft = 6, EmergencyWarper = 30;
        const Place square{1, 2, 2};
        TerrainTable[250] = {.TerrainName = "Brine", .Passable = Water};
        AddTerrainOverride(square, 250);
        EXPECT_FALSE(HookMoveOk(square, true));
        EXPECT_FALSE(HookMoveOk(square));
        EXPECT_FALSE(HookMoveOk({1, 126, 1}, true));
        // Three refusals but one message: a probe, marked by true, refuses silently, and the call
        // in between is a real step.
        EXPECT_EQ(rig.Line.TakeOutput(), "Brine: you need a raft.\r\n");
        CurrentUser.Inventory[3] = {.Device = 1, .Application = Raft};
        EXPECT_TRUE(HookMoveOk(square));

        // With a single use left the first rescue spends the warper, so the second must fail.
        CurrentUser.Inventory[4] = {.Device = 1, .Application = EmergencyWarper, .Uses = 1};
        EXPECT_TRUE(HookCheckEmWarp(CurrentUser));
        EXPECT_TRUE(IsOnMap(PlayerPlace()));
        EXPECT_FALSE(HookCheckEmWarp(CurrentUser));
    });
}

struct BundledPlaces : PlayTest {
    BundledPlaces() : PlayTest(World::Bundled) { visitor.LogOnKeys = "Ada\rW"; }
};

TEST_F(BundledPlaces, TheStartIsATownAndAnotherPlayerCanBeMet) {
    Visit("Q", [] {
        EXPECT_EQ(HookEnterString(PlayerPlace()), "Cinder Well");
        // He stands on the caller's own square, which is where the entry below is performed.
        AddPlayer(2, "DUSTY", PlayerPlace());
        HookEnterPerform(PlayerPlace(), entry_kind::Player, 2);
        EXPECT_THAT(Seen(), HasSubstr("Dusty has made camp here."));
        EXPECT_EQ(MenuOtherUser, 2);
    });
}

// A built-in that pops more or less than its declaration pushes loses the address to return to.
TEST(Builtins, EachTakesTheArgumentsThatTheWorldDeclares) {
    WithWorld([](WorldRig& rig) {
        OpenMessageBase();
        int called = 0;
        for (const std::string& line : ReadLines(SourcePath("world/scripts/01-builtins.keth"))) {
            // Skips declarations with an open list of arguments, for which no call can be built
            // from the line.
            if (!line.starts_with("builtin ") || Contains(line, "...")) continue;
            // For "builtin 153 SetMoveResult(value: int)" words[1] is the number and pieces[1] is
            // "value: int". The script made from it declares value, calls SetMoveResult(value) and
            // prints the mark.
            const auto words = SplitWords(line),
                       pieces = Split(std::string_view(line).substr(0, line.find(')')), '(');
            if (StrToLong(words[1]) <= 100) continue;
            std::string variables, arguments;
            for (std::string_view parameter : Split(pieces[1], ',')) {
                parameter = TrimLeft(parameter);
                // A parameter passed by reference is declared like any other, so its own var is
                // removed before one is put in front.
                if (parameter.starts_with("var ")) parameter.remove_prefix(4);
                if (!parameter.empty()) variables += "var " + std::string(parameter) + "\n";
                arguments += (arguments.empty() ? "" : ", ") + Cut(parameter, parameter.find(':'));
            }
            rig.Line.Type("\r\r\r\r\rA\rQ\rN");  // these leave every prompt
            os::Complain(line);                  // shown only if the script halts
            const std::string call = Cut(words[2], words[2].find('(')) + "(" + arguments + ")";
            // The mark is printed only if the call came back to the right place, so it must be the
            // last output.
            EXPECT_THAT(rig.Run(variables + call + "\nPrint(\"<back>\")"), testing::EndsWith("<back>"))
                << line;
            ++called;
        }
        // Guards against a loop that quietly passes over lines, for example after a change in how
        // they are written. The number has to follow when a declaration is added or removed.
        EXPECT_EQ(called, 117);
    });
}
