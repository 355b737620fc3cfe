/*
 * Sells the player one possession of his opponent. The goods are gathered as pointers into the
 * opponent's own equipment and inventory, listed with numbers from 1, and haggled over until
 * something is bought or the player leaves the prompt. A sale empties the opponent's slot through
 * its pointer, so the list is out of date from then on and the trade ends there.
 */
#include "play/combat/trade.h"

#include <vector>

#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/inventory_display.h"
#include "gamedata/items.h"
#include "gamedata/prompts.h"
#include "play/combat/damage.h"
#include "play/combat/escapes.h"

namespace {

namespace text {
constexpr TextRange WillNotTrade{2668, 2671};
constexpr TextId NoRoom{2075}, NothingToSell{2076}, WhichItem{2077}, NoSuchItem{2078};
constexpr TextId PriceIs{2079}, PriceFor{2080}, PriceEnd{2081}, TooDear{2082};
constexpr TextId BuyIt{2083}, Yes{2084}, No{2085};
constexpr TextRange Bought{2086, 2089};
}  // namespace text

using TradeList = std::vector<TItem*>;

TradeList BuildTradeList(TFighterRecord& opponent) {
    // With this flag the opponent keeps all his equipment, and also the ammunition and energy
    // packs in his inventory; the rest stays on offer.
    const bool keepsArms = opponent.Monster.HasFlag(monster_flag::NoSellWeapon);
    TradeList goods;
    for (TItem& item : opponent.User.Equipment) {
        if (!item.empty() && !keepsArms) goods.push_back(&item);
    }
    for (TItem& item : opponent.User.Inventory) {
        const bool feedsArms = item.Is(application::Ammunition) || item.Is(application::EnergyPack);
        if (!item.empty() && !(keepsArms && feedsArms)) goods.push_back(&item);
    }
    return goods;
}

void ShowTradeList(const TradeList& goods) {
    for (std::size_t number = 1; number <= goods.size(); ++number) {
        Print(Ink{color::LightGray}, number, '>', Ink{color::White},
              PaddedItemName(*goods[number - 1], InventoryNameWidth));
        if (number % InventoryColumns == 0 || number == goods.size()) NewLine();
    }
}

bool Haggle(TUserRecord& player, const TUserRecord& seller, TItem& item) {
    const std::int64_t asked = Round(ItemValue(item) * Real{SetupRecord.LootValueFactor.get()});
    // The bribe is the lowest price: goods that come to 750 cost 900 when the bribe is 900, and
    // 1200 when they come to 1200.
    const std::int64_t price = std::max(asked, BribeAmount(player, seller));
    Print(text::PriceIs, price, text::PriceFor, ItemName(item), text::PriceEnd);
    if (player.Money < price) {
        Print(text::TooDear);
        return false;
    }
    Print(text::BuyIt);
    if (!ConfirmKey(text::Yes, text::No)) return false;
    // The result is not looked at here, since TradeWithOpponent has already made sure of a free
    // slot.
    GiveItem(player, item);
    // Done after the player has his copy; it clears the opponent's slot itself, as item refers to
    // it.
    item = {};
    Print(text::Bought);
    player.Money -= price;
    return true;
}

}  // namespace

bool OpponentHasGoods(TFighterRecord& opponent) {
    return !opponent.Monster.HasFlag(monster_flag::NoSell) && !BuildTradeList(opponent).empty();
}

bool TradeWithOpponent(TUserRecord& player, TFighterRecord& opponent) {
    if (opponent.Monster.HasFlag(monster_flag::NoSell)) return NoDeal(text::WillNotTrade);
    // Slot 0 means a full inventory, which is settled before any goods are shown.
    if (FirstFreeSlot(player) == 0) return NoDeal(text::NoRoom);
    const TradeList goods = BuildTradeList(opponent);
    if (goods.empty()) return NoDeal(text::NothingToSell);

    const SlotPrompt prompt{.Prompt = text::WhichItem,
                            .Last = static_cast<int>(goods.size()),
                            .List = [&] { ShowTradeList(goods); },
                            .ListOnL = false,
                            .Other =
                                [](std::string_view answer) {
                                    if (StrToLong(answer) > 0) Print(text::NoSuchItem);
                                    return false;
                                }};
    ShowTradeList(goods);
    while (const std::optional<int> number = AskSlot(prompt)) {
        // The list counts from 1 and the vector from 0. A refusal or a lack of money leads back to
        // the prompt with the goods unchanged.
        if (Haggle(player, opponent.User, *goods[*number - 1])) return true;
    }
    return false;
}
