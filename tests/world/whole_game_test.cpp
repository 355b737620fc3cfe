// One caller plays the bundled world from his first visit to the end of the game. He goes where its people
// send him and presses the codes that they tell him. He lives on what the world pays, from a new character to
// the vote.
#include <gmock/gmock.h>

#include <fstream>
#include <iostream>
#include <span>

#include "common/exit_chain.h"
#include "gamedata/data_set.h"
#include "gamedata/economy.h"
#include "gamedata/items.h"
#include "tests/play_support/play_test.h"
#include "tests/world/drifter.h"

namespace {

constexpr Place CinderWell{1, 32, 88}, CinderGate{1, 35, 85};
constexpr Place Brinegate{1, 76, 100}, BrineGate{1, 73, 97};
constexpr Place Highspire{1, 94, 30}, SpireGate{1, 91, 34};
constexpr Place ForestGate{1, 25, 52};

/// Where the Deacon and Old Blackdamp fall to a Vault Pick and Watch Mail.
constexpr int UndervaultLevel = 14;

/// Goes into whatever is there.
Drifter& Enter(Drifter& ada, Place place) { return ada.WalkTo(place).Type("G"); }

/// From the menu that offers the store, and back to it.
void Buy(Drifter& ada, std::string_view door, int store, std::string_view name) {
    ada.Type(door).Type([=] {
        int number = 0;
        for (int device = 1; device <= FindObjectByName(name); ++device)
            number += Definition(device).Stores.Has(store);
        return "B" + IntToStr(number) + "\rY\r\rQ";
    });
    ada.Expect("Bought.");
}

bool Carries(std::string_view device) {
    return std::ranges::any_of(CurrentUser.Inventory,
                               [&](const TItem& item) { return item.Device == FindObjectByName(device); });
}

bool Owns(std::string_view device) {
    return Carries(device) || std::ranges::any_of(CurrentUser.Equipment, [&](const TItem& item) {
               return item.Device == FindObjectByName(device);
           });
}

/// From the menu that offers the store, and back to it.
void Sell(Drifter& ada, std::string_view door, std::string_view device) {
    ada.Type(door).Type("S").TypeSlotOf(device).Type("Y\rQ");
}

/// In a town: sits down with that person in the tavern.
void Ask(Drifter& ada, int person, const std::string& word, std::string_view answer) {
    ada.Type("TT" + IntToStr(person) + "\r" + word + "\r\rQ\rQ").Expect(answer);
}

void PressCode(Drifter& ada, std::string_view words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i == 0 || words[i - 1] == ' ') ada.Type(words.substr(i, 1));
    }
}

void TakeWaygate(Drifter& ada, Place gate, std::string_view code) {
    PressCode(Enter(ada, gate), code);
    ada.Type("Y");
}

void ExpectPart(Drifter& ada, const std::string& part) {
    ada.Expect("The " + part + " is yours.").Then([] { EXPECT_EQ(PlayerPlace(), CinderWell); });
}

/// What he buys in a town once he has the level and the money, in this order, where he wears it, and what
/// he sells once he wears it.
struct Purchase {
    int Level;
    std::string_view Door;
    int Store;
    std::string_view Device, Slot, Replaces = {};
};
constexpr Purchase CinderWellBuys[] = {
    {5, "W", 1, "Brine Pike", "1"},   {5, "A", 2, "Crabshell Vest", "3"}, {6, "G", 4, "Gate Token", ""},
    {6, "W", 1, "Hull Cutlass", "1"}, {7, "A", 2, "Hull Plate", "3"},
};
constexpr Purchase BrinegateBuys[] = {
    {9, "W", 11, "Vault Pick", "1", "Hull Cutlass"},
    {10, "A", 16, "Watch Mail", "3", "Hull Plate"},
    {11, "W", 11, "Harpoon Gun", "2"},
};
/// The Reach's first blade, armour and rifle, which the Last Camp sells without Highspire's mark-up.
constexpr Purchase LastCampBuys[] = {
    {15, "S", 19, "Glass Sabre", "1", "Vault Pick"},
    {15, "S", 19, "Field Harness", "3", "Watch Mail"},
    {15, "S", 19, "Lance Rifle", "2", "Harpoon Gun"},
};

