/*
 * Rearranges the items in CurrentUser.Inventory and moves them between there and
 * CurrentUser.Equipment. Items change places by swapping, or are copied and then cleared at the
 * source, so that none is lost or doubled on the way. EquipItem is driven by the EquipmentRules
 * table, which names the slot, the accepted application and the complaint for each kind. The
 * changes are made in memory, on the current user.
 */
#include "play/town/pack.h"

#include "door/pictel.h"
#include "door/pictures.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/inventory_display.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"
#include "gamedata/screen_state.h"

namespace {

namespace text {
constexpr TextId Packed{903}, Sorted{904};
constexpr TextId FirstSlot{905}, SecondSlot{906}, NoSuchSlot{907}, Swapped{908};
constexpr TextId ViewWhich{2251}, NoPicture{2253};
constexpr TextId EquipWhich{198}, EmptySlot{132}, PackFull{212}, TakenOff{213}, Unwearable{445};
constexpr TextRange NowWielding{1497, 1498};
constexpr TextId NowWieldingEnd{1499}, ShieldIsNoWeapon{2278};
}  // namespace text

struct EquipmentRule {
    int Slot;
    int Application;
    TextId WrongItem;
};

/// By EquipmentKind.
constexpr EquipmentRule EquipmentRules[] = {
    {equipment::CloseWeapon, application::CloseWeapon, {199}},
    {equipment::RangedWeapon, application::RangedWeapon, {200}},
    {equipment::Armour, application::Armour, {214}},
    {equipment::MedicalLining, application::MedicalLining, {215}},
    {equipment::Laptop, application::Laptop, {216}},
    {equipment::AuxWeapon, application::CloseWeapon, {223}},
};

// The auxiliary slot is the one slot with two kinds of contents, a close weapon or a shield.
bool Accepts(const EquipmentRule& rule, const TItem& item) {
    return item.Is(rule.Application) || (rule.Slot == equipment::AuxWeapon && item.Is(application::Shield));
}

void TakeOff(TItem& worn) {
    // The worn item is cleared only after GiveItem has found room for it. Clearing it first would
    // destroy it when the pack is full.
    if (!GiveItem(CurrentUser, worn)) return Print(text::PackFull);
    worn = {};
    Print(text::TakenOff);
}

void ListInventory() {
    SetColor(color::LightGray);
    ShowInventory(CurrentUser);
}

// Returns a pointer into the inventory itself, so the caller can change the slot, or null after
// telling the player that the number is out of range.
TItem* AskInventorySlot(TextId prompt) {
    const int slot = AskNumber(prompt);
    if (CurrentUser.Inventory.Has(slot)) return &CurrentUser.Inventory[slot];
    Print(text::NoSuchSlot);
    return nullptr;
}

void Announce(TextId change) {
    Print(change);
    RefreshPictelScreen();
}

}  // namespace

void PackInventory() {
    const auto end = std::remove_if(CurrentUser.Inventory.begin(), CurrentUser.Inventory.end(),
                                    std::mem_fn(&TItem::empty));
    // remove_if moves the items forward in their old order but leaves old contents behind them.
    // Without this fill, a pack of sword, nothing, rope could end as sword, rope, rope.
    std::fill(end, CurrentUser.Inventory.end(), TItem{});
    Announce(text::Packed);
}

void SortInventory() {
    // A stable sort leaves items with equal keys in the order the player had them.
    std::ranges::stable_sort(CurrentUser.Inventory, {}, InventorySortKey);
    Announce(text::Sorted);
}

void SwapInventorySlots() {
    TItem* const first = AskInventorySlot(text::FirstSlot);
    // A wrong first number ends the dialogue without asking for the second.
    TItem* const second = first ? AskInventorySlot(text::SecondSlot) : nullptr;
    if (!second) return;
    std::swap(*first, *second);
    Announce(text::Swapped);
}

void ShowItemPicture() {
    const auto slot = AskSlot({.Prompt = text::ViewWhich});
    if (!slot) return;
    const TItem& item = CurrentUser.Inventory[*slot];
    if (item.empty()) return NewLineWaitForKey();
    const std::string_view picture = Definition(item).AnsiPic;
    !picture.empty() && PictureInLibrary(picture) ? ShowPicture(picture) : Print(text::NoPicture);
    NewLine();
}

bool ChangeWeaponInHand() {
    TItem& inHand = CurrentUser.Equipment[equipment::CloseWeapon];
    TItem& spare = CurrentUser.Equipment[equipment::AuxWeapon];
    // Only the spare needs this test, because EquipmentRules lets no shield into the close weapon
    // slot. An empty spare passes it, and the player then stands with an empty hand.
    if (spare.Is(application::Shield)) {
        Print(text::ShieldIsNoWeapon);
        return false;
    }
    std::swap(inHand, spare);
    // inHand refers to the slot and not to an item, so after the swap it names the new weapon.
    Print(text::NowWielding, ItemName(inHand), text::NowWieldingEnd);
    return true;
}

void SwapWeapons() {
    if (ChangeWeaponInHand()) NewLine();
}

void EquipItem(EquipmentKind kind) {
    // The table is indexed by the number of the kind, so its rows must follow the order of
    // EquipmentKind.
    const EquipmentRule& rule = EquipmentRules[static_cast<int>(kind)];
    TItem& worn = CurrentUser.Equipment[rule.Slot];
    // "0" takes off what is worn, and the question comes again.
    const auto takeOff = [&](std::string_view answer) {
        if (ParseInteger(answer) == 0) TakeOff(worn);
        return false;
    };
    const auto slot = AskSlot({.Prompt = text::EquipWhich,
                               .List = ListInventory,
                               .ListOnL = false,
                               .Quit = QuitOn::Empty,
                               .Other = takeOff});
    if (!slot) return;

    TItem& item = CurrentUser.Inventory[*slot];
    if (Accepts(rule, item)) {
        // What was worn lands in the slot that the new item leaves, so changing equipment works
        // even with a full pack, unlike taking it off.
        std::swap(item, worn);
    } else if (kind == EquipmentKind::Armour && item.Is(application::UnwearableArmour)) {
        Print(text::Unwearable);
    } else {
        Print(item.empty() ? text::EmptySlot : rule.WrongItem);
    }
}
