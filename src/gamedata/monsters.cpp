/*
 * Turns numbered entries of the data set into fighters: the raw data becomes the monster part, and
 * a character record built from it the user part, so that a fight can treat both sides alike.
 * LoadFighters fills the two global fighters in this way. RandomMonster picks by repeated draws
 * and looks only at the index, so a monster's full data is read only once a caller loads it.
 */
#include "gamedata/monsters.h"

#include "common/random.h"
#include "gamedata/data_set.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"

namespace {

constexpr int PersonType = 1;
constexpr int MaxDraws = 5000;
constexpr std::string_view LinkedNameStart = "!!!MONSTER", LinkedNameEnd = "***";

/// Empty when the slot is, or when its chance fails.
TItem CopyMonsterItem(const TMonsterData& monster, int slot) {
    const int device = monster.SlotDevice[slot], chance = monster.SlotQuantity[slot];
    // A quantity of 0 gives the item without any draw; other values are handed to Chance.
    if (device == 0 || (chance != 0 && !Chance(chance))) return {};
    // FirstCustomDevice itself maps to entry 1 of the monster's own items. A number without such
    // an entry, lower or higher, is taken as an ordinary device.
    const int custom = device - FirstCustomDevice + 1;
    return monster.CustomDevice.Has(custom) ? monster.CustomDevice[custom] : NewItem(device);
}

TUserRecord BuildUserPart(int number, const TMonsterData& monster) {
    TUserRecord user;
    user.RealName = LinkedMonsterName(number);
    user.Alias = monster.Name;
    user.Alive = true;
    user.Strength = monster.Str;
    user.Dexterity = monster.Dex;
    user.Agility = monster.Agl;
    user.HitPoints = user.MaxHitPoints = monster.HitPoints;
    user.Level = monster.Level;
    user.Experience = monster.Experience;
    user.Money = monster.Money;
    user.FighterTemplate = number;
    user.Sex = monster.Sex;
    MoveTo(user, {monster.OrigMap, monster.OrigX, monster.OrigY});
    for (int slot = 1; slot <= InventorySize; ++slot) GiveItem(user, CopyMonsterItem(monster, slot));
    // These slots are written directly, so each item keeps the slot number it has in the monster's
    // data.
    for (int slot = InventorySize + 1; slot <= PossessionSlots; ++slot) {
        Possession(user, slot) = CopyMonsterItem(monster, slot);
    }
    return user;
}

}  // namespace

std::string LinkedMonsterName(int number) {
    return std::string(LinkedNameStart) + IntToStr(number) + std::string(LinkedNameEnd);
}

bool IsLinkedMonsterName(std::string_view name) {
    return StartsWithIgnoringCase(name, LinkedNameStart) && name.ends_with(LinkedNameEnd);
}

int MonsterCount() { return MonsterIndex.size(); }

// The wide parameter lets a number from outside be checked before anything narrows it. Numbers
// start at 1, the index at 0.
bool IsMonster(std::int64_t number) { return number >= 1 && number <= MonsterCount(); }

const TEncounterZone& MonsterZone(std::int64_t number) {
    // Static, because a reference to it is returned and must outlive the call.
    static constexpr TEncounterZone Nowhere{};
    return IsMonster(number) ? MonsterIndex[number - 1] : Nowhere;
}

TMonsterData ReadMonsterData(std::int64_t number) {
    return IsMonster(number) ? GameDef().ReadMonster(MonsterZone(number)) : TMonsterData{};
}

void LoadMonster(int number, bool build, TFighterRecord& fighter) {
    fighter.Monster = ReadMonsterData(number);
    // Without build the user part stays as it is, which LoadFighters relies on: the player's own
    // character lives there.
    if (build) fighter.User = BuildUserPart(number, fighter.Monster);
    if (Chance(fighter.Monster.Friendly)) fighter.Monster.MonsterFlags |= monster_flag::Friendly;
}

void LoadFighters(int playerTemplate, int opponent) {
    LoadMonster(playerTemplate, false, PlayerFighter);
    LoadMonster(opponent, true, OpponentFighter);
    // Only the shared attacker template is adapted to the player. A character with a template of
    // his own keeps its type and picture.
    if (playerTemplate != AttackerTemplate) return;
    PlayerFighter.Monster.MonsterType = PersonType;
    PlayerFighter.Monster.CombatPic = DataSetInfo.PlayerCombatPictures.For(CurrentUser.Sex);
}

std::optional<int> RandomMonster(int monsterClass, int subclass, int& drawn) {
    // With 10 monsters there are 7 candidates, numbers 4 to 10. With 3 or fewer the loop never
    // runs, and drawn keeps the caller's value.
    const int candidates = MonsterCount() - FirstDrawnMonster + 1;
    for (int draw = 0; draw < MaxDraws && candidates > 0; ++draw) {
        drawn = FirstDrawnMonster + Random(candidates);
        const TEncounterZone& zone = MonsterZone(drawn);
        if (zone.OrigMap == monsterClass && (subclass == 0 || zone.OrigX == subclass)) return drawn;
    }
    // Draws may repeat, so an empty result means only that no draw matched, not that the class has
    // no monster.
    return {};
}

std::optional<int> RandomMonster(int monsterClass, int subclass) {
    int drawn = 0;
    return RandomMonster(monsterClass, subclass, drawn);
}
