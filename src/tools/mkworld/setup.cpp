// The setup record: a world's settings, laid over the game's built-in values.
#include "storage/data_tables.h"
#include "tools/mkworld/commands.h"
#include "tools/mkworld/settings.h"

namespace mkworld {
namespace {

// clang-format off
#define FIELD(name) {#name, Into(&TMiscSetup::name)}
// FIELD uses the member's own name as the word in the source, so renaming a member also changes
// what the tables must say. The lookup is exact, case included, and a member left out of this list
// is refused as "no such setting". The member's type picks the overload of Setting::Into, and with
// it the values wanted: a TScreenPos takes a column and a row, as in "10,5", a TScreenColor a
// foreground and a background, and a Bool may stand without a value.
const Fields<TMiscSetup> SetupFields = {
    FIELD(StartStrength), FIELD(StartDexterity), FIELD(StartAgility), FIELD(StartHitPoints),
    FIELD(StartMoney), FIELD(StartDevice), FIELD(BaseCost), FIELD(Level2Experience), FIELD(ExperienceMult),
    FIELD(ExperLevelRepeat), FIELD(BonusPointsPerLevel), FIELD(FortStartDevice), FIELD(FortStartEnergy),
    FIELD(MaxItemsPerBase), FIELD(MaxBasesPerPlayer), FIELD(JanitorPayment), FIELD(JanitorAvailable),
    FIELD(StatisticalCombat), FIELD(AlphaCombat), FIELD(ReflexCombat), FIELD(ReflexDelay),
    FIELD(ReflexHitThreshold), FIELD(ReflexHitIncrement), FIELD(AlphaDelay), FIELD(AlphaHitThreshold),
    FIELD(CombatOptionPos), FIELD(CombatMarkColor), FIELD(CombatStatusPos), FIELD(CombatStatusColor),
    FIELD(DaysActiveBeforeLoan), FIELD(BankListPos), FIELD(BankListColor), FIELD(BankTotalPos),
    FIELD(BankTotalColor), FIELD(LoanInterest), FIELD(NormalAcctInterest), FIELD(GameAcctInterest),
    FIELD(MaxLoanPercent), FIELD(QuestListPos), FIELD(QuestListColor), FIELD(QuestListColor2),
    FIELD(QuestReward1), FIELD(QuestReward2), FIELD(DaysAwayDeathLimit), FIELD(DaysAwayRemovalLimit),
    FIELD(NormalAcctMax), FIELD(GameAcctMax), FIELD(AccountLimitC), FIELD(LootValueFactor), FIELD(AmmoRate),
    FIELD(AmmoName), FIELD(AmmoKinds), FIELD(QuestPos2), FIELD(QuestRerollPos), FIELD(QuestRerollColor),
    FIELD(QuestVotePos), FIELD(QuestVoteColor), FIELD(QuestPoints), FIELD(TaxLevel1), FIELD(TaxPercent1),
    FIELD(MaxFortAttacksPerDay), FIELD(TriviaPayoff), FIELD(MaxBet), FIELD(SubstFrom), FIELD(SubstTo),
    FIELD(CombatTextPos), FIELD(TeleportFigure), FIELD(MaxDeathsPerDay), FIELD(FortressFigureA),
    FIELD(FortressFigureB), FIELD(FortResalePercent), FIELD(RoundPrice), FIELD(UpgradeBit7Mult),
    FIELD(AccurizeMult), FIELD(IntensifyMult), FIELD(UniAmmoMult), FIELD(StunnerMult), FIELD(ShockwaveMult),
    FIELD(LauncherMult), FIELD(LauncherAccurizePenalty), FIELD(CombatChance), FIELD(BurnerMult),
    FIELD(DeathpulseMult), FIELD(BurstMax), FIELD(BurstMin), FIELD(BurstStep), FIELD(StunThreshold),
    FIELD(StunExtendChance), FIELD(CollectorMoneyPercent), FIELD(CollectorMoneyCap),
    FIELD(CollectorMedicalPercent), FIELD(CollectorMedicalCap), FIELD(CollectorEnergyPercent),
    FIELD(CollectorEnergyCap), FIELD(ScanDecloakMult), FIELD(UpgradeMult10), FIELD(UpgradeMult20),
    FIELD(UpgradeMult30), FIELD(UpgradeBase10), FIELD(UpgradeBase20), FIELD(UpgradeBase30), FIELD(TaxLevel2),
    FIELD(TaxPercent2), FIELD(TeamDiscountPercent), FIELD(MoneyPerPoint), FIELD(MaxedPercent),
    FIELD(QuestCount), FIELD(RaiseLevelAllCities), FIELD(BankCap), FIELD(BankFigure), FIELD(RobberyFigureA),
    FIELD(RobberyFigureB),
};
#undef FIELD
// clang-format on

}  // namespace

// There is just one record, so the settings need no number before them and go straight to Apply,
// not through ReadRecords. What the source does not mention keeps the value that a new TMiscSetup
// has. Nothing rejects a setting given twice: for a plain number the later value replaces the
// earlier. Only the first file is read, and main sees to it that there is one.
void MakeSetup(const FileNames& files) {
    TMiscSetup setup;
    for (const Line& line : ReadStatements(files.front())) {
        for (Setting& setting : ParseSettings(line)) Apply(setting, SetupFields, setup);
    }
    // A faulty setting ends the program before this point, so the file is written only from a
    // source that was read to its end.
    WriteSetupFile(SetupFileName, setup);
}

}  // namespace mkworld
