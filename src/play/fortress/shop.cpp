/*
 * Runs the shop of a fortress: the owner moves stored objects to the shelves and back, and
 * visitors buy from them. An item and its price share a shelf number, counted from 1, and an empty
 * item marks a free shelf. Each action takes a copy of what the player chose, puts its questions,
 * and then compares that copy with the live record inside ClaimInFortress before it moves
 * anything. The result is noted during the turn and printed after it.
 */
#include "play/fortress/shop.h"

#include <utility>

#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/inventory_display.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/prompts.h"
#include "play/fortress/storeroom.h"
#include "play/fortress/treasury.h"

namespace {

namespace text {
constexpr TextId ShopIsFull{1470}, AskSell{1471}, AskPrice{1472}, BadPrice{1473};
constexpr TextRange Heading{1474, 1475};
constexpr TextId NothingListed{1476};
constexpr TextId NothingToRemove{1477}, AskRemove{1478}, NothingThere{1479}, Removed{1480};
constexpr TextId PackIsFull{1481}, AskBuy{1482}, NothingThereToBuy{1483}, NothingToBuy{1490};
constexpr TextId Offer{1484}, OfferPrice{1485}, AskAccept{1486}, CannotAfford{1487};
constexpr TextId Bought{1488}, BoughtEnd{1489};
constexpr TextId NotStored{631};
}  // namespace text

constexpr int ShelfCount = decltype(TFortressRecord::ShopItems)::Count;

// Gives a shelf number, or nothing when the player quits. The shelf may be empty, which the
// callers test themselves.
std::optional<int> AskShelf(int fortress, TextId prompt, QuitOn quit) {
    return AskSlot({.Prompt = prompt,
                    .Last = ShelfCount,
                    .List = [fortress] { ListFortressShop(fortress); },
                    .ListOnL = false,
                    .Quit = quit,
                    .NewLineFirst = true});
}

/// A negative one, from a data set or an editor, would pay the buyer.
int PriceOn(int fortress, int shelf) { return std::max<int>(FortressTable[fortress].ShopPrices[shelf], 0); }

}  // namespace

int ShopItemCount(int fortress) {
    return ShelfCount - std::ranges::count_if(FortressTable[fortress].ShopItems, &TItem::empty);
}

void ListFortressShop(int fortress) {
    Print(text::Heading);
    // Free shelves are skipped but still counted, so the number shown is the one to type at the
    // prompt.
    for (int shelf = 1; shelf <= ShelfCount; ++shelf) {
        const TItem& item = FortressTable[fortress].ShopItems[shelf];
        if (item.empty()) continue;
        PrintLine(Ink{color::White}, IntToStr(shelf, 2), "  ", PaddedItemName(item, 22),
                  IntToStr(PriceOn(fortress, shelf), 8));
    }
    if (ShopItemCount(fortress) == 0) Print(text::NothingListed);
}

void PutObjectOnSale(int fortress) {
    if (!HasStoredObjects(fortress)) return;
    if (ShopItemCount(fortress) == ShelfCount) return Print(text::ShopIsFull);
    const auto slot = AskStoredObject(fortress, text::AskSell);
    if (!slot) return;
    const std::int32_t price = AskNumber(text::AskPrice);
    if (price <= 0) return Print(text::BadPrice);
    // Another caller may have taken the object, or filled the shelves, while he typed.
    const TItem wanted = ObjectTable[*slot];
    std::optional<TextId> refused;
    ClaimInFortress([&] {
        TFortressRecord& record = FortressTable[fortress];
        // Looked up again by its contents, because the slot chosen earlier may hold something else
        // by now. 0 means that no such object is left in this fortress.
        const int object = FindSameObjectAt(InsideFortress(fortress), wanted);
        const auto shelf = std::ranges::find_if(record.ShopItems, &TItem::empty);
        if (object == 0) {
            refused = text::NotStored;
        } else if (shelf == record.ShopItems.end()) {
            refused = text::ShopIsFull;
        } else {
            *shelf = ObjectTable[object];
            // The iterator counts from 0 and the shelves from 1: the third shelf has an offset of
            // 2 and gets its price at 3.
            record.ShopPrices[static_cast<int>(shelf - record.ShopItems.begin()) + 1] = price;
            // Removed only after the copy is on the shelf, in the same turn, so the object is
            // neither lost nor doubled.
            RemoveObject(object);
        }
    });
    if (refused) Print(*refused);
}

void RemoveFromShop(int fortress) {
    if (ShopItemCount(fortress) == 0) return Print(text::NothingToRemove);
    const auto shelf = AskShelf(fortress, text::AskRemove, QuitOn::Empty);
    if (!shelf) return;
    const TItem offered = FortressTable[fortress].ShopItems[*shelf];
    if (offered.empty()) return Print(text::NothingThere);
    // A buyer at the gate may have had it meanwhile.
    std::optional<TextId> outcome = text::Removed;
    const bool inside = ClaimInFortress([&] {
        TFortressRecord& record = FortressTable[fortress];
        // The whole item is compared byte by byte, so a different item put on the same shelf is
        // not taken for the one he chose.
        if (BytesOf(record.ShopItems[*shelf]) != BytesOf(offered)) {
            outcome = text::NothingThere;
        } else if (!MoveIntoStoreroom(record.ShopItems[*shelf], fortress)) {
            outcome.reset();  // he has been told
        } else {
            // Reached only when the storeroom took the item; after a refusal the price stays as it
            // was.
            record.ShopPrices[*shelf] = 0;
        }
    });
    if (inside && outcome) Print(*outcome);
}

void BuyFromFortressShop(int fortress) {
    if (ShopItemCount(fortress) == 0) return Print(text::NothingToBuy);
    const auto shelf = AskShelf(fortress, text::AskBuy, QuitOn::EmptyOrQ);
    if (!shelf) return;
    const TItem offered = FortressTable[fortress].ShopItems[*shelf];
    if (offered.empty()) return Print(text::NothingThereToBuy);

    const int price = PriceOn(fortress, *shelf);
    Print(text::Offer, ItemName(offered), text::OfferPrice, price);
    if (AskUpperLine(text::AskAccept) != "Y") return;
    // Another caller may have bought it while he thought, or the owner changed it.
    TextId outcome = text::Bought;
    const bool inside = ClaimInFortress([&] {
        TItem& item = FortressTable[fortress].ShopItems[*shelf];
        // The price is compared as well, so he never pays another sum than the one he accepted.
        if (BytesOf(item) != BytesOf(offered) || PriceOn(fortress, *shelf) != price) {
            outcome = text::NothingThereToBuy;
        } else if (price > CurrentUser.Money) {
            outcome = text::CannotAfford;
        } else if (!GiveItem(CurrentUser, item)) {
            outcome = text::PackIsFull;
        } else {
            PayIntoTreasury(fortress, price);
            // Cleared last, since GiveItem above still needs the item on the shelf.
            item = {};
        }
    });
    if (!inside) return;
    if (outcome != text::Bought) return Print(outcome);
    // Named from the copy, because the shelf is empty by now.
    Print(text::Bought, ItemName(offered), text::BoughtEnd);
}
