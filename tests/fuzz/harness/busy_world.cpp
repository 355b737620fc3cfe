/*
 * Lays out a world in which nearly everything a caller can meet already exists, and plays calls on
 * it that are steered by the bytes of an input. LayOutBusyWorld copies the files, connects a fake
 * clock and line, starts the game and only then fills the tables, because the random items and
 * places are drawn from the loaded definitions. PlayCall spends the first bytes of its input on
 * the circumstances and hands the remainder to the line as keys. It then either runs the whole
 * game or starts it and drops the caller at a random place or menu. RandomCall builds inputs in
 * the same layout for the seeds.
 */
#include "tests/fuzz/harness/busy_world.h"

#include <array>
#include <map>

#include "common/experience.h"
#include "common/random.h"
#include "engine/run_game.h"
#include "gamedata/data_set.h"
#include "gamedata/game_log.h"
#include "gamedata/items.h"
#include "gamedata/level_maps.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "play/menu/menu.h"
#include "play/walk/log_on.h"
#include "play/walk/map_walk.h"
#include "storage/maintenance_date.h"
#include "storage/registry.h"
#include "tests/fuzz/harness/damage.h"
#include "tests/play_support/play_test.h"
#include "tests/support/fake_clock.h"
#include "tests/support/paths.h"

namespace {

// The name at index 0 belongs to user 1 and is the usual caller. PlayCall logs on with it.
const std::string Names[BusyPlayers] = {"ADA LOVELACE", "BO", "CY", "DEE", "ED", "FLO"};
// The sums range from nothing to far beyond what 32 bits can hold, to reach the overflow checks of
// prices, loans and transfers.
constexpr std::int64_t Fortunes[] = {0, 40, 5'000, 300'000, 90'000'000, MaxLong, 900'000'000'000};

// The list must not be empty. With a temporary list the reference dies at the end of the full
// expression, so the value has to be copied at once.
const auto& Any(const auto& choices) { return choices[Random(std::size(choices))]; }

/// Every application is as likely as any other. With none given, any will do.
TItem AnyItem(int application = 0) {
    // Built once, at the first call, so the device definitions must be loaded by then. Entries
    // whose Num is not their own index are passed over.
    static auto devicesByApplication = [] {
        std::map<int, std::vector<int>> lists;
        for (int device = 1; device <= MaxDevice; ++device) {
            if (DefinitionTable[device].Num == device)
                lists[DefinitionTable[device].Application].push_back(device);
        }
        return lists;
    }();
    if (application == 0 && !devicesByApplication.empty())
        application = std::next(devicesByApplication.begin(), Random(devicesByApplication.size()))->first;
    // The lookup adds an empty list for an application without devices, and such a list yields an
    // empty item.
    const std::vector<int>& devices = devicesByApplication[application];
    return devices.empty() ? TItem{} : NewItem(Any(devices));
}

/// Half of the time a square with something to enter.
Place AnySquare() {
    // Each new draw is no higher than the level before it. A draw of 5 on an undefined level goes
    // on with 1 to 5, and level 1 ends the search without a test.
    int level = 1 + Random(LevelCount);
    while (level > 1 && !IsDefinedLevel(level)) level = 1 + Random(level);
    const bool entrance = Chance(50);
    Place place;
    // A level may have no square of the wanted kind. After 5000 tries the last one drawn is taken
    // as it is.
    for (int tries = 0; tries < 5000; ++tries) {
        place = {level, 1 + Random(LevelWidth(level)), 1 + Random(LevelHeight(level))};
        if (entrance ? TerrainDefAt(place).EnterCode != 0 : TerrainDefAt(place).Passable == 0) break;
    }
    return place;
}

void Outfit(TUserRecord& user) {
    using namespace application;
    user.Level = 1 + Random(30);
    // Half of the characters get the experience of their own level, the others that of the next:
    // at level 7 it is enough for 7 or for 8, so a promotion may be waiting.
    user.Experience = ExperienceForLevel(SetupRecord, user.Level + Random(2));
    user.MaxHitPoints = Any(std::array{20, 300, 5000, 65535});
    user.HitPoints = 1 + Random(user.MaxHitPoints);
    for (Word* attribute : {&user.Strength, &user.Dexterity, &user.Agility}) *attribute = 10 + Random(200);
    user.Money = Any(Fortunes);
    user.BankAccount = Any(Fortunes);
    user.Loan = Chance(20) ? 5000 : 0;
    user.AccumulatedRent = Chance(20) ? -700 : 0;
    user.QuestFlags = Chance(50) ? Random(MaxLong) : 0;
    user.DeliveryMissionTaken = Chance(20);
    // The limit is twice the Diagnostics flag, so that this flag and the ones below it can be set
    // in any combination.
    user.OptionFlags = Random(2 * option::Diagnostics);
    user.MapView = Random(3);
    user.ColouredMap = Chance(50);
    user.ExpertMode = Chance(30);
    user.CombatMode = Chance(85) ? combat_mode::Statistical : 1 + Random(3);
    // Drawn once for the whole inventory: some bags are nearly empty, and at 100 no slot is left
    // free, which brings out the refusals for want of room.
    const int fullness = Any(std::array{30, 80, 100});
    for (TItem& item : user.Inventory) item = Chance(fullness) ? AnyItem() : TItem{};
    int slot = 0;
    // Slots count from 1, and the order of this list decides which item lands where. The ranged
    // weapon appears twice because it has two slots, and the laptop must come out at
    // equipment::Laptop, which is read next.
    for (const int worn : {CloseWeapon, RangedWeapon, RangedWeapon, Armour, MedicalLining, Laptop})
        user.Equipment[++slot] = Chance(85) ? AnyItem(worn) : TItem{};
    if (TItem& laptop = user.Equipment[equipment::Laptop]; !laptop.empty() && Chance(70)) {
        // Every program is one bit, and each is switched on by itself, so the laptops differ in
        // what they can do.
        for (int program = 0; program < 32; ++program) SetBitGroup(laptop, {program, 1}, Chance(80));
    }
}

void AddBusyFortress(int number, Place place) {
    using namespace application;
    TFortressRecord& fortress = AddFortress(number, number, place);
    int slot = 0;
    // Storage also counts from 1: generator, shield, defence and gun, then four slots for
    // specials. AnyItem may return an empty item if the definitions have no such device.
    for (const int device : {FortressGenerator, FortressShield, FortressDefence, FortressGun, FortressSpecial,
                             FortressSpecial, FortressSpecial, FortressSpecial})
        fortress.Storage[++slot] = AnyItem(device);
    for (slot = 1; slot <= 5; ++slot) {
        fortress.ShopItems[slot] = AnyItem();
        fortress.ShopPrices[slot] = Random(3000);
    }
    for (int line = 1; line <= ProductionLineCount; ++line) {
        fortress.LinePool[line] = fortress.LineBudget[line] = Random(900);
        fortress.LineRate[line] = Random(50);
    }
    fortress.Treasury = Any(Fortunes);
    fortress.EnergyStock = fortress.MedicalStock = 4000;
    fortress.EnergyForSale = fortress.MedicalForSale = 900;
    // Fortress 1 sells at a unit price of 0 and fortress 6 at 5, so the free case is covered too.
    fortress.EnergyUnitPrice = fortress.MedicalUnitPrice = number - 1;
    fortress.Toll = fortress.TeleportPrice = 100 * Random(3);
    fortress.UnionListing = true;
    fortress.FortressFlags = fortress_flag::HolostoreListing;
}

/// The players stand close together, each beside his fortress. The first four make two teams.
void Populate() {
    const Place start = WorldStart();
    for (int number = 1; number <= BusyPlayers; ++number) {
        const std::string& name = Names[number - 1];
        TUserRecord user = AddPlayer(number, name, {start.Level, start.X + number, start.Y + 2});
        Outfit(user);
        // Numbers 1 and 2 give team 1, numbers 3 and 4 give team 2, and 5 and 6 stay without one.
        // The member lists in TeamTable below must agree with this.
        user.Team = number <= 4 ? (number + 1) / 2 : 0;
        SaveUserRecord(number, user);
        SaveClone(number, {name, name, 40, 20, 20, 20, 2, 100, number % 2 == 1});
        AddBusyFortress(number, {start.Level, start.X + number, start.Y + 3});
    }
    TeamTable[1] = {{{1, 2}}, 2, "RED", "SESAME"};
    TeamTable[2] = {{{3, 4}}, 2, "BLUE", "SESAME"};
    for (int count = 0; count < BusyObjects; ++count) {
        // The squares run over six columns and five rows from the start, which covers players and
        // fortresses alike. The other objects lie inside the fortresses.
        const Place near{start.Level, start.X + Random(BusyPlayers), start.Y + Random(5)};
        CreateObjectAt(AnyItem(), Chance(60) ? near : InsideFortress(1 + Random(BusyPlayers)));
    }
    for (int letter = 0; letter < BusyLetters; ++letter) {
        // The letters go to the first two players in turn. The flag value is 0 for the first four
        // and 1 for the last two.
        Messages().AppendMessage(
            {{.From = Any(Names), .To = Names[letter % 2], .Subject = "Salt", .MessageFlags = letter / 4},
             {"The wind is up.", "&CCome home."}});
    }
    // Every second slot stays empty, so the set is begun but not complete.
    for (int part = 1; part < PuritronPartCount; part += 2)
        GameRecord.PuritronSlots[part] = {true, Any(Names)};
    SetRegistryValue("USER1", "MACRO_1", "8G|");
    LogEntry("A long time passes.");
    // A call on the same day then finds no maintenance due, while one that PlayCall moves 1 or 20
    // days ahead does.
    GameRecord.MaintenanceStamp = PackDateTime(os::Now());
}

std::vector<int> DefinedMenus() {
    // The 0 at the front keeps the list from being empty, so the remainder taken in
    // PlayFromAnywhere has a divisor.
    std::vector<int> menus{0};
    for (int number = 1; number <= WorldData.MenuCount; ++number) {
        if (GameDef().ReadMenu(WorldData, number).PromptText.First != 0) menus.push_back(number);
    }
    return menus;
}

/// Where a long game would take too many keys to get to.
void PlayFromAnywhere(int menu) {
    // The log-on has to come first, because what follows replaces parts of the CurrentUser that it
    // sets up.
    LogOn();
    Outfit(CurrentUser);
    MoveTo(CurrentUser, Chance(60) ? AnySquare() : PlaceOf(FortressTable[1 + Random(BusyPlayers)]));
    if (menu != 0) {
        // Fortress 1 comes up in 7 of 12 cases: half directly, and one in six of the other half.
        // The other user is drawn from 2 to 6 and so is never the usual caller.
        CurrentFortress = Chance(50) ? 1 : 1 + Random(BusyPlayers);
        MenuOtherUser = 2 + Random(BusyPlayers - 1);
        const std::vector<int> menus = DefinedMenus();
        // The same menu is opened up to five times, so that keys left over after an early exit are
        // still put to use in it.
        for (int round = 0; round < 5 && CurrentUser.Alive; ++round) RunMenu(menus[menu % menus.size()]);
    }
    while (CurrentUser.Alive && CurrentUser.MapLevel != InFortress && Chance(90)) WalkWorldMap();
}

}  // namespace

void CopyBundledWorld() {
    CopyFolder(BuildPath("world"));
    for (const std::string& file : os::MatchFiles("*.RES")) os::EraseFile(file);
    // The bundled settings must not steer the runs, which begin without a control file.
    os::EraseFile("GAME.CTL");
    PutDropFile({});
}

void LayOutBusyWorld() {
    CopyBundledWorld();
    // The clock and the line must be in place before the start, which already uses them.
    Connect("");
    StartGame({});
    Populate();
}

// The drop file counts as live because PlayCall writes it anew for every call.
bool IsLiveFile(std::string_view name) { return name.ends_with(".DAT") || name == "DORINFO1.DEF"; }

void Connect(std::string_view keys, int daysLater) {
    os::DateTime date = Visitor().Date;
    date.Day += daysLater;
    // Never destroyed: the exit chain still uses both.
    new FakeClock(date);
    (new FakeLine(keys))->Echo = ShowOutput;
}

void PlayCall(Input input) {
    enum { Ansi = 1, NewCaller = 2, Diagnostics = 4 };
    // The order of these reads is the layout of an input: one byte each for flags, beginning, menu
    // and days, then four for the seed, 8 in all as in CircumstanceSize. Adding a read means
    // changing that constant, or RandomCall would supply too few bytes.
    const unsigned flags = input.Number(), beginning = input.Number() % 8, menu = input.Number();
    const int daysLater = input.OneOf(std::array{0, 0, 0, 1, 20});
    const unsigned seed = input.Number(4);

    // A newcomer is possible only with beginning 0, which plays the whole game. The other ways in
    // count on a character who already exists.
    PutDropFile(
        {.Name = flags & NewCaller && beginning == 0 ? "NEW COMER" : Names[0], .Ansi = (flags & Ansi) != 0});
    Connect(input.Rest(), daysLater);
    // The first argument is a count, so the list holds the switch once or not at all.
    const std::vector<std::string> switches(flags & Diagnostics ? 1 : 0, "/REMOTEDIAGS");
    // Of eight beginnings, 0 and 1 run the game from its start, 2 to 4 begin somewhere on the maps
    // and 5 to 7 in a menu.
    if (beginning <= 1) return RunGame(switches);
    StartGame(switches);
    // Seeded after the start, so that the place, outfit and course of the call follow from the
    // input and can be repeated.
    SeedRandom(seed);
    PlayFromAnywhere(beginning <= 4 ? 0 : menu);
}

std::vector<std::string> CallerWords() {
    // Words that stand here several times are drawn more often by RandomCall: consent and the
    // Enter key keep a call going. The long numbers try the limits of 16 and 32 bits.
    std::vector<std::string> words{"Y",       "Y",      "Y",      "N",       "\r",           "\r",
                                   "Q\r",     "?\r",    "G",      "ALL\r",   "SESAME\r",     "BO\r",
                                   "CY\r",    "RED\r",  "BLUE\r", "/S\r",    "\b",           "\x1B",
                                   "0\r",     "-1\r",   "100\r",  "65536\r", "2147483647\r", "99999999999\r",
                                   "HELLO\r", "NAME\r", "JOB\r",  "BYE\r",   "&C|\r",        "8888",
                                   "6666",    "2222",   "4444"};
    // Q and Y are missing from the single keys. Both are in the list above, Q with an Enter behind
    // it.
    for (const char key : std::string_view("ABCDEFGHIJKLMNOPRSTUVWXZ123456789?~ \x01"))
        words.push_back({key});
    for (const int number : {1, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8, 10, 12, 18, 19})
        words.push_back(IntToStr(number) + '\r');
    return words;
}

std::string RandomCall(int words) {
    static const std::vector<std::string> Words = CallerWords();
    // The random head fills exactly the bytes that PlayCall reads before the keys.
    std::string call = RandomBytes(CircumstanceSize);
    while (words-- > 0) call += Any(Words);
    return call;
}
