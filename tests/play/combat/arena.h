// A fight whose course is certain: the player never misses, and his opponent never hits unless a test arms
// him.
#pragma once

#include "gamedata/data_set.h"
#include "gamedata/items.h"
#include "gamedata/monsters.h"
#include "gamedata/objects.h"
#include "play/combat/combat.h"
#include "tests/play_support/play_test.h"

inline constexpr TUserRecord& Foe = OpponentFighter.User;

/// It needs no ammunition.
inline TItem Weapon(int application, int damage, std::initializer_list<int> bits = {}) {
    TItem weapon = NewItem(application);
    weapon.Var1 = damage * 1000 + damage;
    for (const int bit : bits) weapon.Var3.Set(bit);
    return weapon;
}

/// Every blow hits an agility of 20, for just that damage.
inline void Arm(TUserRecord& user, int damage) {
    user.Strength = 21;
    user.Dexterity = 80;
    user.Equipment[equipment::CloseWeapon] = Weapon(application::CloseWeapon, damage);
}

/// The player hits for 10. The crab is worth 60 experience and 40 credits.
inline void MeetCrab(int hitPoints = 30) {
    constexpr int Crab = 4;
    LoadFighters(AttackerTemplate, Crab);
    Arm(CurrentUser, 10);
    Foe.HitPoints = Foe.MaxHitPoints = hitPoints;
    Foe.Dexterity = 0;
    Foe.Agility = 20;
}

/// The names of what lies on the player's square.
inline std::vector<std::string> Ground() {
    std::vector<std::string> names;
    for (const int slot : ObjectsAt(PlayerPlace())) names.push_back(ItemName(ObjectTable[slot]));
    return names;
}
