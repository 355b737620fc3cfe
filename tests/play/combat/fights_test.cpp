// Whole fights, key by key, and what each way of ending one leaves behind.
#include "gamedata/laptop.h"
#include "gamedata/screen_state.h"
#include "play/walk/encounters.h"
#include "play/walk/traps.h"
#include "tests/play/combat/arena.h"

using namespace testing;

namespace {

// Fights start from the fixture's player, Ada, user 1, with 50 hit points and 1000 credits. In the
// key strings Return opens a fight, the first A closes in from the ranged phase and each further A
// is a blow, while S before that shoots. Three blows of 10 on a crab of 30 thus take a Return and
// four A's. Output and files show most texts as bracketed numbers.
class Fight : public PlayTest {
protected:
    /// User 2 has 50 hit points once he is whole, and sleeps on the player's square.
    static void StoreBob(const std::function<void(TUserRecord&)>& equip = [](auto&) {}) {
        // The stored 1 hit point shows whether a fight restores him: at 25 a blow, 50 points take
        // two hits. equip runs last before the save, so a test can override the defaults set here.
        // The log is erased so that the tests read just what the fight writes.
        TUserRecord bob = AddPlayer(2, "BOB", PlayerPlace());
        bob.HitPoints = 1;
        bob.Dexterity = 0;
        bob.Experience = 500;
        bob.Money = 300;
        equip(bob);
        SaveUserRecord(2, bob);
        Arm(CurrentUser, 25);
        os::EraseFile("LOG.DAT");
    }

    static void MeetFortressOfBob() {
        // The crab serves as the fortress's guard, since FightFortress meets the fighters that are
        // loaded. It has 10 hit points, so one of the player's blows fells it.
        AddFortress(3, 2, PlayerPlace());
        MeetCrab(10);
        os::EraseFile("LOG.DAT");
    }

