// The formulas of a fight, against figures worked out by hand.
#include <set>

#include "play/combat/close_attacks.h"
#include "play/combat/damage.h"
#include "play/combat/protection.h"
#include "play/combat/ranged_attacks.h"
#include "tests/play/combat/arena.h"

using namespace testing;

namespace {

using CombatRules = PlayTest;

// Makes armour or a shield with the given wear left and percentage of protection. In the odds
// below, 40 uses at 50 percent count as 20 points and 40 at 25 percent as 10.
TItem Covering(int application, int uses, int percent) {
    TItem item = NewItem(application);
    item.Uses = uses;
    item.Var2 = percent;
    return item;
}

TEST_F(CombatRules, ChancesFollowDexterityAgilityAndUpgrades) {
    Visit([] {
        MeetCrab();
        CurrentUser.Dexterity = 30;
        CurrentUser.Agility = 10;
        EXPECT_EQ(AttributeRatioPercent(CurrentUser, Foe), 25);
        EXPECT_EQ(CloseHitChance(PlayerFighter, OpponentFighter), 75);
        SetBitGroup(CurrentUser.Equipment[equipment::CloseWeapon], weapon_level::Accurize, 2);
        PlayerFighter.Monster.MonsterFlags |= monster_flag::Berserk;
        EXPECT_NEAR(CloseHitChance(PlayerFighter, OpponentFighter), 99, 1e-9);  // 75 x 1.2 x 1.1
        // Each further shot loses 15, a fifth of the first shot's 75.
        for (const auto& [shot, chance] : {std::pair{1, 75}, {2, 60}, {3, 45}}) {
            EXPECT_NEAR(RangedHitChance(CurrentUser, Foe, shot), chance, 1e-9);
        }
        // The chance is 50 x dexterity / agility, above 50 x 30 / 20 = 75. With 1311 the product
        // is 65550, which would wrap to 14 in 16 bits and leave next to no chance.
        CurrentUser.Dexterity = 1311;  // times 50, it no longer fits 16 bits
        EXPECT_GT(RangedHitChance(CurrentUser, Foe, 1), 100);

        // Agility is the divisor, so zero is a case of its own and counts as 100 percent. Berserk
        // still adds its tenth, which gives 110, but Accurize does not, or it would be 132. The
        // third shot loses nothing either.
        Foe.Agility = 0;
        EXPECT_NEAR(CloseHitChance(PlayerFighter, OpponentFighter), 110, 1e-9);
        EXPECT_EQ(RangedHitChance(CurrentUser, Foe, 3), 100);
        EXPECT_EQ(AttributeRatioPercent(CurrentUser, Foe), 100);
    });
}

TEST_F(CombatRules, ABlowIsScaledAndRoundedStepByStep) {
    Visit([] {
        MeetCrab();
        Arm(CurrentUser, 100);
        TItem& weapon = CurrentUser.Equipment[equipment::CloseWeapon];
        CurrentUser.Strength = 84;  // (28 + 14) / 21 = 2
        SetBitGroup(weapon, weapon_level::Intensify, 3);
        // 100 x 2 x 1.3 = 260. The strength factor of 2 belongs to the fighter, so ItemDamage
        // below stays at 130.
        EXPECT_EQ(BlowDamage(PlayerFighter), 260);
        EXPECT_EQ(ItemDamage(weapon), 130);
        weapon.Var3.Set(weapon_bit::Broken);
        // A broken weapon keeps 35 percent: 260 x 0.35 = 91.
        EXPECT_EQ(BlowDamage(PlayerFighter), 91);
        weapon.Var1 += 2'000'000;  // now it needs ammunition
        // Lacking ammunition costs the same share again, taken from the 91: 31.85, rounded to 32.
        // Berserk then adds a tenth, and 35.2 becomes 35.
        EXPECT_EQ(BlowDamage(PlayerFighter), 32);
        PlayerFighter.Monster.MonsterFlags |= monster_flag::Berserk;
        EXPECT_EQ(BlowDamage(PlayerFighter), 35);

        weapon = {};
        std::set<int> bareHanded;
        // The damage is random, so the set gathers the different results of 50 tries. Both 1 and 3
        // must turn up, and nothing else.
        for (int i = 0; i < 50; ++i) bareHanded.insert(AttackDamage(CurrentUser));
        EXPECT_THAT(bareHanded, ElementsAre(1, 3));
    });
}

TEST_F(CombatRules, TheOddsWeighDamageAgainstLifeAndProtection) {
    Visit([] {
        MeetCrab(100);
        CurrentUser.Dexterity = Foe.Dexterity = 20;
        CurrentUser.Equipment[equipment::RangedWeapon] = Weapon(application::RangedWeapon, 20);
        // Strength 21 makes the strength factor (7 + 14) / 21 = 1, so it leaves the weapon's 8
        // unscaled.
        Foe.Strength = 21;
        Foe.Equipment[equipment::CloseWeapon] = Weapon(application::CloseWeapon, 8);
        Foe.Equipment[equipment::Armour] = Covering(application::Armour, 40, 50);
        Foe.Equipment[equipment::AuxWeapon] = Covering(application::Shield, 40, 25);
        EXPECT_EQ(FightStrength(PlayerFighter, OpponentFighter), 20);  // (100 + 20 + 10 - 10) / (5 + 1)
        EXPECT_EQ(CombatOdds(PlayerFighter, OpponentFighter), 21);     // against 50 / (4 + 1)
    });
}

TEST(CombatGain, IsAllOfAMonstersExperienceButATenthOfAPlayersAndHisLead) {
    const TUserRecord weak{.Experience = 1005}, strong{.Experience = 5000}, odd{.Experience = -50};
    EXPECT_EQ(CombatGainValue(weak, strong, false), 5000);
    EXPECT_EQ(CombatGainValue(weak, strong, true), 500 + 3995);
    // A tenth of 1005 is cut to 100. The winner is ahead here, and his lead is not subtracted.
    EXPECT_EQ(CombatGainValue(strong, weak, true), 100);
    EXPECT_EQ(CombatGainValue(weak, odd, false), 0);
}

TEST_F(CombatRules, AShieldAndThenArmourWearDownBeforeTheirBearerIsHurt) {
    Visit([] {
        MeetCrab();
        Arm(Foe, 6);
        SetBitGroup(Foe.Equipment[equipment::CloseWeapon], weapon_level::Burner, 2);
        TItem& shield = CurrentUser.Equipment[equipment::AuxWeapon] = Covering(application::Shield, 20, 25);
        TItem& armour = CurrentUser.Equipment[equipment::Armour] = Covering(application::Armour, 10, 100);
        // Burner at level 2 triples the wear but not the wound: a blow of 6 takes 18 uses, so the
        // shield falls from 20 to 2. Those 2 uses still stop the whole second blow, and the
        // armour's 10 stop the third. Wear ends at zero and does not pass on to the next layer.
        // The fourth blow costs 6 hit points, from 50 to 44.
        for (const auto& [code, shieldUses, armourUses, hitPoints] :
             {std::tuple{"{WS", 2, 10, 50}, {"{WS", 0, 10, 50}, {"{WA", 0, 0, 50}, {"{WH", 0, 0, 44}}) {
            CloseRound(PlayerFighter, OpponentFighter, Stance::ShieldRaised);
            EXPECT_THAT(Seen(), StartsWith(code));
            EXPECT_THAT((std::vector<int>{shield.Uses, armour.Uses, CurrentUser.HitPoints}),
                        ElementsAre(shieldUses, armourUses, hitPoints));
        }
        EXPECT_EQ(Foe.Hits, 4);
        // These are still the 30 points he began with: with the shield raised the player strikes
        // no blow.
        EXPECT_EQ(Foe.HitPoints, 30);
    });
}

TEST_F(CombatRules, ADeathpulseAddsBlowsWhileAmmunitionLastsAndMayBreakTheWeapon) {
    Visit([] {
        MeetCrab(100);
        SetupRecord.BurstStep = 50;
        TItem& weapon = CurrentUser.Equipment[equipment::CloseWeapon];
        weapon.Var1 += 2'000'000;
        (CurrentUser.Inventory[1] = NewItem(application::Ammunition)).Var2 = 3;
        CloseRound(PlayerFighter, OpponentFighter, Stance::Deathpulse);
        EXPECT_EQ(Foe.HitPoints, 70);
        // The stack of three is used up over 30 points of damage, and an exhausted stack leaves
        // its slot empty.
        EXPECT_TRUE(CurrentUser.Inventory[1].empty());
        EXPECT_TRUE(IsBroken(weapon));
        EXPECT_THAT(Seen(), HasSubstr("[640]"));
    });
}

TEST_F(CombatRules, AFullyUpgradedGunLaunchesKnocksLooseStunsAndFiresUntilEmpty) {
    Visit([] {
        using namespace weapon_bit;
        MeetCrab(100);
        // Chances of 100 take the luck out of the effects, so that the order of messages and the
        // figures below are fixed.
        SetupRecord.CombatChance = SetupRecord.StunExtendChance = 100;
        SetupRecord.StunThreshold = {{0, 0, 100, 100, 100}};
        TItem& gun = CurrentUser.Equipment[equipment::RangedWeapon];
        gun = Weapon(application::RangedWeapon, 7, {Burst, Launcher, Shockwave, Stunner});
        gun.Var1 += 2'000'000;
        (CurrentUser.Inventory[1] = NewItem(application::Ammunition)).Var2 = 2;
        CurrentUser.Inventory[2] = NewItem(application::Grenade);
        Foe.Inventory[5] = NewItem(application::Key);

        PlayerRangedAttack(PlayerFighter, OpponentFighter);
        // The grenade goes first, then come two ranged hits, one for each unit of ammunition.
        EXPECT_THAT(Seen(), ContainsRegex(R"(R3.*GH.*\[636\].*RH.*RH)"));
        // The grenade takes 10 and the two shots 7 each, which leaves 76.
        EXPECT_EQ(Foe.HitPoints, 100 - 10 - 2 * 7);
        EXPECT_EQ(CurrentUser.Inventory[2].Uses, 2);
        EXPECT_THAT(Ground(), ElementsAre("KEY"));
        // The first stunning shot gives 3 rounds and the second extends them by 1.
        EXPECT_EQ(OpponentFighter.Monster.StunRounds, 3 + 1);

        // A stunned opponent loses his turn, and the round uses up one of his four.
        CloseRound(PlayerFighter, OpponentFighter, Stance::Busy);
        EXPECT_THAT(Seen(), StartsWith("{ST"));
        EXPECT_EQ(OpponentFighter.Monster.StunRounds, 3);

        OpponentFighter.Monster.StunRounds = 0;
        OpponentFighter.Monster.MonsterFlags |= monster_flag::NoStun;
        ApplyStunner(PlayerFighter, OpponentFighter);
        EXPECT_EQ(OpponentFighter.Monster.StunRounds, 0);

        // The grenade that took 10 points before now takes 3 of 4: it leaves its victim at 1 and
        // does not kill.
        Foe.HitPoints = 4;
        LaunchGrenade(PlayerFighter, OpponentFighter, 2);
        EXPECT_EQ(Foe.HitPoints, 1);
    });
}

}  // namespace
