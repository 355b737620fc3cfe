/*
 * Checks the daily maintenance against small worlds built for each test. Some tests call
 * RunMaintenance or one of its steps within a visit, others play whole calls, and one starts a
 * second program while a caller is on line. Steps are mostly judged by the live tables, whole runs
 * by the records, news, report and log they leave on the disk. The helpers keep a record and its
 * entry in the live tables in step, because the maintenance works with both. Several tests pair a
 * case that must change with a close one that must not, to pin down a limit.
 */
#include "play/maintenance/maintenance.h"

#include <random>

#include "common/exit_chain.h"
#include "door/input.h"
#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_log.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/npc_fortresses.h"
#include "gamedata/objects.h"
#include "play/maintenance/steps.h"
#include "play/walk/map_walk.h"
#include "storage/registry.h"
#include "storage/text_file.h"
#include "tests/play_support/play_test.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// On level 1, where no rent is charged, so that players who stand here keep rent out of their
// sums.
constexpr Place Home{1, 5, 5};

// AddPlayer hands back a copy, so the changed record has to be saved again. The position entry is
// refreshed as well, since a change may move or kill the player and the map goes by that table.
void ChangePlayer(int number, const std::function<void(TUserRecord&)>& change) {
    TUserRecord user = AddPlayer(number, "PLAYER " + IntToStr(number), Home);
    change(user);
    SaveUserRecord(number, user);
    UpdatePositionEntry(number, user);
}

// The bits go to Var3 and choose what the device does. For a device that makes or restocks goods,
// var2 names their kind.
TItem SpecialDevice(std::initializer_list<int> bits, int var2 = 0) {
    TItem device{
        .Device = application::FortressSpecial, .Var2 = var2, .Application = application::FortressSpecial};
    for (const int bit : bits) device.Var3.Set(bit);
    return device;
}

TItem WithRadius(TItem device, BitGroup group, int radius) {
    // The group holds the radius plus one, so a radius of 2 is stored as 3, and a group of clear
    // bits differs from a radius of 0.
    SetBitGroup(device, group, radius + 1);
    return device;
}

/// An object whose definition has the given cost and ten uses when it is new.
TItem Goods(int kind, int uses, int cost = 0) {
    // Changes the definition for the whole kind, not just for this object: objects of that kind
    // made earlier follow the latest cost too.
    DefinitionTable[kind].MaxUse = 10;
    DefinitionTable[kind].Cost = cost;
    return {.Device = kind, .Application = kind, .Uses = uses};
}

/// Lets the monster stand for the character record from the next CheckLinkedMonsterUsers on. Within a visit.
TMonsterData LinkMonster(int monster, int user) {
    TMonsterData data = ReadMonsterData(monster);
    data.IsReal = user;
    // The flags are set in the index in memory and in the data alike, so that both tell the same
    // story. Monsters count from 1, the index from 0.
    data.MonsterFlags = MonsterIndex[monster - 1].MonsterFlags =
        monster_flag::IsReal | monster_flag::Resurrect;
    // Writes the entry back at its own offset, so that the next read of this monster from the file
    // finds the link.
    os::File::Open("GAME.DEF", os::File::Access::ReadWrite).Write(data.DataOffset, BytesOf(data));
    return data;
}

using Maintenance = PlayTest;

}  // namespace