/// Where he hunts from: the town that raises, heals and stocks him, and what it sells him.
struct Base {
    Place Town;
    int Supplies, PricePercent;
    std::span<const Purchase> Purchases;
    std::pair<Place, Place> (*Ground)(int level);
    /// He goes back below that share of his hit points, in percent, or with fewer doses.
    int ReturnsBelow, LeastDoses;
    /// The keys that heal him, the door of the store that sells medicine, and the food that he buys.
    std::string_view Heal = "HY\r", Door = "S", Food = "Rations", Medicine = "Field Surgery";
    /// Whether he sells there the weapons and armour that he takes from the dead, and ammunition that
    /// fits no gun of his, before they fill his pack.
    bool SellsSpoils = false;
};

std::pair<Place, Place> HuntingGround(int level);

/// On Marl's island, where nobody picks a pocket. The way back to Brinegate is long and wet, so he turns
/// back in good time.
std::pair<Place, Place> IslandGround(int) { return {{1, 97, 110}, {1, 100, 110}}; }

const Base CinderWellBase{CinderWell, 3, 100, CinderWellBuys, HuntingGround, 50, 1};
const Base BrinegateBase{Brinegate, 17, 125, BrinegateBuys, IslandGround, 75, 30};
/// By the Watch Post, where Lost Miners and worse come.
std::pair<Place, Place> GalleryGround(int) { return {{2, 13, 18}, {2, 16, 18}}; }

/// Rest there feeds and heals him for nothing.
const Base WatchPostBase{{2, 10, 16}, 18, 100, {}, GalleryGround, 60, 30, "R", "A", ""};
/// On the glass plain above the Last Camp, where Shard Hounds and Prism Scorpions come.
std::pair<Place, Place> ReachGround(int) { return {{3, 12, 31}, {3, 14, 31}}; }

/// Rest there feeds and heals him for nothing too. What comes up hits hard, so he turns back early.
const Base LastCampBase{
    {3, 10, 32}, 19, 100, LastCampBuys, ReachGround, 80, 30, "R", "S", "", "Doctor's Trunk", true,
};
/// Once he wears Highspire's gear, he buys only supplies there.
const Base SuppliedCampBase = [] {
    Base camp = LastCampBase;
    camp.Purchases = {};
    return camp;
}();
const Base* base = &CinderWellBase;

/// Whether he is saving for something that his level calls for.
const Purchase* Wanted() {
    for (const Purchase& purchase : base->Purchases) {
        if (CurrentUser.Level >= purchase.Level && !Owns(purchase.Device)) return &purchase;
    }
    return nullptr;
}

/// What the town where he hunts from asks for it, with the tax on his level.
std::int64_t Price(std::string_view device) {
    return ApplyPriceAdjustments(Definition(FindObjectByName(device)).Cost * base->PricePercent / 100);
}

std::int64_t Price(const Purchase& purchase) { return Price(purchase.Device); }

/// Enough to heal and eat after he has bought it.
constexpr int Reserve = 300;

int Doses() {
    int doses = 0;
    for (const TItem& item : CurrentUser.Inventory)
        doses += item.Is(application::Medical) ? int(item.Uses) : 0;
    return doses;
}

int Packs(std::string_view device) {
    return int(std::ranges::count_if(
        CurrentUser.Inventory, [&](const TItem& item) { return item.Device == FindObjectByName(device); }));
}

int RationsLeft() {
    int portions = 0;
    for (const TItem& item : CurrentUser.Inventory)
        portions += item.Device == FindObjectByName("Rations") ? int(item.Uses) : 0;
    return portions;
}

/// Off the road north and then east of Cinder Well, where the country suits his level.
std::pair<Place, Place> HuntingGround(int level) {
    static const std::pair<Place, Place> Grounds[] = {{{1, 34, 89}, {1, 36, 90}}, {{1, 34, 82}, {1, 34, 80}},
                                                      {{1, 34, 76}, {1, 34, 74}}, {{1, 34, 70}, {1, 34, 68}},
                                                      {{1, 62, 90}, {1, 64, 90}}, {{1, 73, 90}, {1, 74, 90}},
                                                      {{1, 79, 90}, {1, 81, 90}}, {{1, 81, 90}, {1, 82, 90}}};
    return Grounds[std::clamp(level, 1, 8) - 1];
}

