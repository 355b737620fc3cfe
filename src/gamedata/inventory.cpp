/*
 * Searches the slots of a user's record in memory, and puts items in or uses them up there. Most
 * finders share FindSlot, which returns the first match from slot 1 on, and differ in the test
 * they pass to it. Possession and RandomPossession count the equipment on after the inventory.
 */
#include "gamedata/inventory.h"

#include "common/random.h"
#include "common/records/monster.h"

namespace {

int FindSlot(const TUserRecord& user, const auto& matches) {
    for (int slot = 1; slot <= InventorySize; ++slot) {
        if (matches(user.Inventory[slot])) return slot;
    }
    return 0;
}

}  // namespace

int FirstFreeSlot(const TUserRecord& user) {
    return FindSlot(user, [](const TItem& item) { return item.empty(); });
}

bool GiveItem(TUserRecord& user, const TItem& item) {
    const int slot = FirstFreeSlot(user);
    if (slot != 0) user.Inventory[slot] = item;
    return slot != 0;
}

int FindApplication(const TUserRecord& user, int application) {
    return FindSlot(user, [&](const TItem& item) { return item.Is(application); });
}

int FindWithUses(const TUserRecord& user, int application) {
    return FindSlot(user, [&](const TItem& item) { return item.Is(application) && item.Uses > 0; });
}

int FindDevice(const TUserRecord& user, int device) {
    return FindSlot(user, [&](const TItem& item) { return !item.empty() && item.Device == device; });
}

int FindFewestUses(const TUserRecord& user, int application, int below, int least) {
    int found = 0;
    for (int slot = 1; slot <= InventorySize; ++slot) {
        const TItem& item = user.Inventory[slot];
        // The bound falls to the uses of each item found, and an equal count is passed over: slots
        // 1 to 3 with 5, 3 and 3 uses give slot 2.
        if (!item.Is(application) || item.Uses >= below || item.Uses < least) continue;
        found = slot;
        below = item.Uses;
    }
    return found;
}

int TotalUses(const TUserRecord& user, int application) {
    int total = 0;
    for (const TItem& item : user.Inventory) {
        if (item.Is(application)) total += item.Uses;
    }
    return total;
}

void UseOneCharge(TItem& item) {
    // An item with 1 use or 0 is cleared, which frees its slot for GiveItem.
    if (item.Uses > 1) {
        --item.Uses;
    } else {
        item = {};
    }
}

TItem& Possession(TUserRecord& user, int slot) {
    if (slot <= InventorySize) return user.Inventory[slot];
    // ListOrder counts from 1, so slot 19 takes its first entry.
    return user.Equipment[equipment::ListOrder[slot - InventorySize]];
}

TItem* RandomPossession(TUserRecord& user) {
    // Not in equipment::ListOrder: the last two are swapped.
    constexpr int DrawOrder[] = {equipment::CloseWeapon, equipment::RangedWeapon, equipment::Armour,
                                 equipment::Laptop,      equipment::AuxWeapon,    equipment::MedicalLining};
    // Empty slots are drawn too, so null does not prove that he has nothing: a single item among
    // 24 slots escapes a hundred even draws about 14 times in 1000.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int slot = Random(PossessionSlots);
        TItem& item =
            slot < InventorySize ? user.Inventory[slot + 1] : user.Equipment[DrawOrder[slot - InventorySize]];
        if (!item.empty()) return &item;
    }
    return nullptr;
}