TEST_F(Maintenance, PaysInterestRentWagesAndTheTaxShare) {
    Visit([] {
        SetupRecord.NormalAcctMax = 1000;
        SetupRecord.AccountLimitC = 110;
        // Leaves the caller himself out of the sharing, so that the pool is split between players
        // 2 and 3 only.
        CurrentUser.OptionFlags = option::NoTaxShare;
        SaveUserRecord(1, CurrentUser);
        ChangePlayer(2, [](TUserRecord& user) {
            user.BankAccount = 990;
            // The lowest 32-bit value must come through unchanged, where careless interest on it
            // would overflow.
            user.GameAccount = INT32_MIN;
            user.Loan = 100;
        });
        ChangePlayer(3, [](TUserRecord& user) {
            MoveTo(user, {2, 1, 1});
            // On level 2 the rent is 10 % of experience, here 50, which shows up below as an
            // accumulated rent of -50.
            user.Experience = 500;
            user.ObjectsDestroyed = MaxLong;
            user.DebtCollectorVisits = 1;
        });
        GameRecord.TaxCollected = 942;
        LiveWorld.SaveAll();  // as the sales that collected it were
        RunMaintenance();
        EXPECT_THAT(Seen(), AllOf(HasSubstr("[498]"), Not(HasSubstr("[936]"))));
    });
    // 990 at 7 % passes the cap by 59, so the pool is 1001, and half of it rounds to 500.
    const TUserRecord saver = StoredUser(2), janitor = StoredUser(3);
    // Interest is 69, of which 10 fit under the cap of 1000 and 59 go to the tax. The share of 500
    // is paid on top of the cap.
    EXPECT_EQ(saver.BankAccount, 1000 + 500);
    EXPECT_EQ(saver.GameAccount, INT32_MIN);
    EXPECT_EQ(saver.Loan, 110);
    // The wage is 5 for each object destroyed. The LL keeps this product in 64 bits, as the
    // account itself must.
    EXPECT_EQ(janitor.BankAccount, 5LL * MaxLong + 500);
    EXPECT_EQ(janitor.AccumulatedRent, -50);
    EXPECT_EQ(janitor.DebtCollectorVisits, 2);
    // The pool has to be emptied once it is shared out, or the next day would pay it again.
    EXPECT_EQ(StoredWorld().GameRecord.TaxCollected, 0);
    EXPECT_THAT(FileText("PNEWS.2"),
                AllOf(HasSubstr("[2805]69[2808][2801]59[2809]"), HasSubstr("[2833]500[2834][2832](")));
    EXPECT_THAT(FileText("MREPORT.TXT"), HasSubstr("[2371]1001[2372][2371]500[2373][2374]2[2375]"));
    EXPECT_THAT(FileText("LOG.DAT"), HasSubstr("[741]59[743]"));
}

// Another node's maintenance reads his record on the disk: the level he stands on must be there, not the one
// of his last save.
TEST_F(Maintenance, ChargesACallerOnLineTheRentOfWhereHeStands) {
    Visit([] {
        MoveTo(CurrentUser, {2, 1, 1});  // the wilds ask 10 % of his experience
        // When this visit ends, the disk has him on level 2 with 1000 experience, which would cost
        // him a rent of 100.
        CurrentUser.Experience = 1000;
    });
    VisitUntilHalt("", [] {
        // Moves him in memory only. The walk has to bring the new place to the disk before its
        // prompt, where the second program starts.
        MoveTo(CurrentUser, Home);
        Line().Then([] { EXPECT_EQ(RunProgram("GAME", {"/M", "/NOAUTOMAINT"}).ExitCode, 0); });
        WalkWorldMap();
    });
    EXPECT_EQ(StoredUser().AccumulatedRent, 0);
}

TEST_F(Maintenance, FiftyDaysKillAndRemoveOnlyWhoStaysAway) {
    Visit([] {
        ChangePlayer(2, [](TUserRecord& user) {
            user.BankAccount = 1000;
            user.Team = 1;
        });
        TeamTable[1] = {.Members = {{2}}, .MemberCount = 1};
        // Stays away just as long as player 2, but may not be deleted, and so shows that the flag
        // also keeps him alive.
        ChangePlayer(3, [](TUserRecord& user) { user.OptionFlags = option::NeverDeleted; });
        TFortressRecord& fortress = AddFortress(1, 1, {1, 20, 20});
        fortress.Storage[1] = {.Device = 1, .Var1 = 30, .Application = application::FortressGenerator};
        PutFile("2.NTS", "C-2,001,001: his note\r\n");
        SetRegistryValue(KeyMacroSection(2), "MACRO_1", "his");
        AddFortress(2, 2, {1, 30, 30});
        TItem trap = NewItem(application::Trap);
        // Var2 of a trap is the number of the player who laid it.
        trap.Var2 = 2;
        CreateObjectAt(trap, {1, 31, 31});
    });
    // Without switches, the first call of a day runs the maintenance by itself.
    visitor.Switches = {};
    // Each day adds 7 % to the rounded sum of the day before: 1000, 1070, then 1144.9 as 1145,
    // then 1225.15 as 1225.
    constexpr int BankByDay[] = {1070, 1145, 1225};
    for (int day = 1; day <= 50; ++day) {
        // Day 1 is the 2nd of April, day 29 the 30th, day 30 the 1st of May and day 50 the 21st,
        // so the date grows by one day each time, across the end of the month.
        visitor.Date = {.Year = 2026, .Month = 4 + day / 30, .Day = 1 + day % 30, .Hour = 8};
        ASSERT_THAT(Play(""), HasSubstr("[494]")) << day;
        const TUserRecord absent = StoredUser(2);
        // He is alive through day 32 and dead from day 33 on, and the position table must agree on
        // the same day. His record is freed on day 46.
        EXPECT_EQ(absent.Alive, day < 33) << day;
        EXPECT_EQ(StoredWorld().Positions[2].Alive, day < 33) << day;
        EXPECT_EQ(absent.IsFree(), day >= 46) << day;
        if (day <= 3) {
            EXPECT_EQ(absent.BankAccount, BankByDay[day - 1]);
            EXPECT_THAT(Play(""), Not(HasSubstr("[494]"))) << "the second call of day " << day;
        }
    }
    EXPECT_TRUE(StoredUser(1).Alive);
    // One for each day, although the first three days had two calls. The energy below, 50 times
    // 30, shows the same for the generator.
    EXPECT_EQ(StoredUser(1).AgeDays, 50);
    EXPECT_TRUE(StoredUser(3).Alive);
    EXPECT_EQ(StoredWorld().Fortresses[1].EnergyStock, 50 * 30);
    EXPECT_EQ(StoredWorld().Teams[1].MemberCount, 0);
    // What was his by his number went with him, and is nobody's now.
    for (const char* file : {"PNEWS.2", "2.NTS"}) EXPECT_FALSE(os::FileExists(file)) << file;
    EXPECT_EQ(StoredWorld().Fortresses[1].Owner, 1);
    EXPECT_EQ(StoredWorld().Fortresses[2].Owner, 0);
    // The trap itself stays on the map, but its owner number is cleared, so that a later player
    // who gets number 2 does not inherit it.
    const auto traps = std::ranges::count_if(StoredWorld().Objects.Table, [](const TItem& object) {
        return object.Is(application::Trap) && object.Var2 == 0;
    });
    EXPECT_EQ(traps, 1);
    EXPECT_TRUE(os::FileExists("PNEWS.1"));
    InitRegistryCache();
    EXPECT_FALSE(GetRegistryValue(KeyMacroSection(2), "MACRO_1"));
}