/// What his gun fires.
std::string_view Ammunition() {
    return Owns("Lance Rifle") || Owns("Sun Cannon") ? "Plasma" : Owns("Harpoon Gun") ? "Bolts" : "";
}

/// In the town: what a drifter buys when he can, the medic, and food and medicine for the next round.
void Restock(Drifter& ada) {
    ada.Type([] {
        const bool free = base->Food.empty();
        return free || (CurrentUser.HitPoints < CurrentUser.MaxHitPoints && CurrentUser.Money >= 2)
                   ? std::string(base->Heal)
                   : "";
    });
    ada.Decide([&ada] {
        const Purchase* wanted = Wanted();
        if (!wanted || CurrentUser.Money < Price(*wanted) + Reserve) return;
        Buy(ada, wanted->Door, wanted->Store, wanted->Device);
        if (!wanted->Slot.empty()) ada.Type("E").Type(wanted->Slot).TypeSlotOf(wanted->Device).Type("Q");
        if (!wanted->Replaces.empty()) Sell(ada, wanted->Door, wanted->Replaces);
    });
    ada.Until(
        [] {
            return Doses() >= 10 + 5 * CurrentUser.Level ||
                   CurrentUser.Money < Price(base->Medicine) + Reserve;
        },
        [&ada] { Buy(ada, base->Door, base->Supplies, CurrentUser.Level >= 6 ? base->Medicine : "Medkit"); });
    ada.Decide([&ada] {
        if (!base->SellsSpoils) return;
        for (const TItem& item : CurrentUser.Inventory) {
            const std::string_view name = Definition(item).Name.view();
            if (item.Is(application::CloseWeapon) || item.Is(application::RangedWeapon) ||
                item.Is(application::Armour) || item.Is(application::Shield) ||
                (item.Is(application::Ammunition) && name != Ammunition()))
                Sell(ada, base->Door, name);
        }
    });
    ada.Decide([&ada] {
        const std::string_view ammunition = Ammunition();
        if (!ammunition.empty() && Packs(ammunition) < 3 && CurrentUser.Money >= Price(ammunition) + Reserve)
            Buy(ada, base->Door, base->Supplies, ammunition);
    });
    ada.Decide([&ada] {
        if (!base->Food.empty() && RationsLeft() < 5 && CurrentUser.Money >= Price("Rations"))
            Buy(ada, base->Door, base->Supplies, "Rations");
    });
}

/// Hunts by the town and comes back to it to be raised and stocked, until he has the level, what it calls
/// for, and the money besides.
void TrainTo(Drifter& ada, int level, std::int64_t money = 0) {
    ada.Until([=] { return CurrentUser.Level >= level && !Wanted() && CurrentUser.Money >= money + Reserve; },
              [&ada] {
                  const auto [one, other] = base->Ground(CurrentUser.Level);
                  ada.Hunt(one, other, [] {
                      const TUserRecord& me = CurrentUser;
                      return me.Experience >= ExperienceForLevel(me.Level + 1) ||
                             me.HitPoints * 100 < me.MaxHitPoints * base->ReturnsBelow ||
                             (Wanted() && me.Money >= Price(*Wanted()) + Reserve) ||
                             Doses() < base->LeastDoses || me.Hunger > 150;
                  });
                  Enter(ada, base->Town);
                  Restock(ada);
                  ada.Type("Q");
              });
}

void StartOut(Drifter& ada) {
    ada.Type("Ada\rWN").Type("G").Expect("C I N D E R");
    Buy(ada, "W", 1, "Crust Axe");
    Buy(ada, "A", 2, "Duster");
    ada.Type("E1").TypeSlotOf("Crust Axe").Type("3").TypeSlotOf("Duster").Type("Q");
    Ask(ada, 2, "tallow", "PUMP House at 20,70");
    Ask(ada, 3, "codes",
        "BRINEGATE is WHITE BLUE RED WHITE.\r\nThe FOREST is RED BLUE BLUE BLUE, and HIGHSPIRE is GREEN "
        "AMBER RED GREEN");
    ada.Type("Q");
    TrainTo(ada, 5);
}

void WinTheFirstWarlord(Drifter& ada) { ExpectPart(Enter(ada, {1, 20, 70}), "Rad Extract"); }

