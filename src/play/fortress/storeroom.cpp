/*
 * Moves goods between a player's pack and the objects inside a fortress, and shows their pictures.
 * The player chooses first, while the world may change; ClaimInFortress then runs the move, and
 * the room or the object is looked up again there. ObjectPrompt gives taking and viewing the same
 * list and range of slots, and IsStoredIn has to check the answer because that range also covers
 * objects in other places.
 */
#include "play/fortress/storeroom.h"

#include "door/pictel.h"
#include "door/pictures.h"
#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/inventory_display.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextId Heading{627}, AskStore{628}, CannotMove{629}, AskTake{630}, NotHere{631}, NothingStored{633};
constexpr TextId HoldsAtMost{1494}, HoldsAtMostEnd{1495};
constexpr TextId AskView{300}, NoPicture{303};
}  // namespace text

// The range runs to HighestObjectSlot, not to the number of goods here. The list callback holds
// the fortress number by value, so it stays valid after this function has returned.
SlotPrompt ObjectPrompt(int fortress, TextId prompt, QuitOn quit) {
    return {.Prompt = prompt,
            .Last = HighestObjectSlot,
            .List = [fortress] { ListStoredObjects(fortress); },
            .ListOnL = false,
            .Quit = quit,
            .NewLineFirst = true};
}

}  // namespace

void ListStoredObjects(int fortress) {
    Print(text::Heading);
    ListObjectNames(StoredObjects(fortress));
}

namespace {

// Prints the limit itself, so callers have nothing to add. At a limit of 20, 19 objects leave room
// for one more and 20 do not.
bool StoreroomIsFull(int fortress) {
    const bool full = CountStoredObjects(fortress) >= SetupRecord.MaxItemsPerBase;
    if (full) Print(text::HoldsAtMost, SetupRecord.MaxItemsPerBase, text::HoldsAtMostEnd);
    return full;
}

}  // namespace

void StoreInventoryItem(int fortress) {
    if (StoreroomIsFull(fortress)) return;
    const auto showInventory = [] {
        SetColor(color::LightGray);
        ShowInventory(CurrentUser);
    };
    const auto slot = AskSlot({.Prompt = text::AskStore,
                               .List = showInventory,
                               .ListOnL = false,
                               .Quit = QuitOn::Empty,
                               .NewLineFirst = true});
    if (!slot) return;
    if (CurrentUser.Inventory[*slot].empty()) return Print(text::CannotMove);
    // Stored at once with his record, as a drop is; others may have filled the room while he chose.
    ClaimInFortress([&] {
        if (!StoreroomIsFull(fortress)) MoveIntoStoreroom(CurrentUser.Inventory[*slot], fortress);
    });
}

void TakeStoredObject(int fortress) {
    if (!HasStoredObjects(fortress)) return;
    // Slot 0 means that the pack has no free place. Tested before the question, so that he does
    // not choose in vain.
    if (FirstFreeSlot(CurrentUser) == 0) return Print(text::CannotMove);
    const auto slot = AskStoredObject(fortress, text::AskTake);
    if (!slot) return;
    // Another caller inside may have taken it meanwhile.
    const TItem wanted = ObjectTable[*slot];
    bool there = false;
    const bool inside = ClaimInFortress([&] {
        // The copy is searched for, not the slot number: by now the object may lie in another
        // slot, or another object in this one. 0 means that none was found.
        const int now = FindSameObjectAt(InsideFortress(fortress), wanted);
        there = now != 0;
        // GiveItem comes first: the object leaves the table only once the pack has taken it, so a
        // failed handover does not lose it.
        if (there && GiveItem(CurrentUser, ObjectTable[now])) RemoveObject(now);
    });
    if (inside && !there) Print(text::NotHere);
}

void ViewStoredObjectPicture(int fortress) {
    SlotPrompt prompt = ObjectPrompt(fortress, text::AskView, QuitOn::Q);
    // An answer that names no slot has no picture either.
    prompt.Other = [](std::string_view) {
        Print(text::NoPicture);
        return false;
    };
    // Asks again after a slot that has no picture or lies elsewhere, and ends when a picture has
    // been shown or he quits.
    while (const auto slot = AskSlot(prompt)) {
        const auto& picture = Definition(ObjectTable[*slot]).AnsiPic;
        if (!IsStoredIn(*slot, fortress)) {
            Print(text::NotHere);
        } else if (picture.empty() || !PictureInLibrary(picture)) {
            Print(text::NoPicture);
        } else {
            return ShowPicture(picture);
        }
    }
}

bool HasStoredObjects(int fortress) {
    const bool any = AnyObjectAt(InsideFortress(fortress));
    if (!any) Print(text::NothingStored);
    return any;
}

std::optional<int> AskStoredObject(int fortress, TextId prompt) {
    const auto slot = AskSlot(ObjectPrompt(fortress, prompt, QuitOn::Empty));
    if (!slot || IsStoredIn(*slot, fortress)) return slot;
    Print(text::NotHere);
    return {};
}

bool MoveIntoStoreroom(TItem& item, int fortress) {
    const bool moved = TryDropItemAt(item, InsideFortress(fortress));
    if (!moved) Print(text::CannotMove);
    return moved;
}