    static void GiveGun(TUserRecord& user, int damage) {
        user.Dexterity = 80;
        user.Equipment[equipment::RangedWeapon] = Weapon(application::RangedWeapon, damage);
    }
};

TEST_F(Fight, AVictoryBringsExperienceCashGoodsAndWhatSurvivesOfTheLoot) {
    const std::string seen = Visit("x\rAAAA", [] {
        MeetCrab();
        // The crab answers the first two blows for 4 each, so 50 - 8 = 42 is shown beside its last
        // 10 points; the third blow kills it before it can answer.
        Arm(Foe, 4);
        Foe.ProfileFigures[2] = 7;
        Foe.Inventory[1] = NewItem(application::Key);
        (Foe.Inventory[2] = NewItem(application::Ammunition)).Var2 = 6;  // of 25
        Foe.Inventory[3] = NewItem(application::Laptop);
        // The laptop's slot is sure to disintegrate and the ammunition is partly used, so both are
        // reported as lost and just the knife and the key reach the ground.
        OpponentFighter.Monster.SlotDisint[3] = 100;
        EXPECT_TRUE(FightMonster());
        EXPECT_THAT(Ground(), ElementsAre("KNIFE", "KEY"));
    });
    EXPECT_THAT(seen, HasSubstr("[258]Ada Lovelace: 42/50; Crab: 10/30[259]"));
    EXPECT_THAT(seen, HasSubstr("[586]7[587]Fuel[588]\r\n[304]60[305]40[306]\r\n"
                                "The Crab[397]SLUGS/6[398]The Crab[397]LAPTOP[398]"));
    const TUserRecord ada = StoredUser();
    EXPECT_THAT((std::vector<std::int64_t>{ada.Experience, ada.Money, ada.ProfileFigures[2], ada.Kills,
                                           ada.Hits, ada.CombatCount, ada.LastMonsterKilled}),
                ElementsAre(60, 1040, 7, 1, 3, 1, 4));
}

TEST_F(Fight, AKillingShotGetsNoAnswerAndSomeLosersDropNothing) {
    Visit("\rS", [] {
        MeetCrab();
        // Both carry guns of 30 and the crab has 30 hit points. The player shoots first, so an
        // answer from the dead crab would show in his 50.
        GiveGun(CurrentUser, 30);
        GiveGun(Foe, 30);
        OpponentFighter.Monster.MonsterFlags |= monster_flag::NoDrop;
        EXPECT_TRUE(FightMonster());
        EXPECT_EQ(CurrentUser.HitPoints, 50);
        EXPECT_THAT(Ground(), IsEmpty());
    });
}

TEST_F(Fight, DeathByAMonsterLeavesEverythingOnTheGround) {
    Visit("\rAA", [] {
        MeetCrab();
        Arm(Foe, 50);
        EXPECT_TRUE(FightMonster());
        EXPECT_THAT(Ground(), ElementsAre("KNIFE", "MONEY BAG"));
        EXPECT_EQ(ObjectTable[2].Var1, 1000);
    });
    EXPECT_FALSE(StoredUser().Alive);
    EXPECT_EQ(StoredUser().KilledByMonster, 4);
    EXPECT_THAT(FileText("LOG.DAT"), HasSubstr("Ada Lovelace[724]Crab."));
}

TEST_F(Fight, AStoredCharacterStartsWholeAndIsSavedDead) {
    const std::string seen = Visit("\rAAA", [] {
        StoreBob([](TUserRecord& bob) {
            bob.Team = 1;
            (bob.Inventory[1] = NewItem(application::Ammunition)).Var2 = 6;  // of 25
        });
        TeamTable[1] = {.Members = {{2}}, .MemberCount = 1};
        EXPECT_TRUE(FightPlayerClone(2));
        // Two hits of 25 make 50: he fought with full strength, not with the 1 point stored.
        EXPECT_EQ(CurrentUser.Hits, 2);
        EXPECT_EQ(TeamTable[1].MemberCount, 0);
        // The winner's gain is stored with the loser's loss.
        EXPECT_EQ(StoredUser().Experience, CurrentUser.Experience);
        // 2 is dead by now, 1 is the player himself, and 3, 0 and 256 belong to nobody here.
        for (const int nobody : {2, 1, 3, 0, 256}) EXPECT_FALSE(FightPlayerClone(nobody));
    });
    const TUserRecord ada = StoredUser(), bob = StoredUser(2);
    EXPECT_THAT((std::vector<std::int64_t>{ada.Experience, ada.Money, ada.LastPlayerKilled, bob.Money,
                                           bob.KilledByPlayer}),
                ElementsAre(50 + 500, 1300, 2, 0, 1));
    EXPECT_THAT(seen, HasSubstr("Bob[397]SLUGS/6[398]"));
    EXPECT_FALSE(bob.Alive);
    EXPECT_FALSE(StoredWorld().Positions[2].Alive);
    EXPECT_EQ(FileText("LOG.DAT"), "    Ada Lovelace[745]Bob[746]    Bob[759]Ada Lovelace[771]");
    EXPECT_EQ(FileText("PNEWS.2"), "[2831]Ada Lovelace[2816][2822]Ada Lovelace[2829]");
}

TEST_F(Fight, AStoredCharacterWhoWinsGetsTheCashAndNoneIsLeftLying) {
    Visit("\rA", [] {
        // The gun's 50 kills the player while he closes in, on the single A.
        StoreBob([](TUserRecord& bob) { GiveGun(bob, 50); });
        CurrentUser.Experience = 200;
        FightPlayerClone(2);
        // A bag of 1000 would lie here after a monster's victory. Bob takes the cash himself, 300
        // + 1000 = 1300, and a tenth of the player's 200 experience, 500 + 20.
        EXPECT_THAT(Ground(), ElementsAre("KNIFE"));
    });
    EXPECT_EQ(StoredUser().Money, 0);
    EXPECT_EQ(StoredUser().KilledByPlayer, 2);
    EXPECT_EQ(StoredUser(2).Money, 1300);
    EXPECT_EQ(StoredUser(2).Experience, 520);
    EXPECT_THAT(FileText("LOG.DAT"), EndsWith("Ada Lovelace[760]Bob[762]"));
    EXPECT_THAT(FileText("PNEWS.2"), EndsWith("    [2822]Ada Lovelace[2826]20[2827]1000[2828]"));
}

// No node plays him meanwhile, but a maintenance or a script of another node may store to him.
TEST_F(Fight, AStoredCharacterKeepsWhatOthersStoredDuringTheFight) {
    Visit([] {
        StoreBob([](TUserRecord& bob) { GiveGun(bob, 50); });
        CurrentUser.Experience = 200;
        // This runs once the fight has read the Return, when it already works on its own copy of
        // Bob. Saving that copy whole at the end would undo the changes made here.
        Line().Type("\r").Then([] {
            UserFile::Open().Amend(2, [](TUserRecord& bob) {
                bob.Team = 3;
                bob.Money += 50;
                bob.Experience += 7;
                bob.HitPoints = 3;
                bob.Inventory[5] = NewItem(application::Key);
                bob.X = 7;
            });
        });
        Line().Type("A");
        FightPlayerClone(2);
        EXPECT_EQ(StoredUser(2).HitPoints, Foe.HitPoints) << "what the fight left him";
    });
    // Amounts add up from both writers: 300 + 50 + 1000 credits and 500 + 7 + 20 experience.
    // Fields that the fight left alone keep the other writer's value, whereas the hit points are
    // the fight's.
    const TUserRecord bob = StoredUser(2);
    EXPECT_EQ(bob.Team, 3);
    EXPECT_EQ(bob.Money, 1350);
    EXPECT_EQ(bob.Experience, 527) << "the fight's gain and the other writer's";
    EXPECT_EQ(bob.X, 7);
    EXPECT_FALSE(bob.Inventory[5].empty());
    EXPECT_EQ(bob.LastPlayerKilled, 1);
}

// A node that plays him, or fights him, holds his record; a node that last read the map before he left it
// or died still shows his camp.
TEST_F(Fight, AStoredCharacterWhomANodeHoldsOrWhoHasLeftSinceIsNotThere) {
    Visit([] {
        StoreBob();
        LiveWorld.SaveAll();  // what this node has read of the map
        const std::vector<std::pair<std::string, std::function<std::optional<os::Lock>()>>> elsewhere{
            {"on line", [] { return UserFile::TryHoldRecord(2); }},
            {"gone on line",
             [] {
                 // The other node moves him off the player's square in the stored map, while this
                 // node's table still has the old place.
                 WorldImages otherNode = StoredWorld();
                 otherNode.Positions[2] = {.Alive = true};
                 otherNode.Save({Image::Positions});
                 return std::nullopt;
             }},
            {"killed",
             [] {
                 UserFile::Open().Amend(2, [](TUserRecord& bob) { bob.Alive = false; });
                 return std::nullopt;
             }},
        };
        for (const auto& [what, leave] : elsewhere) {
            const std::optional<os::Lock> hold = leave();
            EXPECT_FALSE(FightPlayerClone(2)) << what;
            EXPECT_EQ(Seen(), "[230]") << what;
        }
        EXPECT_EQ(FileText("LOG.DAT"), "");
        EXPECT_EQ(StoredUser().Money, CurrentUser.Money);
    });
}

// Two nodes that attack one camp at once: the first holds him, and the second finds nobody, during the fight
// and after it.
TEST_F(Fight, AFightHoldsItsOpponentUntilWhatItDidIsStored) {
    Visit([] {
        StoreBob([](TUserRecord& bob) { bob.Inventory[1] = NewItem(application::Key); });
        AddPlayer(3, "CARL", PlayerPlace());
        Line().Type("\r").Then([] {
            EXPECT_TRUE(UserFile::IsHeld(2)) << "nobody else plays or fights him";
            EXPECT_FALSE(FightPlayerClone(3)) << "as a script in the fight might start";
        });
        Line().Type("AAA");
        EXPECT_TRUE(FightPlayerClone(2));
        EXPECT_FALSE(UserFile::IsHeld(2));
        // The stale map lets the attack get as far as Bob's record, and that has to stop it;
        // otherwise his 300 credits and the key would come twice.
        PlayerPositionTable[2].Alive = true;  // as a node that has not looked again has it
        EXPECT_FALSE(FightPlayerClone(2));
        EXPECT_THAT(Seen(), EndsWith("[230]"));
        EXPECT_THAT(Ground(), ElementsAre("KEY")) << "dropped once";
    });
    EXPECT_EQ(StoredUser().Money, 1300);
}

// A visit may end at any wait of the fight, and a node may die there: what passed between the two so far
// lies in one place, whether it is laptops that the other side has taken or that it has lost.
TEST_F(Fight, WhatPassedBetweenTheTwoIsStoredWithBothWhereverTheVisitEnds) {
    constexpr int Vulture = 7;  // of the fixture's fighters, the one that takes what lies on the ground
    const auto scavengingBob = [] {
        StoreBob([](TUserRecord& bob) { bob.FighterTemplate = Vulture; });
        CreateObjectAt(NewItem(application::Laptop), PlayerPlace());
    };
    // The line hangs up after the keys, so an empty string ends the visit at its first wait.
    // Laptops is the sum expected over both packs and the ground, since a laptop may be stored in
    // any of the three, but just once.
    const struct {
        std::string_view What, Keys;
        std::function<void()> Arrange;
        int Laptops;
    } cases[] = {
        {"hung up after the scavenger took one", "", scavengingBob, 1},
        {"killed after the scavenger took one", "",
         [&] {
             scavengingBob();
             Line().Then([] { _exit(0); });  // the node dies: no exit save
         },
         1},
        {"hung up after a shockwave knocked one out of his pack", "\rS",
         [] {
             StoreBob(
                 [](TUserRecord& bob) { std::ranges::fill(bob.Inventory, NewItem(application::Laptop)); });
             // Every slot of Bob's pack holds a laptop and the chance is 100, so the shot is sure
             // to knock a laptop out. At 10 damage Bob survives it.
             CurrentUser.Equipment[equipment::RangedWeapon] =
                 Weapon(application::RangedWeapon, 10, {weapon_bit::Shockwave});
             SetupRecord.CombatChance = 100;
         },
         InventorySize},
    };
    const auto laptops = [](const auto& items) {
        return std::ranges::count_if(items, [](const TItem& item) { return item.Is(application::Laptop); });
    };
    for (const auto& [what, keys, arrange, count] : cases) {
        VisitUntilHalt(keys, [&] {
            arrange();
            FightPlayerClone(2);
        });
        const TUserRecord ada = StoredUser(), bob = StoredUser(2);
        EXPECT_EQ(laptops(ada.Inventory) + laptops(bob.Inventory) + laptops(StoredWorld().Objects.Table),
                  count)
            << what;
    }
}

TEST_F(Fight, AnEmergencyWarpSavesEitherSideWithOneHitPoint) {
    Visit("\rAAA", [] {
        // Two blows of 25 would kill Bob; his device takes him away with 1 point instead, so the
        // fight counts as not won and brings the player no cash.
        StoreBob([](TUserRecord& bob) { bob.Inventory[1] = NewItem(application::WarpDevice); });
        EXPECT_FALSE(FightPlayerClone(2));
        EXPECT_EQ(CurrentUser.Money, 1000);
        EXPECT_THAT(FileText("LOG.DAT"), EndsWith("Bob[750]Ada Lovelace[771]"));
    });
    EXPECT_EQ(StoredUser(2).HitPoints, 1);
    EXPECT_THAT(FileText("PNEWS.2"), EndsWith("[2830]"));

    Visit("\rAA\rA", [] {
        CurrentUser.Inventory[1] = NewItem(application::WarpDevice);
        // The two weapons kill in different phases: the blow of 99 lands after closing in, hence
        // AA, and the shot during it, hence A. The one device put in the pack before the loop
        // serves both.
        for (const auto arm : {Arm, GiveGun}) {
            MeetCrab();
            arm(Foe, 99);
            EXPECT_FALSE(FightMonster());
            EXPECT_EQ(CurrentUser.HitPoints, 1);
        }
    });
    EXPECT_TRUE(StoredUser().Alive);
    EXPECT_THAT(FileText("LOG.DAT"), EndsWith("[757]2[758]"));
}

TEST_F(Fight, EachEscapeFromEitherPhaseIsLoggedAndReported) {
    struct Escape {
        std::string Keys, PlayerLog, PlayerNews, FortressLog, FortressNews;
    };
    // R runs, W warps and B with Y bribes. The first two codes are the log and news for a fight
    // with a player, the last two those for a fortress.
    for (const Escape& escape : {Escape{"R", "[748]", "[2824]", "[730]", "[2633]"},
                                 Escape{"W", "[749]", "[2823]", "[719]", "[2631]"},
                                 Escape{"BY", "[747]", "[2825]", "[720]", "[2632]"}}) {
        // Each escape is tried before and after closing in, and the keys are tripled for the three
        // fights of a visit: Bob, the fortress and the crab.
        for (const std::string& keys : {"\r" + escape.Keys, "\rA" + escape.Keys}) {
            SCOPED_TRACE(keys.substr(1));
            Visit(keys + keys + keys, [&] {
                CurrentUser.Agility = 40;
                // Each bribe takes half of the richer purse, so 8000 shrinks to 4000, 2000 and
                // 1000 and covers all three.
                CurrentUser.Money = 8000;
                CurrentUser.Inventory[1] = NewItem(application::WarpDevice);
                StoreBob();
                EXPECT_FALSE(FightPlayerClone(2));
                EXPECT_THAT(FileText("LOG.DAT"), EndsWith("    Ada Lovelace" + escape.PlayerLog));
                EXPECT_THAT(FileText("PNEWS.2"), EndsWith("[2822]Ada Lovelace" + escape.PlayerNews));

                MeetFortressOfBob();
                EXPECT_FALSE(FightFortress(3));
                MeetCrab();
                EXPECT_FALSE(FightMonster());
                // The escape from the crab has come in between, and must have added nothing to the
                // log or the news.
                EXPECT_EQ(FileText("LOG.DAT"), "    Ada Lovelace" + escape.FortressLog);
                EXPECT_THAT(FileText("PNEWS.2"), EndsWith("[2634]Ada Lovelace" + escape.FortressNews));
            });
        }
    }
    // Two phases times three fights make 6 runs and 6 bribes; warps count as neither.
    EXPECT_EQ(StoredUser().TimesFled, 6);
    EXPECT_EQ(StoredUser().TimesSurrendered, 6);
}

TEST_F(Fight, AFortressFallsOrKeepsWhatItsPartingShotBringsDown) {
    Visit("\rAA\rR", [] {
        MeetFortressOfBob();
        EXPECT_TRUE(FightFortress(3));
        EXPECT_EQ(FileText("LOG.DAT"), "    Ada Lovelace[733]");
        EXPECT_EQ(FileText("PNEWS.2"), "[2822]Ada Lovelace[2640]");

        MeetFortressOfBob();
        GiveGun(Foe, 50);
        EXPECT_FALSE(FightFortress(3));
        EXPECT_THAT(FileText("LOG.DAT"), HasSubstr("[774]Crab."));
        EXPECT_THAT(FileText("PNEWS.2"), HasSubstr("[2634]Ada Lovelace[2928]"));
        // What the dead player drops goes into the store of fortress 3. The global that directs it
        // there must be back at 0, or a later death elsewhere would fill that store too.
        EXPECT_EQ(CountStoredObjects(3), 2);
        EXPECT_EQ(FortressForDeadPossessions, 0);
    });
}

TEST_F(Fight, ABribeTakesHalfTheRicherPurseAndNeedsMoreThanThat) {
    const std::string seen = Visit("\rBY BN ", [] {
        MeetCrab();
        // Half of the crab's 2000 is 1000, and the player's 1000 is not more than that, so the
        // first BY fails. After BN declines, one more credit makes 1001, and the bribe leaves him
        // 1.
        Foe.Money = 2000;
        Line().Then([] { ++CurrentUser.Money; }).Type("BY");
        EXPECT_FALSE(FightMonster());
        EXPECT_EQ(CurrentUser.Money, 1);
        EXPECT_EQ(Foe.Money, 3000);
    });
    EXPECT_THAT(seen, AllOf(HasSubstr("1000[2058][2059][2060][2066]"), HasSubstr("[2061][2068]")));
}

TEST_F(Fight, BuyingCostsAtLeastTheBribeAndEndsTheFight) {
    const std::string seen = Visit("\rD9\r1\rN2\r1\rY", [] {
        MeetCrab();
        Arm(Foe, 1);
        Foe.Inventory[1] = NewItem(application::Ammunition);
        Foe.Inventory[2] = NewItem(application::Key);
        Foe.Inventory[3] = NewItem(application::Laptop);
        // The laptop is offered at twice its cost, 1200, which exceeds the player's 1000. The key
        // is offered at 500, the bribe for a purse of 1000, so 500 remain.
        DefinitionTable[application::Laptop].Cost = 600;
        OpponentFighter.Monster.MonsterFlags |= monster_flag::NoSellWeapon;
        EXPECT_FALSE(FightMonster());
        EXPECT_TRUE(Foe.Inventory[2].empty());
    });
    EXPECT_THAT(seen, AllOf(HasSubstr("[2078]"), HasSubstr("[2079]500[2080]KEY[2081][2083][2085]"),
                            HasSubstr("[2079]1200[2080]LAPTOP[2081][2082]")));
    EXPECT_EQ(StoredUser().Money, 500);
    EXPECT_TRUE(StoredUser().Inventory[1].Is(application::Key));
}

TEST_F(Fight, PeaceComesFromATokenOrFromTheRightWord) {
    const std::string seen = Visit("\rP Tpeace\r\r P\rP", [] {
        MeetCrab();
        OpponentFighter.Monster.TalkTo = 2;
        EXPECT_FALSE(FightMonster());

        MeetCrab();
        OpponentFighter.Monster.ItemRules[1] = {item_rule::FriendItem, application::Key, 0};
        OpponentFighter.Monster.ItemRuleCount = 1;
        CurrentUser.Inventory[4] = NewItem(application::Key);
        EXPECT_FALSE(FightMonster());
    });
    EXPECT_THAT(seen, HasSubstr("Part in peace\r\n[233]"));
}

TEST_F(Fight, OnlyActionsThatArePossibleGiveTheOpponentAFreeRound) {
    struct Case {
        const char *Keys, *Shown;
        int Rounds;
        int Application = 0, Slot = 0;
    };
    using namespace application;
    for (const Case& each : {Case{"D", "[2261]", 0},
                             {"G", "[2274]", 0},
                             {"L", "[2259]", 0},
                             {"S", "[2277]", 0},
                             {"?", "[256]", 0},
                             {"L", "[2260]", 0, Laptop, equipment::Laptop},
                             {"X", "[2278]", 0, Shield, equipment::AuxWeapon},
                             {"X", "[1498]PISTOL[1499][421]", 0, RangedWeapon, equipment::AuxWeapon},
                             {"G", "{WH", 1, Shield, equipment::AuxWeapon},
                             {"H", "[2257]", 1},
                             {"R", "[447]", 1}}) {
        // The A closes in and the W warps out, so that the fight ends however the action in
        // between turns out.
        const std::string seen = Visit("\rA" + std::string(each.Keys) + "W", [&] {
            CurrentUser.Equipment = {};
            MeetCrab();
            // The crab strikes for 1 each time it gets a free round, so its hits count the rounds.
            // Its huge agility makes the run fail, which is why R costs one.
            Arm(Foe, 1);
            Foe.Agility = 60000;
            if (each.Slot != 0) CurrentUser.Equipment[each.Slot] = NewItem(each.Application);
            CurrentUser.Inventory[1] = NewItem(WarpDevice);
            FightMonster();
            EXPECT_EQ(Foe.Hits, each.Rounds) << each.Shown;
        });
        EXPECT_THAT(seen, HasSubstr(each.Shown));
    }
}

TEST_F(Fight, SmokeComesFromTheEmptiestCanisterAndCoversAnEqualsEscape) {
    Visit("\rAS", [] {
        MeetCrab();
        // Slots 1, 2 and 3 get 2, 1 and 0 uses. The spent one is passed over, slot 2 has the
        // fewest left and is gone after its last use, and slot 1 keeps its 2.
        for (const int slot : {1, 2, 3})
            (CurrentUser.Inventory[slot] = NewItem(application::Smoke)).Uses = 3 - slot;
        EXPECT_FALSE(FightMonster());
        EXPECT_EQ(CurrentUser.Inventory[1].Uses, 2);
        EXPECT_TRUE(CurrentUser.Inventory[2].empty());
    });
}

TEST_F(Fight, AFrenzyHitsHarderAndAsksNothingUntilTheEnd) {
    Visit("\rAF", [] {
        // Plain blows of 10 would need 11 hits for 110 points; the frenzy does it in 10, on the
        // one key F.
        MeetCrab(110);
        EXPECT_TRUE(FightMonster());
        EXPECT_EQ(CurrentUser.Hits, 10);
        EXPECT_EQ(CombatRecord.OpponentHitPoints, 0);
        EXPECT_FALSE(CombatRecord.InCombat);
    });
}

TEST_F(Fight, ThievesAndItemRulesActBeforeTheFirstMove) {
    Visit("\rR", [] {
        using namespace application;
        MeetCrab();
        TMonsterData& thief = OpponentFighter.Monster;
        thief.MonsterFlags |= monster_flag::Scavenger | monster_flag::Thief;
        // Food from slot 3 on leaves the crab two free slots: the first takes the dearer object
        // from the ground, the laptop at 600, and the second a key stolen from the player.
        for (int slot = 3; slot <= InventorySize; ++slot) thief.SlotDevice[slot] = Food;
        thief.ItemRules[1] = {item_rule::NukeAllBut, application::Key, 0};
        thief.ItemRuleCount = 1;
        DefinitionTable[Laptop].Cost = 600;
        for (const int device : {Scanner, Laptop}) CreateObjectAt(NewItem(device), PlayerPlace());
        for (TItem& item : CurrentUser.Inventory) item = NewItem(application::Key);
        for (const auto& [slot, device] : {std::pair{equipment::AuxWeapon, Shield},
                                           {equipment::RangedWeapon, RangedWeapon},
                                           {equipment::MedicalLining, MedicalLining},
                                           {equipment::Laptop, Laptop},
                                           {equipment::Armour, Armour}}) {
            CurrentUser.Equipment[slot] = NewItem(device);
        }

        FightMonster();
        EXPECT_TRUE(Foe.Inventory[1].Is(Laptop));
        EXPECT_TRUE(Foe.Inventory[2].Is(application::Key));
        EXPECT_EQ(std::ranges::count_if(CurrentUser.Inventory, &TItem::empty), 1);
        // Everything but keys is stripped from the player's equipment and lies beside the scanner
        // that the scavenger left.
        EXPECT_THAT(Ground(),
                    ElementsAre("SCANNER", "KNIFE", "PISTOL", "ARMOUR/40", "SHIELD/20", "LINING", "LAPTOP"));
    });
}

TEST_F(Fight, ATrapWhoseGuardIsBeatenStillActsAndLosesItsCharge) {
    const std::string seen = Visit("\rAA", [] {
        constexpr Place Ahead{1, 9, 9};
        TItem trap = NewItem(application::Trap);
        trap.Var1 = 100'003'003;  // a guard of subclass 1, after 3 damage
        trap.Var2 = 2;
        trap.Uses = 1;
        for (const int bit : {trap_bit::Hidden, trap_bit::SummonsGuard}) trap.Var3.Set(bit);
        CreateObjectAt(trap, Ahead);
        Arm(CurrentUser, 99);
        EXPECT_TRUE(TriggerTrapAt(Ahead));
        // The guard falls to one blow of 99 and does no harm, so the 3 points missing from 50 are
        // the trap's own. Its one use is spent, and it vanishes.
        EXPECT_EQ(CurrentUser.HitPoints, 47);
        EXPECT_FALSE(AnyObjectAt(Ahead));
    });
    EXPECT_THAT(seen, ContainsRegex(R"(\{sentry\}.*\[304\].*\[2585\])"));
}

TEST_F(Fight, AScavengerFollowsAVictoryWhereSomethingLiesButNeverAFlight) {
    // Three encounters in turn: a victory on bare ground, an escape with a laptop lying there, and
    // a victory with the laptop there, after which the player runs from the vulture.
    Visit(
        "\rAA"
        "\rAR"
        "\rAA\rR",
        [] {
            constexpr Place Wilds{2, 5, 5};
            const auto meetCrab = [&] {
                RandomEncounter(Wilds, 0, monster_flag::NoRandom);
                return Seen();
            };
            MoveTo(CurrentUser, Wilds);
            // At odds of 100 a scavenger who stays away does so by the rules, not by chance. The
            // player's agility of 60000 below makes his runs succeed.
            WorldData.Levels[Wilds.Level].ScavOdds = 100;
            Arm(CurrentUser, 99);
            CurrentUser.Agility = 60000;
            EXPECT_THAT(meetCrab(), Not(HasSubstr("{vulture}")));
            CreateObjectAt(NewItem(application::Laptop), Wilds);
            EXPECT_THAT(meetCrab(), Not(HasSubstr("{vulture}")));

            EXPECT_THAT(meetCrab(), ContainsRegex(R"(\{crab\}.*\[304\].*\{vulture\})"));
            EXPECT_TRUE(Foe.Inventory[1].Is(application::Laptop));
            EXPECT_THAT(Ground(), IsEmpty());
        });
}

TEST_F(Fight, OddDataNeitherCrashesNorHangs) {
    const std::string seen = Visit("\rAFW\r", [] {
        MeetCrab();
        CombatTextClasses.clear();
        CurrentUser.CombatMode = 9;
        CurrentUser.Inventory[1] = NewItem(application::WarpDevice);
        (CurrentUser.Equipment[equipment::Laptop] = NewItem(application::Laptop))
            .Var3.Set(laptop_feature::CombatOdds);
        OpponentFighter.Monster.ItemRuleCount = 200;
        for (TUserRecord* user : {&CurrentUser, &Foe}) {
            // Arm sets strength and dexterity, so the zeros have to come after it.
            Arm(*user, 0);
            user->Strength = user->Dexterity = user->Agility = 0;
        }
        Foe.Equipment[equipment::RangedWeapon] = Weapon(application::RangedWeapon, 0);
        Foe.Equipment[equipment::RangedWeapon].Var1 = 9'002;  // at least 9, at most 2
        EXPECT_FALSE(FightMonster());
        // The reversed range counts as 9, so 50 - 9 = 41. Blows of 0 cannot end the fight, so the
        // frenzy has to stop by itself after a long run of them; then W warps out.
        EXPECT_EQ(CurrentUser.HitPoints, 41);
        EXPECT_GT(CurrentUser.Hits, 100);

        WorldData.MenuCount = 0;
        EXPECT_FALSE(FightMonster());
    });
    EXPECT_THAT(seen, AllOf(HasSubstr("[406]"), HasSubstr("String Undefined")));
}

}  // namespace
