// The settings of a data set: MISC.BIN, and the setup block of GAME.DEF.
#pragma once

#include "common/fields.h"
#include "common/real48.h"
#include "common/records/game_state.h"

/// Where the game writes over an ANSI picture.
struct TScreenPos {
    Byte Column, Row;
};

struct TScreenColor {
    Byte Foreground, Background;
};

/// A new record holds the game's built-in values, which stand wherever a data set's block is too short.
/// Fields that end in Mult are percentages of a device's cost.
struct TMiscSetup {
    // A new character.
    Word StartStrength = 21, StartDexterity = 21, StartAgility = 21;
    Word StartHitPoints = 25;
    Long StartMoney = 2000;
    Slots<ShortString<20>, 8> StartDevice{
        {"MEDKIT/10", "RATIONS/5", "SACRE MAP", "USER MANUAL", "FLASHBOMB"}};
    Long BaseCost = 250000;

    // The experience curve.
    Long Level2Experience = 1250;
    Byte ExperienceMult = 200;  // percent from level to level
    Byte ExperLevelRepeat = 9;  // beyond it each level adds the same step; 0: no limit
    Byte BonusPointsPerLevel = 5;

    // A new fortress.
    Slots<ShortString<25>, 5> FortStartDevice{{"ROBOPISTOL", "WINDMILL", "ENERGY BARS"}};
    Long FortStartEnergy = 250;
    Word MaxItemsPerBase = 50;
    Word MaxBasesPerPlayer = 25;

    Long JanitorPayment = 5;  // for each ground object cleared
    Bool JanitorAvailable = true;

    // The combat modes and the range screen.
    Bool StatisticalCombat = true, AlphaCombat = true, ReflexCombat = true;
    Word ReflexDelay = 30, ReflexHitThreshold = 6, ReflexHitIncrement = 7;
    Word AlphaDelay = 50, AlphaHitThreshold = 14;
    Slots<TScreenPos, 7> CombatOptionPos{{{4, 4}, {4, 10}, {4, 11}, {4, 9}, {4, 5}, {4, 8}, {4, 15}}};
    TScreenColor CombatMarkColor{4, 1};
    TScreenPos CombatStatusPos{54, 6};
    TScreenColor CombatStatusColor{12, 1};

    // The bank.
    Byte DaysActiveBeforeLoan = 1;
    TScreenPos BankListPos{48, 5};
    TScreenColor BankListColor{15, 1};
    TScreenPos BankTotalPos{48, 11};
    TScreenColor BankTotalColor{14, 1};
    Byte LoanInterest = 20, NormalAcctInterest = 7, GameAcctInterest = 14;
    Byte MaxLoanPercent = 15;

    // The quest board and the rewards of the boss quests.
    TScreenPos QuestListPos{27, 7};
    TScreenColor QuestListColor{12, 1};
    Reserved<2> Spare1;
    TScreenColor QuestListColor2{11, 1};
    Slots<Long, PuritronPartCount> QuestReward1{
        // money
        {500000, 500000, 500000, 500000, 500000, 500000, 500000, 500000, 500000}};
    Slots<Long, PuritronPartCount> QuestReward2{
        // experience
        {75000, 75000, 75000, 75000, 75000, 75000, 75000, 75000, 75000}};

    // Limits that the maintenance applies.
    Word DaysAwayDeathLimit = 32, DaysAwayRemovalLimit = 45;
    Long NormalAcctMax = 50000000, GameAcctMax = 50000000;
    Long AccountLimitC = 50000000;  // of the loan account

    Real48 LootValueFactor = Real48::From(2);  // on the price of what an opponent sells

    // Ammunition; a rate is the energy in one round.
    Slots<Byte, 20> AmmoRate{{0, 0, 1, 2, 3, 4, 5, 12, 30, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
    Slots<ShortString<20>, 20> AmmoName{{"Crossbow bolts", "9mm ammo", "Power pack energy", "Graviton energy",
                                         "Plasma energy", "Widow energy", "Neutron energy", "Trivex fuel",
                                         "Nuke Shell", "FortShell", "DreamStuff"}};
    Word AmmoKinds = 11;

    // More of the quest board.
    TScreenPos QuestPos2{42, 7};
    TScreenPos QuestRerollPos{36, 7};
    TScreenColor QuestRerollColor{12, 1};
    TScreenPos QuestVotePos{21, 17};
    TScreenColor QuestVoteColor{12, 1};
    Slots<Word, PuritronPartCount> QuestPoints{{100, 100, 100, 100, 100, 100, 100}};

    Byte TaxLevel1 = 10, TaxPercent1 = 10;
    Byte MaxFortAttacksPerDay = 15;
    Long TriviaPayoff = 5;
    Long MaxBet = 500000;
    Slots<Byte, 10> SubstFrom{{6, 11}}, SubstTo{{1, 1}};  // terrain that changes once all quests are done
    TScreenPos CombatTextPos{15, 9};
    Byte TeleportFigure = 30;         // the longest jump between fortresses
    Byte MaxDeathsPerDay = 3;         // 0: no limit
    Comp FortressFigureA = 50000000;  // the cap of a treasury
    Comp FortressFigureB = 100000;    // the cap of an energy stock
    Reserved<2> Spare2;
    Word FortResalePercent = 65;

    // Weapon upgrades and their effects.
    Word RoundPrice = 100;
    Word UpgradeBit7Mult = 500;  // the three-round burst
    Slots<Word, 7> AccurizeMult{{100, 300, 500, 700, 900, 1100, 1300}};
    Slots<Word, 7> IntensifyMult{{100, 300, 500, 700, 900, 1100, 1300}};
    Word UniAmmoMult = 300, StunnerMult = 400, ShockwaveMult = 400, LauncherMult = 400;
    Word LauncherAccurizePenalty = 3;
    Word CombatChance = 15;  // of a shockwave
    Slots<Word, 7> BurnerMult{{75, 150, 225, 300, 375, 450, 525}};
    Word DeathpulseMult = 500;
    Word BurstMax = 10, BurstMin = 5;                    // a deathpulse's extra blows
    Word BurstStep = 5;                                  // the chance of breaking that each adds
    Slots<Word, 5> StunThreshold{{7, 15, 30, 60, 100}};  // for five rounds down to one
    Word StunExtendChance = 75;

    // What fortress collectors make of the objects that they gather, and the most in a day.
    Word CollectorMoneyPercent = 35;
    Long CollectorMoneyCap = 25000000;
    Word CollectorMedicalPercent = 75;
    Long CollectorMedicalCap = 1000;
    Word CollectorEnergyPercent = 75;
    Long CollectorEnergyCap = 10000;

    // Scanner and armour upgrades.
    Word ScanDecloakMult = 100;
    Word UpgradeMult10 = 100, UpgradeMult20 = 300, UpgradeMult30 = 500;
    Long UpgradeBase10 = 250000, UpgradeBase20 = 500000, UpgradeBase30 = 1000000;

    Byte TaxLevel2 = 20, TaxPercent2 = 25;
    Byte TeamDiscountPercent = 5;
    Long MoneyPerPoint = 2000;
    Word MaxedPercent = 125;
    Word QuestCount;
    Bool RaiseLevelAllCities;
    Long BankCap = 25000000;     // the largest loan
    Byte BankFigure = 2;         // percent of a team's surplus worth that adds to a member's loan limit
    Word RobberyFigureA = 100;   // self-destruct energy for each point of damage
    Word RobberyFigureB = 5000;  // and for each item destroyed
};
static_assert(sizeof(TMiscSetup) == 1144);
