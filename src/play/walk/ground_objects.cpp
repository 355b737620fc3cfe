#include "play/walk/ground_objects.h"

#include "door/output.h"
#include "gamedata/ammunition.h"
#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/inventory_display.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"
#include "play/walk/traps.h"

namespace {

namespace text {
constexpr TextId AskDrop{131}, SlotEmpty{132}, Dropped{1505}, DroppedEnd{1506};
constexpr TextId AskTake{133}, NotHere{134}, NoFreeSlot{135}, NothingHere{136};
constexpr TextId Taken{1500}, TakenEnd{1501}, NowFull{1502};
constexpr TextId AskDestroy{1491}, Destroyed{1503}, DestroyedEnd{1504}, NoJanitor{1507};
constexpr TextId NoPack{2265}, PacksAlreadyFull{2266};
constexpr TextId NothingLoaded{2267}, PacksNowFull{2268}, Loaded{2269};
constexpr TextId Loading{2270}, LoadingInto{2271}, LoadingEnd{2272};
}  // namespace text

constexpr int FullCharge = 9999;

/// A trap is handled safely only by its owner's allies, and has no owner afterwards.
bool CanTakeObject(int slot, bool ask) {
    TItem& object = ObjectTable[slot];
    if (!object.Is(application::Trap)) return true;
    if (IsPlayersAlly(TrapOwner(object))) {
        object.Var2 = 0;
        return true;
    }
    if (ask) WarnAndTrigger(slot);
    return false;
}

void PickUp(int slot) {
    if (GiveItem(CurrentUser, ObjectTable[slot])) RemoveObject(slot);
}

/// Another caller may have taken it since it was listed, so it is taken on the disk, and stored with his
/// record. Reading the files again may move objects to other slots. False when it is gone.
bool ClaimAndPickUp(int slot) {
    const TItem wanted = ObjectTable[slot];
    bool there = false;
    SaveWithCurrentUser([&] {
        const int now = FindSameObjectAt(PlayerPlace(), wanted);
        there = now != 0 && CanTakeObject(now, false);
        if (there) PickUp(now);
    });
    return there;
}

void Destroy(int slot) {
    RemoveObject(slot);
    CurrentUser.ObjectsDestroyed.AddClamped(1);
}

void TakeAllObjects() {
    for (const int slot : ObjectsAt(PlayerPlace())) {
        if (FirstFreeSlot(CurrentUser) == 0 || !CanTakeObject(slot, false)) continue;
        Print(text::Taken, ItemName(ObjectTable[slot]), text::TakenEnd);
        PickUp(slot);
    }
    if (FirstFreeSlot(CurrentUser) == 0) Print(text::NowFull);
}

void DestroyAllObjects() {
    for (const int slot : ObjectsAt(PlayerPlace())) {
        if (!CanTakeObject(slot, false)) continue;
        Print(text::Destroyed, ItemName(ObjectTable[slot]), text::DestroyedEnd);
        Destroy(slot);
    }
}

void DropAllItems() {
    for (TItem& item : CurrentUser.Inventory) {
        if (item.empty()) continue;
        const std::string name = ItemName(item);
        if (TryDropItemAt(item, PlayerPlace())) Print(text::Dropped, name, text::DroppedEnd);
    }
}

/// Of the packs that are not full the most efficient, and of those the fullest; null when there is none.
TItem* PackToFill() {
    const auto rank = [](const TItem& pack) {
        return std::int64_t{pack.Var1} * (FullCharge + 1) + pack.Var2;
    };
    TItem* best = nullptr;
    for (TItem& item : CurrentUser.Inventory) {
        if (!item.Is(application::EnergyPack) || item.Var2 >= FullCharge) continue;
        if (!best || rank(item) > rank(*best)) best = &item;
    }
    return best;
}

void RechargeFromSquare() {
    if (FindApplication(CurrentUser, application::EnergyPack) == 0) return Print(text::NoPack);
    if (!PackToFill()) return Print(text::PacksAlreadyFull);
    TextId outcome = text::NothingLoaded;
    for (const int slot : ObjectsAt(PlayerPlace())) {
        const TItem& box = ObjectTable[slot];
        TItem* pack = PackToFill();
        if (!pack || !box.Is(application::Ammunition) || !AmmoKindEnabled(box)) continue;
        Print(text::Loading, ItemName(box), text::LoadingInto, ItemName(*pack), text::LoadingEnd);
        const std::int64_t charge = pack->Var2 + std::int64_t{box.Var2} * AmmoRate(box.Var1);
        pack->Var2.SetClamped(std::min<std::int64_t>(charge, FullCharge));
        RemoveObject(slot);
        outcome = PackToFill() ? text::Loaded : text::PacksNowFull;
    }
    PrintLine(outcome);
}

using WordHandler = std::function<bool(std::string_view)>;

/// The answer "ALL" does the deed and ends the question.
WordHandler OnAll(void (*deed)()) {
    return [deed](std::string_view answer) {
        if (answer == "ALL") deed();
        return answer == "ALL";
    };
}

/// The slot of an object on this square, or nothing.
std::optional<int> AskObjectHere(TextId prompt, WordHandler words) {
    const std::optional<int> slot = AskSlot({.Prompt = prompt,
                                             .Last = HighestObjectSlot,
                                             .List = [] { ListObjectsAt(PlayerPlace()); },
                                             .ListOnL = false,
                                             .Quit = QuitOn::Empty,
                                             .Other = std::move(words)});
    if (!slot || IsObjectAt(*slot, PlayerPlace())) return slot;
    Print(text::NotHere);
    return std::nullopt;
}

}  // namespace