TEST_F(Maintenance, NeitherKillsNorRemovesNorAgesNorPlacesOneWhomANodeHolds) {
    Visit([] {
        // With a limit of 0, five days away are enough to be killed, so only the hold on his
        // record can save player 3.
        SetupRecord.DaysAwayDeathLimit = 0;
        ChangePlayer(2, [](TUserRecord& user) {
            user.Alive = false;
            user.DaysAway = 60;
        });
        ChangePlayer(3, [](TUserRecord& user) { user.DaysAway = 5; });
        // The same as player 3 but held by nobody. He dies and goes from 5 to 6 days away, which
        // proves that the maintenance did reach these records.
        ChangePlayer(4, [](TUserRecord& user) { user.DaysAway = 5; });
        PlayerPositionTable[3] = {.Alive = true};  // on line, he stands nowhere
        // The locks last as long as this array, so it has to outlive RunMaintenance.
        const std::optional<os::Lock> held[] = {UserFile::TryHoldRecord(2), UserFile::TryHoldRecord(3)};
        RunMaintenance();
        EXPECT_EQ(PlaceOf(PlayerPositionTable[3]), (Place{0, 0, 0})) << "put on the map while he plays";
        EXPECT_FALSE(LoadUserRecord(2).IsFree());
        EXPECT_EQ(LoadUserRecord(2).DaysAway, 60);
        EXPECT_TRUE(LoadUserRecord(3).Alive);
        EXPECT_EQ(LoadUserRecord(3).DaysAway, 5);
        EXPECT_EQ(LoadUserRecord(3).AgeDays, 1);
        EXPECT_FALSE(LoadUserRecord(4).Alive);
        EXPECT_EQ(LoadUserRecord(4).DaysAway, 6);
    });
}

TEST_F(Maintenance, WornObjectsRotAndCullingSparesMinesAndStoredGoods) {
    Visit([] {
        // Of ten uses, 2 are few enough for the object to rot and 3 are not, which places the
        // limit between them.
        const int worn = CreateObjectAt(Goods(application::Medical, 2), InsideFortress(1));
        const int kept = CreateObjectAt(Goods(application::Medical, 3), InsideFortress(1));
        WearCheck();
        EXPECT_FALSE(ObjectExists(worn));
        EXPECT_TRUE(ObjectExists(kept));

        // With the medical object that was kept, this makes 499 objects, which the cull leaves
        // alone. The trap added afterwards is the 500th and sets it off.
        for (int i = 0; i < 249; ++i) {
            CreateObjectAt(Goods(application::Trap, 1), {1, 1, 1});
            CreateObjectAt(Goods(application::CloseWeapon, 1), {1, 2, 2});
        }
        CullGroundObjects();
        EXPECT_EQ(ObjectsAt({1, 2, 2}).size(), 249u);
        CreateObjectAt(Goods(application::Trap, 1), {1, 1, 1});
        CullGroundObjects();
        // How many go is left to chance, but at least one weapon goes and at most 100. The traps
        // and the object inside the fortress are never among them.
        EXPECT_THAT(ObjectsAt({1, 2, 2}).size(), AllOf(testing::Lt(249u), testing::Ge(149u)));
        EXPECT_EQ(ObjectsAt({1, 1, 1}).size(), 250u);
        EXPECT_TRUE(ObjectExists(kept));
    });
}

