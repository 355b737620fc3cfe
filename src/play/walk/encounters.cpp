/*
 * Picks by lot a monster zone that suits the place, and fights its monster. RandomEncounter has
 * DrawZone throw zone numbers at CheckZoneAccepts until one passes, then hands that number to
 * Fight. A fight that returns true may bring a scavenger, for which RandomEncounter calls itself
 * with other flags.
 */
#include "play/walk/encounters.h"

#include <algorithm>

#include "common/random.h"
#include "door/output.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/places.h"
#include "gamedata/scene.h"
#include "play/combat/combat.h"
#include "play/combat/first_contact.h"

namespace {

// The draws are random and may repeat, so this bounds the search: a place where few zones fit can
// go without an encounter although one would accept.
constexpr int MaxDraws = 1999;
/// The passable code of terrain that is water.
constexpr int Water = 4;
constexpr std::string_view FightMusic = "DEATH";

bool IsAlive(int user) { return PlayerPositionTable.Has(user) && PlayerPositionTable[user].Alive; }

// Both bounds are inclusive and compared as squares, which spares a root: with MinDist 3 and
// MaxDist 5, a square 3 east and 4 south of the origin gives 25 and is still in range.
bool IsInRange(const TEncounterZone& zone, Place place) {
    const std::int64_t distance = SquaredDistance({zone.OrigMap, zone.OrigX, zone.OrigY}, place);
    return zone.OrigMap == place.Level && distance >= zone.MinDist * zone.MinDist &&
           distance <= zone.MaxDist * zone.MaxDist;
}

bool SuitsTerrain(const TEncounterZone& zone, Place place) {
    const bool suitsElement = TerrainDefAt(place).Passable == Water
                                  ? zone.HasFlag(monster_flag::WaterOnly | monster_flag::LandWater)
                                  : !zone.HasFlag(monster_flag::WaterOnly);
    const int terrain = TerrainAt(place);
    // An unused entry is 0 and must not match; a first entry of 0 lifts the restriction
    // altogether.
    const auto isHere = [&](int listed) { return listed != 0 && listed == terrain; };
    return suitsElement &&
           (zone.TerrainRestriction[1] == 0 || std::ranges::any_of(zone.TerrainRestriction, isHere));
}

/// Scavengers and thieves come only for loot, and some monsters shun the player who killed them.
bool WantsToCome(int number, const TEncounterZone& zone) {
    // Zones without these flags are settled here, before a monster or user record has to be
    // loaded.
    if (!zone.HasFlag(monster_flag::Scavenger | monster_flag::Thief | monster_flag::Avoid)) return true;
    TFighterRecord monster;
    LoadMonster(number, true, monster);
    // A player's clone is judged by that player's stored record, including who killed him last.
    if (zone.HasFlag(monster_flag::IsReal)) monster.User = LoadUserRecord(zone.IsReal);
    if (zone.HasFlag(monster_flag::Scavenger) && !FindsGroundLoot(monster)) return false;
    if (zone.HasFlag(monster_flag::Thief) && !FindsInventoryLoot(CurrentUser, monster)) return false;
    return !zone.HasFlag(monster_flag::Avoid) || monster.User.KilledByPlayer != CurrentUserNumber;
}

/// 0 when no zone accepts.
int DrawZone(Place place, unsigned required, unsigned forbidden) {
    const int choices = MonsterCount() - FirstDrawnMonster + 1;
    for (int draw = 0; draw < MaxDraws && choices > 0; ++draw) {
        const int zone = FirstDrawnMonster + Random(choices);
        if (CheckZoneAccepts(zone, place, required, forbidden)) return zone;
    }
    return 0;
}

bool Fight(int number) {
    const TEncounterZone& zone = MonsterZone(number);
    if (zone.HasFlag(monster_flag::IsReal)) return FightPlayerClone(zone.IsReal);
    LoadFighters(AttackerTemplate, number);
    return FightMonster();
}

}  // namespace

bool CheckZoneAccepts(int number, Place place, unsigned required, unsigned forbidden) {
    const TEncounterZone& zone = MonsterZone(number);
    if (EncounterZoneFilter != 0 && EncounterZoneFilter != number) return false;
    // A zone needs all the required flags, but a single forbidden one rules it out.
    if ((zone.MonsterFlags & required) != required || zone.HasFlag(forbidden)) return false;
    if (zone.IfAlive != 0 && !IsAlive(zone.IfAlive)) return false;
    if (zone.HasFlag(monster_flag::IsReal) && !IsAlive(zone.IsReal)) return false;
    // WantsToCome stands last because it may load records and search for loot.
    if (!IsInRange(zone, place) || !SuitsTerrain(zone, place) || !WantsToCome(number, zone)) return false;
    // One whom another node plays or fights is met by nobody else meanwhile.
    return !zone.HasFlag(monster_flag::IsReal) || !UserFile::IsHeld(zone.IsReal);
}

void RandomEncounter(Place place, unsigned required, unsigned forbidden) {
    if (!IsWilderness(CurrentUser.MapLevel)) return;
    const int zone = DrawZone(place, required, forbidden);
    if (zone == 0) return;
    SetMusicModule(FightMusic);
    if (required == monster_flag::Scavenger) NewLine();
    // Each won fight rolls again, so scavengers can follow one another until the roll fails, no
    // zone accepts or the player falls.
    if (Fight(zone) && CurrentUser.Alive && Chance(LevelRecord(place.Level).ScavOdds)) {
        RandomEncounter(place, monster_flag::Scavenger, 0);
    }
}
