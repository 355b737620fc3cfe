/*
 * Shows a character's condition on three screens: his weapons, his protection, and his fighting
 * record with a table of dangers. A typed command bypasses all three and goes to ItemCommand. The
 * item pages come from the module for single items; the record and the table are worked out here.
 * For the table, SurveyMonsters sorts the monsters by distance, and ShowDangerTable sets the
 * averages of each ring against the character's own figures.
 */
#include "play/town/statistics.h"

#include <cmath>

#include "gamedata/economy.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/level_maps.h"
#include "gamedata/monsters.h"
#include "gamedata/players.h"
#include "gamedata/profile.h"
#include "gamedata/prompts.h"
#include "play/town/item_pages.h"

namespace {

namespace text {
constexpr TextRange WeaponsHeading{958, 959}, ProtectionHeading{985, 986}, RecordHeading{1113, 1114};
constexpr TextId Won{971}, Fled{972}, Surrendered{973}, Kills{990}, Hits{974};
constexpr TextId ExperienceNeeded{976}, LevelIsDue{977};
constexpr TextId PlayerKilled{980}, KilledByPlayer{981}, MonsterKilled{982}, KilledByMonster{983},
    Nobody{984};
constexpr TextRange DangerHeading{963, 964};
constexpr TextId Band{965}, BandEnd{966};
}  // namespace text

/// The danger table sorts the first level's monsters into rings around its origin.
constexpr int DangerLevel = 1, BandWidth = 30, BandCount = 5;
constexpr int SecondColumn = 36;

struct DangerBand {
    int Monsters = 0;
    int Dexterity = 0, Agility = 0;  // sums
};

// Adds the distance between the two origins to the middle of the zone's own range. A zone 30 east
// and 40 south of the level's origin, reaching from 10 to 20, gives 50 + 15 = 65, and 65 / 30 + 1
// puts it in band 3.
int BandOf(const TEncounterZone& zone) {
    const TLevelRecord& level = LevelRecord(DangerLevel);
    const Real distance = std::hypot(Real(zone.OrigX - level.OriginX), Real(zone.OrigY - level.OriginY));
    return Round(distance + Real(zone.MinDist + zone.MaxDist) / 2) / BandWidth + 1;
}

Slots<DangerBand, BandCount> SurveyMonsters() {
    Slots<DangerBand, BandCount> bands;
    for (int number = 1; number <= MonsterCount(); ++number) {
        const TEncounterZone& zone = MonsterZone(number);
        // Five bands of 30 reach up to 149, and zones beyond that are left out. The test stands
        // before ReadMonsterData, so only monsters that count are read.
        if (zone.OrigMap != DangerLevel || !bands.Has(BandOf(zone))) continue;
        const TMonsterData monster = ReadMonsterData(number);
        DangerBand& band = bands[BandOf(zone)];
        ++band.Monsters;
        band.Dexterity += monster.Dex;
        band.Agility += monster.Agl;
    }
    return bands;
}

// Equal figures give an even chance of 50 percent; a dexterity of 60 against an agility of 40
// gives 75.
std::int64_t HitChance(int dexterity, int agility) { return Round(SafeDivide(dexterity * 50, agility)); }

void ShowDangerTable(const TUserRecord& user) {
    const auto bands = SurveyMonsters();
    const int dexterity = EffectiveAttribute(user, Attribute::Dexterity);
    const int agility = EffectiveAttribute(user, Attribute::Agility);
    Print(text::DangerHeading);
    for (int number = 1; number <= BandCount; ++number) {
        const DangerBand& band = bands[number];
        // Leaves out rings without monsters, and so keeps the averages below from dividing by 0.
        if (band.Monsters == 0) continue;
        // The left column is the character's chance to hit an average monster of the ring.
        Print(text::Band, number, text::BandEnd, HitChance(dexterity, band.Agility / band.Monsters), '%');
        PadToColumn(SecondColumn);
        // The right column is the chance that such a monster misses him. A mean dexterity of 30
        // against his agility of 50 hits in 30 percent of cases, so 70 is shown.
        PrintLine(text::Band, number, text::BandEnd, 100 - HitChance(band.Dexterity / band.Monsters, agility),
                  '%');
    }
}

void PrintShare(TextId label, Real part, Real whole) {
    // A new character has fought no combats, so the whole may be 0; SafeDivide is there for that
    // case. 3 of 12 prints as 25.
    PrintLine(label, Round(SafeDivide(part * 100, whole)), '%');
}

std::string MonsterName(int monster) { return ProperCase(ReadMonsterData(monster).Name); }

void PrintFoe(TextId label, int number, std::string (*nameOf)(int)) {
    // Number 0 means that there has been no such foe, and no name is looked up for it.
    number == 0 ? PrintLine(label, text::Nobody) : PrintLine(label, nameOf(number));
}

void ShowRecord(const TUserRecord& user) {
    PrintShare(text::Won, user.Kills, user.CombatCount);
    PrintShare(text::Fled, user.TimesFled, user.CombatCount);
    PrintShare(text::Surrendered, user.TimesSurrendered, user.CombatCount);
    PrintLine(text::Kills, user.Kills);
    // Hits and misses are added as Real, so that two large counters cannot overflow their sum.
    PrintShare(text::Hits, user.Hits, Real(user.Hits) + user.Misses);
    // What is still missing for the next level: 4200 points towards 5000 leave 800. At 0 or below,
    // the level has been earned and the other line is printed.
    const std::int64_t needed = Round(Real(ExperienceForLevel(user.Level + 1)) - user.Experience);
    needed > 0 ? PrintLine(text::ExperienceNeeded, needed) : PrintLine(text::LevelIsDue);
    PrintFoe(text::PlayerKilled, user.LastPlayerKilled, UserName);
    PrintFoe(text::KilledByPlayer, user.KilledByPlayer, UserName);
    PrintFoe(text::MonsterKilled, user.LastMonsterKilled, MonsterName);
    PrintFoe(text::KilledByMonster, user.KilledByMonster, MonsterName);
}

}  // namespace

void ShowStatistics(const TUserRecord& user, std::string_view command) {
    // The command shows its own screen and returns without the key prompts of the full display.
    if (!command.empty()) return ItemCommand(user, command);

    ClearScreen();
    Print(text::WeaponsHeading);
    ShowRangedWeaponPage(user, user.Equipment[equipment::RangedWeapon]);
    ShowCloseWeaponPage(user, user.Equipment[equipment::CloseWeapon]);
    NewLineWaitForKey();

    ClearScreen();
    Print(text::ProtectionHeading);
    ShowArmourPage(user.Equipment[equipment::Armour]);
    // The shield is worn in the auxiliary slot. If a weapon is there instead, the page prints
    // "n/a".
    ShowShieldPage(user.Equipment[equipment::AuxWeapon]);
    ShowLiningPage(user.Equipment[equipment::MedicalLining]);
    NewLineWaitForKey();

    ClearScreen();
    PrintLine(text::RecordHeading);
    ShowRecord(user);
    ShowDangerTable(user);
    NewLineWaitForKey();
}