TEST_F(Maintenance, ACollectorSellsOrRecyclesAndMindsForeignMines) {
    Visit([] {
        TFortressRecord& fortress = AddFortress(1, 1, {1, 20, 20});
        fortress.Storage[1] = WithRadius(SpecialDevice({}), special_group::CollectRadius, 2);
        TItem mine = Goods(application::Trap, 1);
        mine.Var2 = 9;
        CreateObjectAt(mine, {1, 21, 20});
        const int besideMine = CreateObjectAt(Goods(application::CloseWeapon, 0, 1000), {1, 21, 20});
        // Two squares across and one down is beyond a radius of 2, while two straight across, as
        // for the next weapon, is still within it. The reach is therefore not a square.
        const int tooFar = CreateObjectAt(Goods(application::CloseWeapon, 0, 1000), {1, 22, 21});
        CreateObjectAt(Goods(application::CloseWeapon, 0, 1000), {1, 22, 20});
        CreateObjectAt(Goods(application::Medical, 10), {1, 20, 20});
        FortressUpkeep();
        EXPECT_EQ(fortress.Treasury, 0);

        // The collector alone brought in no money. With this second device, the weapon that cost
        // 1000 yields 350 and the medical object of ten uses adds 8 to the stock.
        fortress.Storage[2] = SpecialDevice({special_bit::Recycles});
        FortressUpkeep();
        EXPECT_EQ(fortress.Treasury, 350);
        EXPECT_EQ(fortress.MedicalStock, 8);
        EXPECT_TRUE(ObjectExists(besideMine) && ObjectExists(tooFar));
    });
    EXPECT_THAT(FileText("PNEWS.1"),
                AllOf(HasSubstr("[2821]1,21,20[2724]"), HasSubstr("[2723]       [2819]350[2820]")));
}

TEST_F(Maintenance, FortressDevicesReplicateRestockLayMinesAndMove) {
    Visit([] {
        // Lets every terrain take mines and fortresses, so that the outcome does not hang on the
        // map around the fortress.
        for (TTerrainDef& terrain : TerrainTable)
            terrain.TerrainFlags |= terrain_flag::MineSite | terrain_flag::FortressSite;
        WorldData.Levels[1].OriginX = WorldData.Levels[1].OriginY = 100;
        // Called only to set the cost of food to 77, the price that the restocked shop must ask.
        // The object is not used.
        Goods(application::Food, 0, 77);
        TFortressRecord& fortress = AddFortress(1, 1, {1, 20, 20});
        fortress.Storage[1] = SpecialDevice({special_bit::Replicates}, application::Trap);
        fortress.Storage[2] = WithRadius(SpecialDevice({}), special_group::SpreadRadius, 1);
        fortress.Storage[3] = SpecialDevice({special_bit::RestockShop + 1}, application::Food);
        fortress.Treasury = SetupRecord.FortressFigureA + 1;
        for (int day = 1; day <= 3; ++day) FortressUpkeep();
        // Nothing is left inside because the traps that one device makes are laid outside by the
        // other.
        EXPECT_EQ(CountStoredObjects(1), 0);
        EXPECT_EQ(ObjectTable[3].MapLevel, 1);
        EXPECT_EQ(ObjectTable[3].Var2, 65535);
        EXPECT_THAT(fortress.ShopPrices.Elements, testing::ElementsAre(0, 0, 77, 77, 0, 0, 0, 0));
        EXPECT_EQ(fortress.Treasury, SetupRecord.FortressFigureA);

        TFortressRecord& walker = AddFortress(2, 1, {2, 3, 3});
        walker.Storage[1] = SpecialDevice({special_bit::Relocates});
        FortressUpkeep();
        // It started on level 2, so standing on level 1 proves the move.
        EXPECT_EQ(walker.MapLevel, 1);
    });
}