/// He builds it with what the Saltmarch paid him.
void SetUpHome(Drifter& ada) {
    ada.Then([] { EXPECT_GE(CurrentUser.Money, SetupRecord.BaseCost); });
    ada.WalkTo({1, 30, 90}).Type("BYHome\rYsesame\rY").Expect("hands you the keys");
}

/// In Brinegate, for what the Undervault calls for. He hunts with the whistle put away.
void OutfitForTheVault(Drifter& ada) {
    TakeWaygate(ada, CinderGate, "WHITE BLUE RED WHITE");
    // What he has outgrown, for room in his pack.
    Enter(ada, Brinegate);
    ada.Decide([&ada] {
        for (const auto& [door, device] : {std::pair{"W", "Salt Knife"},
                                           {"W", "Crust Axe"},
                                           {"W", "Brine Pike"},
                                           {"A", "Duster"},
                                           {"A", "Crabshell Vest"},
                                           {"G", "Drifter's Primer"},
                                           {"G", "Town Map"},
                                           {"G", "Pump House Map"}}) {
            for (int copy = 0; copy < Packs(device); ++copy) Sell(ada, door, device);
        }
    });
    ada.Type("Q").Type("U").TypeSlotOf("Hound Whistle").Then([] { base = &BrinegateBase; });
    TrainTo(ada, 11, 40000);  // Highspire's gear for the way down, and the crystal
    // Sounded again, it keeps thieves from his keys on the way down.
    ada.Type("U").TypeSlotOf("Hound Whistle").Then([] { base = &CinderWellBase; });
}

/// Only now, so that no thief has taken it before he comes to the Watch Post.
void TakeTheDispatch(Drifter& ada) {
    Enter(ada, CinderWell)
        .Type("MG")
        .Expect("Nine warlords")
        .Type("JYQ")
        .Expect("hands you the dispatch")
        .Type("Q");
}

void WinTheSecondWarlord(Drifter& ada) {
    TrainTo(ada, 7, 2500);  // the raft, at Brinegate's price
    TakeWaygate(ada, CinderGate, "WHITE BLUE RED WHITE");
    Enter(ada, Brinegate);
    Ask(ada, 2, "marl", "99,108");
    Ask(ada, 4, "code", "You could be anybody");
    Ask(ada, 3, "badge", "Guild Badge");
    Ask(ada, 4, "code", "RED GREEN GREEN GREEN");
    Buy(ada, "G", 14, "Raft");
    TakeWaygate(ada.Type("Q"), BrineGate, "RED GREEN GREEN GREEN");
    ExpectPart(ada, "Storage Vessel");
}

void WinTheThirdWarlord(Drifter& ada) {
    TrainTo(ada, 9, 2500 + 800);
    // With only hounds about, no thief takes his keys from here on. The caravan that sells the whistle
    // comes to a flare on the salt flat by the town.
    Buy(Enter(ada, CinderWell), "G", 4, "Caravan Flare");
    ada.Type("Q").WalkTo({1, 34, 89}).Type("U").TypeSlotOf("Caravan Flare").Expect("a caravan is unpacking");
    Buy(ada.Type("G"), "S", 20, "Hound Whistle");
    // What is left of the flare would take the room that the Vault Key needs.
    ada.Decide([&ada] {
        if (Carries("Caravan Flare")) ada.Type("SS").TypeSlotOf("Caravan Flare").Type("Y\rQ");
    });
    ada.Type("Q").Type("U").TypeSlotOf("Hound Whistle");
    TakeWaygate(ada, CinderGate, "WHITE BLUE RED WHITE");
    Enter(ada, Brinegate);
    // A thief may have taken the raft.
    ada.Decide([&ada] {
        if (!Carries("Raft")) Buy(ada, "G", 14, "Raft");
    });
    Ask(ada, 1, "key", "Vault Key");
    ExpectPart(Enter(ada.Type("Q"), {1, 99, 108}), "Filtron");
}