void TakeObject() {
    if (!AnyObjectAt(PlayerPlace())) return Print(text::NothingHere);
    if (FirstFreeSlot(CurrentUser) == 0) return Print(text::NoFreeSlot);
    // What he takes is claimed on the disk, so that two callers never both get one object.
    const std::optional<int> slot = AskObjectHere(text::AskTake, [](std::string_view answer) {
        if (answer == "CELL") SaveWithCurrentUser(RechargeFromSquare);
        return OnAll([] { SaveWithCurrentUser(TakeAllObjects); })(answer);
    });
    if (!slot) return;
    // A trap that goes off does so before anything is claimed.
    const TItem& object = ObjectTable[*slot];
    if (object.Is(application::Trap) && !IsPlayersAlly(TrapOwner(object)))
        return void(CanTakeObject(*slot, true));
    if (!ClaimAndPickUp(*slot)) Print(text::NotHere);
}

void DropObject() {
    const auto list = [] {
        SetColor(color::LightGray);
        ShowInventory(CurrentUser);
    };
    // What he drops is stored at once with his record, so that a fight against him from another node takes
    // only what he still carries.
    const std::optional<int> slot = AskSlot({.Prompt = text::AskDrop,
                                             .List = list,
                                             .ListOnL = false,
                                             .Quit = QuitOn::Empty,
                                             .Other = OnAll([] { SaveWithCurrentUser(DropAllItems); })});
    if (!slot) return;
    TItem& item = CurrentUser.Inventory[*slot];
    if (item.empty()) return Print(text::SlotEmpty);
    SaveWithCurrentUser([&] { TryDropItemAt(item, PlayerPlace()); });
}

void DestroyObject() {
    if (!SetupRecord.JanitorAvailable) return Print(text::NoJanitor);
    if (!AnyObjectAt(PlayerPlace())) return Print(text::NothingHere);
    // The janitor is paid for what is on the disk: another caller may have taken it meanwhile.
    const std::optional<int> slot =
        AskObjectHere(text::AskDestroy, OnAll([] { SaveWithCurrentUser(DestroyAllObjects); }));
    if (!slot) return;
    const TItem wanted = ObjectTable[*slot];
    bool there = false;
    SaveWithCurrentUser([&] {
        const int now = FindSameObjectAt(PlayerPlace(), wanted);
        there = now != 0;
        if (there) Destroy(now);
    });
    if (!there) Print(text::NotHere);
}