TEST_F(Maintenance, PostsABulletinOnceAndRetractsIt) {
    Visit([] {
        const std::string header = "A SENDER WHOSE NAME IS LONGER THAN ITS FIELD\nALL\nRules\n";
        // The file is put down afresh each day because reading a bulletin uses it up. The same
        // text on the second day must not post a second message.
        for (int day = 1; day <= 2; ++day) {
            PutFile("ZARMSG3", header + "Be kind.\n");
            SystemBulletins();
        }
        ASSERT_EQ(Messages().MessageCount(), 1);
        EXPECT_EQ(Messages().ReadMessage(1).Lines[0], "Be kind.");
        // A header without a body takes the bulletin back. The file has another name than the one
        // that posted it, so the match is made on the header.
        PutFile("ZARMSG2", header);
        SystemBulletins();
        EXPECT_TRUE(Messages().ReadMessageIndex(1).IsDeleted());
        EXPECT_THAT(os::FindFiles("ZARMSG"), testing::IsEmpty());
    });
}

TEST_F(Maintenance, ALinkedMonsterGetsItsCharacterBack) {
    Visit([] {
        constexpr int User = 200;
        const TMonsterData data = LinkMonster(4, User);
        CheckLinkedMonsterUsers();
        TUserRecord user = LoadUserRecord(User);
        EXPECT_EQ(user.Alias, data.Name);
        EXPECT_EQ(user.OptionFlags, 0x1C);

        // The first pass made the character. Now he is dead, and the second pass must revive him
        // in the record and in the position table, yet leave who killed him as it was.
        user.Alive = false;
        user.KilledByPlayer = 7;
        SaveUserRecord(User, user);
        CheckLinkedMonsterUsers();
        EXPECT_TRUE(LoadUserRecord(User).Alive && PlayerPositionTable[User].Alive);
        EXPECT_EQ(LoadUserRecord(User).KilledByPlayer, 7);
    });
}

TEST_F(Maintenance, KeepsNoNewsForTheWorldsFortressesNorForALinkedMonster) {
    Visit([] {
        LinkMonster(4, 200);
        CheckLinkedMonsterUsers();
        // Both owners get the same generator. The news of player 1 shows that there was something
        // to tell, so the missing files of the others are no accident.
        for (const int owner : {1, NpcOwner}) {
            TFortressRecord& fortress = AddFortress(owner == 1 ? 1 : 2, owner, {1, 20, owner == 1 ? 20 : 40});
            fortress.Storage[1] = {.Device = 1, .Var1 = 30, .Application = application::FortressGenerator};
        }
        RunMaintenance();
        RunMaintenance();
    });
    EXPECT_THAT(FileText("PNEWS.1"), AllOf(HasSubstr("[2810]"), HasSubstr("[2811]")));
    EXPECT_FALSE(os::FileExists("PNEWS.255"));
    EXPECT_FALSE(os::FileExists("PNEWS.200"));
}

TEST_F(Maintenance, KeepsTheLastHundredLinesOfTheLog) {
    Visit([] {
        for (int line = 1; line <= 130; ++line) LogLine("line ", line, Repeat('.', 90));
        RunMaintenance();
    });
    const std::vector<std::string> lines = ReadLines("LOG.DAT");
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines[0], PadRight("line 32", 85, '.'));
}

TEST_F(Maintenance, RunsOnNoFortressesOfOtherBytes) {
    Visit([] { AddFortress(1, 2, Home); });
    std::mt19937 random(45);
    // The noise has exactly the size of the table, so a check of the file size would not notice
    // it. The fixed seed gives the same bytes in every run.
    std::string noise(sizeof(TFortressTable), 0);
    for (char& byte : noise) byte = static_cast<char>(random());
    PutFile("BASES.DAT", noise);
    std::map<std::string, std::string> files;
    for (const std::string& name : os::FindFiles("")) files[name] = FileText(name);
    visitor.Switches = {"/NOAUTOMAINT", "/M"};
    Play("", [] {
        // The run ends through the exit chain and never comes back from Play's normal path, so the
        // message is read from the screen on the way out.
        AtExit([] { EXPECT_THAT(ScreenText(), HasSubstr("Error - BASES.DAT has been corrupted!")); });
    });
    EXPECT_EQ(outcome.ExitCode, ExitFailure);
    // Not even the news of owners whose numbers came out of the noise.
    for (const std::string& name : os::FindFiles("")) EXPECT_TRUE(files.contains(name)) << name;
    for (const auto& [name, content] : files) EXPECT_TRUE(FileText(name) == content) << name;
}
