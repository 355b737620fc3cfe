/*
 * Lets an opponent help himself to the player's things, or refuse them, before the fight. Theft
 * rests on one exchange: CheapestLootSlot chooses what the thief gives up, a picker looks for
 * something to match or beat it, and the old item is dropped on the spot. The Finds functions ask
 * the same question without taking anything. Slots and objects count from 1, so 0 means that
 * nothing was found, and ItemsInFight keeps the slots for the narration.
 */
#include "play/combat/first_contact.h"

#include <span>

#include "common/random.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "play/combat/narration.h"

namespace {

std::span<const TItemRule> RulesOf(const TMonsterData& monster) {
    return {monster.ItemRules.begin(), std::min<std::size_t>(monster.ItemRuleCount, monster.ItemRules.Count)};
}

// A NukeItem rule decides at once, while the NukeAllBut rules add up to one list of what may stay.
// With NukeAllBut for 5 and 9, device 7 is forbidden and 9 is kept, unless a NukeItem rule names 9
// as well. Without either kind nothing is forbidden.
bool IsForbidden(const TMonsterData& monster, int device) {
    bool exclusive = false, allowed = false;
    for (const TItemRule& rule : RulesOf(monster)) {
        if (rule.Kind == item_rule::NukeItem && rule.Device == device) return true;
        if (rule.Kind != item_rule::NukeAllBut) continue;
        exclusive = true;
        allowed |= rule.Device == device;
    }
    return exclusive && !allowed;
}

/// Among the slots that the thief's own kit leaves free; 0 when there is none.
int CheapestLootSlot(const TFighterRecord& thief) {
    const auto& pack = thief.User.Inventory;
    int cheapest = 0;
    for (int slot = 1; slot <= InventorySize; ++slot) {
        if (thief.Monster.SlotDevice[slot] != 0) continue;
        if (cheapest == 0 || ItemValue(pack[slot]) < ItemValue(pack[cheapest])) cheapest = slot;
    }
    return cheapest;
}

/// The most valuable object here, if it is worth more than the given value; else 0.
int PickGroundLoot(std::int64_t value) {
    int best = 0;
    // The bar rises with each find: from 100, objects worth 80, 150, 150 and 120 give the first
    // 150.
    for (const int object : ObjectsAt(PlayerPlace())) {
        if (ItemValue(ObjectTable[object]) <= value) continue;
        value = ItemValue(ObjectTable[object]);
        best = object;
    }
    return best;
}

/// A slot of the victim's whose item is worth at least the given value; 0 when the thief finds none.
int PickInventoryLoot(const TUserRecord& victim, std::int64_t value) {
    constexpr int Tries = 25;
    // Slots are drawn with repetition, so a worthy item can be missed, and a yes from
    // FindsInventoryLoot does not promise that PickPocket, which draws afresh, will find one.
    for (int i = 0; i < Tries; ++i) {
        const int slot = Random(InventorySize) + 1;
        if (!victim.Inventory[slot].empty() && ItemValue(victim.Inventory[slot]) >= value) return slot;
    }
    return 0;
}

void Scavenge(TFighterRecord& thief) {
    const int slot = CheapestLootSlot(thief);
    if (slot == 0) return;
    TItem& pocket = thief.User.Inventory[slot];
    const int object = PickGroundLoot(ItemValue(pocket));
    if (object == 0) return;
    // Taken on the disk: a caller on another node may have picked it up first.
    const TItem loot = ObjectTable[object];
    SaveWithCurrentUser([&] {
        // The object's number may have changed by now, so it is looked up again by its item; if it
        // is gone, the thief keeps his own.
        const int there = FindSameObjectAt(PlayerPlace(), loot);
        if (there == 0) return;
        DropItemHere(pocket);
        pocket = ObjectTable[there];
        RemoveObject(there);
        ItemsInFight.ScavengedSlot = slot;
    });
}

void PickPocket(TUserRecord& victim, TFighterRecord& thief) {
    const int slot = CheapestLootSlot(thief);
    if (slot == 0) return;
    TItem& pocket = thief.User.Inventory[slot];
    const int robbed = PickInventoryLoot(victim, ItemValue(pocket));
    if (robbed == 0) return;
    // Dropped before the swap, which would otherwise put the thief's old item into the victim's
    // pack.
    DropItemHere(pocket);
    std::swap(pocket, victim.Inventory[robbed]);
    ItemsInFight.StolenSlot = slot;
}

}  // namespace

bool FindsGroundLoot(const TFighterRecord& thief) {
    const int slot = CheapestLootSlot(thief);
    return slot != 0 && PickGroundLoot(ItemValue(thief.User.Inventory[slot])) != 0;
}

bool FindsInventoryLoot(const TUserRecord& victim, const TFighterRecord& thief) {
    const int slot = CheapestLootSlot(thief);
    return slot != 0 && PickInventoryLoot(victim, ItemValue(thief.User.Inventory[slot])) != 0;
}

void PrepareOpponent(const TUserRecord& player, TFighterRecord& opponent) {
    for (const TItemRule& rule : RulesOf(opponent.Monster)) {
        if (rule.Kind == item_rule::FriendItem && FindDevice(player, rule.Device) != 0) {
            opponent.Monster.MonsterFlags |= monster_flag::Friendly;
        }
    }
}

void LetThiefSteal(TUserRecord& player, TFighterRecord& opponent) {
    // Cleared first so that no slot from an earlier fight is named. A monster with both flags
    // scavenges first, and the pickpocket then measures against the pack as that left it.
    ItemsInFight = {};
    if (opponent.Monster.HasFlag(monster_flag::Scavenger)) Scavenge(opponent);
    if (opponent.Monster.HasFlag(monster_flag::Thief)) PickPocket(player, opponent);
}

void DropForbiddenItems(TUserRecord& player, const TFighterRecord& opponent) {
    // The equipment in the order of its slots but for the armour, which comes third.
    constexpr int WornOrder[] = {equipment::CloseWeapon, equipment::RangedWeapon,  equipment::Armour,
                                 equipment::AuxWeapon,   equipment::MedicalLining, equipment::Laptop};
    const auto drop = [&](TItem& item) {
        if (!item.empty() && IsForbidden(opponent.Monster, item.Device)) DropItemHere(item);
    };
    for (TItem& item : player.Inventory) drop(item);
    for (const int slot : WornOrder) drop(player.Equipment[slot]);
}
