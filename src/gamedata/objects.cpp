/*
 * Finds, creates and drops the objects of the world in the shared ObjectTable. An object's own
 * position tells where it lies: on a square, or in a fortress when its level is InFortress and its
 * X the fortress number. Searches scan the slots up to HighestObjectSlot, while creation and
 * removal go through LiveWorld.Objects. Slots count from 1, which leaves 0 free to mean "none" or
 * "table full".
 */
#include "gamedata/objects.h"

#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/players.h"

namespace {

namespace text {
constexpr TextRange ObjectsHeading{129, 130};
}

// The order decides what survives when the table is nearly full: earlier items get the last free
// slots, and armour comes after the other equipment.
constexpr int DropOrder[] = {equipment::AuxWeapon,     equipment::CloseWeapon, equipment::RangedWeapon,
                             equipment::MedicalLining, equipment::Laptop,      equipment::Armour};

// The result is a list of its own, so a caller can remove objects while walking through it.
std::vector<int> SlotsWhere(const auto& matches) {
    std::vector<int> slots;
    for (int slot = 1; slot <= HighestObjectSlot; ++slot) {
        if (matches(slot)) slots.push_back(slot);
    }
    return slots;
}

}  // namespace

bool ObjectExists(std::int64_t slot) { return LiveWorld.Objects.Exists(slot); }

bool IsObjectAt(std::int64_t slot, Place place) {
    // The existence test must come first, since it guards the index into the table.
    return ObjectExists(slot) && PlaceOf(ObjectTable[slot]) == place;
}

bool AnyObjectAt(Place place) {
    // Emptiness is tested as well, because a free slot below the highest one still has a position
    // that could match.
    return std::any_of(ObjectTable.begin(), ObjectTable.begin() + HighestObjectSlot,
                       [&](const TItem& object) { return PlaceOf(object) == place && !object.empty(); });
}

std::vector<int> ObjectsAt(Place place) {
    return SlotsWhere([&](int slot) { return IsObjectAt(slot, place); });
}

int FindSameObjectAt(Place place, const TItem& item) {
    for (const int slot : ObjectsAt(place)) {
        // The position is part of the compared bytes, so the item must still carry the place where
        // it was seen. Identical objects are interchangeable, and the lowest slot wins.
        if (BytesOf(ObjectTable[slot]) == BytesOf(item)) return slot;
    }
    return 0;
}

int CountStoredObjects(int fortress) { return ObjectsAt(InsideFortress(fortress)).size(); }

bool IsStoredIn(std::int64_t slot, int fortress) {
    return ObjectExists(slot) && ObjectTable[slot].MapLevel == InFortress && ObjectTable[slot].X == fortress;
}

std::vector<int> StoredObjects(int fortress) {
    return SlotsWhere([&](int slot) { return IsStoredIn(slot, fortress); });
}

// Keeps the low 16 bits as an unsigned number: a stored -1 reads as 65535.
int TrapOwner(const TItem& trap) { return static_cast<std::uint16_t>(trap.Var2.get()); }

int BlockingObjectAt(Place place) {
    for (const int slot : ObjectsAt(place)) {
        const TItem& object = ObjectTable[slot];
        // An ally's trap does not end the search; a hostile one may lie in a higher slot.
        if (object.Is(application::Trap) && !IsPlayersAlly(TrapOwner(object))) return slot;
    }
    return 0;
}

int CreateObject(const TItem& item) { return LiveWorld.Objects.Create(item); }

int CreateObjectAt(TItem item, Place place) {
    // The item is a copy, so the caller's own keeps its old position.
    MoveTo(item, place);
    return CreateObject(item);
}

void RemoveObject(int slot) { LiveWorld.Objects.Remove(slot); }

TItem MoneyObject(std::int64_t amount) {
    TItem cash = NewItem(MoneyObjectNumber);
    cash.Var1.SetClamped(amount);
    return cash;
}

bool TryDropItemAt(TItem& item, Place place) {
    // An empty item counts as dropped without using up a slot. On failure the caller's item is
    // left untouched.
    if (!item.empty() && CreateObjectAt(item, place) == 0) return false;
    item = {};
    return true;
}

void DropItemAt(TItem& item, Place place) {
    if (!TryDropItemAt(item, place)) item = {};
}

void DropItemHere(TItem& item) { DropItemAt(item, PlayerPlace()); }

void DropAllPossessions(TUserRecord& user) { DropAllPossessions(user, PlayerPlace()); }

void DropAllPossessions(TUserRecord& user, Place place) {
    for (const int slot : DropOrder) DropItemAt(user.Equipment[slot], place);
    for (TItem& item : user.Inventory) DropItemAt(item, place);
    // No cash object is made for nothing or for a debt, and a negative amount stays as it is.
    if (user.Money <= 0) return;
    TItem cash = MoneyObject(user.Money);
    DropItemAt(cash, place);
    user.Money = 0;
}

void ListObjectsAt(Place place) {
    Print(text::ObjectsHeading);
    ListObjectNames(ObjectsAt(place));
    NewLine();
}

void ListObjectNames(const std::vector<int>& slots) {
    constexpr int NameWidth = 14, LastStartColumn = 60;
    for (const int slot : slots) {
        Print(Ink{color::LightGray}, PadLeft(IntToStr(slot), 4), '>', Ink{color::White},
              PadRight(FittedItemName(ObjectTable[slot], NameWidth), NameWidth));
        // An entry is 19 columns wide, so entries start at columns 1, 20, 39 and 58. After the
        // third the cursor is at 58 and the row goes on; after the fourth it is at 77 and the row
        // ends.
        if (WhereX() > LastStartColumn) NewLine();
    }
    // Ends a row that is only partly filled; a full one has already been ended.
    if (WhereX() > 1) NewLine();
}