void LearnTheWayDown(Drifter& ada) {
    TakeWaygate(ada, CinderGate, "RED BLUE BLUE BLUE");
    Enter(ada, {1, 18, 44}).Type("code\r\r").Expect("COPPER ZINC TIN");
    TakeWaygate(ada, ForestGate, "GREEN AMBER RED GREEN");
    Enter(ada, Highspire);
    Ask(ada, 1, "room", "BLUE WHITE RED BLUE");
    Buy(ada, "G", 24, "Climbing Gear");
    Buy(ada, "G", 24, "Filter Mask");
    TakeWaygate(ada.Type("Q"), SpireGate, "BLUE WHITE RED BLUE");
    ada.Type("reach\r\r").Expect("MORNING MORNING EVENING NOON");
    TakeWaygate(ada, SpireGate, "RED RED RED RED");
}

Drifter& Descend(Drifter& ada) {
    PressCode(Enter(ada, {1, 58, 53}), "COPPER ZINC TIN");
    return ada;
}

void WinTheUndervault(Drifter& ada) {
    Enter(Descend(ada), {2, 10, 16}).Expect("You hold out the dispatch");
    Buy(ada, "A", 18, "Raw Crystal");
    ada.Type("Tgrist\rember\rblackdamp\rprism\r\rQ");
    for (const char* square : {"22,6", "42,8", "44,30", "33,19", "21,29"}) ada.Expect(square);
    Enter(ada, {2, 21, 29}).TypeSlotOf("Raw Crystal").Expect("A Prism Key drops");

    ExpectPart(Enter(ada, {2, 22, 6}), "Circulator");
}

/// From the Watch Post, with the whistle put away, until he can face the Deacon.
void TrainInTheUndervault(Drifter& ada) {
    Descend(ada).Type("U").TypeSlotOf("Hound Whistle").Then([] { base = &WatchPostBase; });
    TrainTo(ada, UndervaultLevel);
    ada.Type("U").TypeSlotOf("Hound Whistle").Then([] { base = &CinderWellBase; });
}

void WinTheRestOfTheUndervault(Drifter& ada) {
    ExpectPart(Enter(ada, {2, 42, 8}).Type("F"), "Nova Cell");
    ExpectPart(Enter(Descend(ada), {2, 44, 30}), "Vent");
}

Drifter& GoToTheReach(Drifter& ada) {
    PressCode(Enter(Descend(ada), {2, 33, 19}), "MORNING MORNING EVENING NOON");
    return ada;
}

/// From the Last Camp, with the whistle put away, until he has the level.
void TrainInTheReach(Drifter& ada, int level, const Base& camp = LastCampBase) {
    GoToTheReach(ada).Type("U").TypeSlotOf("Hound Whistle").Then([&camp] { base = &camp; });
    TrainTo(ada, level);
    ada.Type("U").TypeSlotOf("Hound Whistle").Then([] { base = &CinderWellBase; });
}

/// He buys the Reach's gear at the Last Camp as soon as he comes up. What comes up there hits hard, so from
/// now on he heals early in a fight.
void OutfitForTheReach(Drifter& ada) {
    ada.Then([&ada] { ada.HealsBelow(80); });
    TrainInTheReach(ada, 16);
}

void WinTheRagman(Drifter& ada) {
    Enter(ada, {3, 10, 32}).Type("Tragman\rauditor\rqueen\r\rQ");
    for (const char* square : {"11,10", "42,32", "48,9"}) ada.Expect(square);

    // The two doors tell the ways back.
    PressCode(Enter(ada, {3, 7, 35}).Expect("NOON MORNING DAWN NOON"), "NOON MORNING DAWN NOON");
    PressCode(Enter(ada, {2, 6, 18}).Expect("ZINC ZINC COPPER"), "ZINC ZINC COPPER");

    ExpectPart(Enter(GoToTheReach(ada), {3, 11, 10}), "Recycler");
}

void WinTheAuditor(Drifter& ada) {
    TrainInTheReach(ada, 18, SuppliedCampBase);
    ExpectPart(Enter(ada, {3, 42, 32}).Type("F"), "CPU");
}

/// From the Waygate by Cinder Well, with what the last warlord paid him, and back to the road.
void BuyInHighspire(Drifter& ada, const Purchase& purchase) {
    TakeWaygate(ada, CinderGate, "GREEN AMBER RED GREEN");
    Enter(ada, Highspire);
    Buy(ada, purchase.Door, purchase.Store, purchase.Device);
    ada.Type("E").Type(purchase.Slot).TypeSlotOf(purchase.Device).Type("Q");
    Sell(ada, purchase.Door, purchase.Replaces);
    ada.Type("Q");
}

