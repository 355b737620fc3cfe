/*
 * Lets scripts unpack item statistics, read and change item flags, and search a player's
 * inventory. The searches of the game return a slot counted from 1, with 0 for nothing found, so
 * the rows subtract 1: slot 3 reaches the script as 2, and nothing found as -1. Number 154 only
 * asks whether there is such a slot and so compares with 0 before any shift. The flag setters take
 * the item by reference and change it in place.
 */
#include "gamedata/items.h"

#include "engine/builtins/tables.h"
#include "gamedata/economy.h"
#include "gamedata/inventory.h"
#include "gamedata/inventory_display.h"
#include "gamedata/laptop.h"
#include "gamedata/profile.h"

namespace {

// Scripts count inventory slots from 0, so that "none" is -1.
constexpr Builtin Table[] = {
    {118, [](int packed) { return UnpackItemStats(packed).Min; }},
    {119, [](int packed) { return UnpackItemStats(packed).Max; }},
    {120, [](int packed) { return UnpackItemStats(packed).Kind; }},
    {121, [](const TItem& item) { return UnpackItemStats(item.Var1).Top; }},
    {122, [](const TItem& item, int bit) { return item.Var3.Has(bit); }},
    {123, [](TItem& item, int bit) { item.Var3.Set(bit); }},
    {182, [](TItem& item, int bit) { item.Var3.Set(bit, false); }},
    {195, Plain<ItemName>},
    {203, Plain<ItemValue>},
    {216, Plain<InventorySortKey>},
    {207, [](std::string_view name) { return FindObjectByName(name); }},
    {220, [](const TDeviceDef& device, int store) { return device.Stores.Has(store); }},

    {154, [](int code, const TUserRecord& user) { return FindApplication(user, code) != 0; }},
    {158, [](int code, const TUserRecord& user) { return FindApplication(user, code) - 1; }},
    {181, [](const TUserRecord& user) { return FindFewestUses(user, application::Medical) - 1; }},
    {113, Plain<HasLaptopFeature>},
    {221, [](std::int16_t level) { return ExperienceForLevel(level); }},
    {101, Plain<ShowInventoryGrid>},
    {124, Plain<ShowCharacterProfile>},
};

}  // namespace

// The table has static storage, so the span stays valid after the return.
BuiltinTable ItemBuiltins() { return Table; }