void OutfitForTheAuditor(Drifter& ada) {
    BuyInHighspire(ada, {17, "A", 22, "Mirror Suit", "3", "Field Harness"});
}

void OutfitForTheQueen(Drifter& ada) { BuyInHighspire(ada, {19, "W", 21, "Sun Cannon", "2", "Lance Rifle"}); }

void WinTheQueen(Drifter& ada) {
    TrainInTheReach(ada, 20, SuppliedCampBase);
    ExpectPart(Enter(ada, {3, 48, 9}), "Rad Converter");
}

void Vote(Drifter& ada) {
    TakeWaygate(ada, CinderGate, "GREEN AMBER RED GREEN");
    Enter(ada, Highspire).Type("MVY").Expect("Your vote is cast").Type("QQQY");
}

const std::pair<std::string_view, void (*)(Drifter&)> Stages[] = {
    {"Start out and train", StartOut},
    {"Mother Tallow", WinTheFirstWarlord},
    {"Baron Sluice", WinTheSecondWarlord},
    {"Captain Marl", WinTheThirdWarlord},
    {"Home", SetUpHome},
    {"Brinegate's gear", OutfitForTheVault},
    {"The dispatch", TakeTheDispatch},
    {"The way down", LearnTheWayDown},
    {"Foreman Grist", WinTheUndervault},
    {"Training below", TrainInTheUndervault},
    {"The rest of the Undervault", WinTheRestOfTheUndervault},
    {"The Reach's gear", OutfitForTheReach},
    {"The Ragman", WinTheRagman},
    {"Highspire's armour", OutfitForTheAuditor},
    {"The Auditor", WinTheAuditor},
    {"Highspire's gun", OutfitForTheQueen},
    {"Queen Halite", WinTheQueen},
    {"The vote", Vote},
};

/// Notes how long the stage took him, in fights and keys, in STAGES.TXT.
void Lap(Drifter& ada, std::string_view stage) {
    ada.Then([&ada, stage] {
        static int fights = 0;
        static long keys = 0;
        std::ofstream("STAGES.TXT", std::ios::app)
            << stage << ": " << CurrentUser.CombatCount - fights << " fights, " << ada.Keys() - keys
            << " keys; level " << int(CurrentUser.Level) << "\n";
        fights = CurrentUser.CombatCount;
        keys = ada.Keys();
    });
}

struct WholeGame : PlayTest {
    WholeGame() : PlayTest(World::Bundled) { visitor.Switches = {}; }
};

}  // namespace

TEST_F(WholeGame, GoesFromANewCharacterToTheVoteAndEndsAtTheNextMaintenance) {
    const std::string played = Play("", [] {
        static Drifter ada(Line());
        for (const auto& [name, stage] : Stages) {
            stage(ada);
            Lap(ada, name);
        }
    });
    std::cout << FileText("STAGES.TXT");
    for (const char* fault : {"KETH Fault", "String Undefined", "<unworded"})
        EXPECT_EQ(played.find(fault), played.npos) << played.substr(played.find(fault), 80);
    ASSERT_FALSE(HasFailure());
    // The log tells of each of the nine, and of what he did with it.
    const std::string log = FileText("LOG.DAT");
    int parts = 0;
    for (std::size_t at = 0; (at = log.find("and carried a part of the Puritron home.", at)) != log.npos;
         ++at)
        ++parts;
    EXPECT_EQ(parts, 9) << log;
    EXPECT_THAT(log, testing::HasSubstr("Ada beat Mother Tallow and carried"));
    EXPECT_TRUE(std::ranges::any_of(StoredWorld().Fortresses, [](const TFortressRecord& fortress) {
        return fortress.Active && fortress.Owner == 1 && fortress.Name == "HOME";
    }));
    EXPECT_FALSE(os::FileExists("WINNERS.ZAR"));

    ++visitor.Date.Day;
    Play("  ");
    EXPECT_THAT(FileText("WINNERS.ZAR"), testing::ContainsRegex("Ada +[^\n]*9"));
    EXPECT_FALSE(os::FileExists("USERS.DAT"));
}
