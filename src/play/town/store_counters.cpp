/*
 * Buys items out of the player's inventory at a percentage of their value and sells rounds for an
 * energy pack, working directly on CurrentUser. Both public functions loop over AskSlot and pass
 * the chosen item by reference to a helper that quotes, reads the answer and changes item and
 * money together. Selling goes on until the player leaves the question; buying rounds also ends
 * after the first successful refill.
 */
#include "play/town/store_counters.h"

#include "gamedata/data_set.h"
#include "gamedata/economy.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"
#include "gamedata/screen_state.h"

namespace {

namespace text {
constexpr TextId SellWhich{386}, NothingToSell{392};
constexpr TextId StorePays{408}, PercentOfValue{409}, Offer{387}, OfferFor{388}, OfferEnd{389};
constexpr TextId Sold{390}, Kept{391};

constexpr TextId RefillWhich{921}, NoEnergyPack{922};
constexpr TextId RoundCosts{923}, HowManyEnd{926}, PackTooSmall{929};
constexpr TextRange HowMany{924, 925}, RoundsTooDear{927, 928}, Refilled{930, 931};
}  // namespace text

constexpr std::int64_t MaxRounds = 9999;

void OfferToBuy(TItem& item, int percent) {
    const std::int64_t offer = PercentOf(ItemValue(item), percent);
    Print(text::StorePays, percent, text::PercentOfValue, text::Offer, offer, text::OfferFor,
          Definition(item).Name, text::OfferEnd);
    // A key other than Y or N also keeps the item.
    const char answer = GetUpperKey();
    if (answer != 'Y' && answer != 'N') NewLine();
    if (answer == 'Y') {
        CurrentUser.Money.AddClamped(offer);
        item = {};
    }
    PrintLine(answer == 'Y' ? text::Sold : text::Kept);
}

// A price of 0 must skip the division, and the room is then the limit. With room for 300, 1000 in
// money and a price of 7, the result is min(300, 142) = 142. The lower bound of 0 covers a pack
// that already holds more than MaxRounds.
std::int64_t MostRounds(std::int64_t room, std::int64_t money, int price) {
    return std::max<std::int64_t>(price == 0 ? room : std::min(room, money / price), 0);
}

/// True when rounds were bought.
bool OfferRounds(TItem& pack) {
    const int price = SetupRecord.RoundPrice;
    const std::int64_t room = MaxRounds - pack.Var2;
    const std::int64_t most = MostRounds(room, CurrentUser.Money, price);
    Print(text::RoundCosts, price, text::HowMany, most, text::HowManyEnd);
    const std::string answer = Trim(AskUpperLine());
    // Enter takes the most, even when that is none.
    const std::int64_t rounds = answer.empty() ? most : ParseInteger(answer).value_or(0);
    if (rounds < 1 && !answer.empty()) return false;

    // Clamped, so that a huge typed number cannot overflow into a total that looks affordable.
    const std::int64_t total = ClampedProduct(rounds, price);
    if (CurrentUser.Money < total) {
        Print(text::RoundsTooDear);
    } else if (rounds > room) {
        Print(text::PackTooSmall);
    } else {
        pack.Var2 += rounds;
        SpendMoney(total);
        Print(text::Refilled);
        return true;
    }
    return false;
}

}  // namespace

void SellToStore(int percent) {
    const SlotPrompt prompt{
        .Prompt = text::SellWhich, .ListOnL = false, .MaxLength = 25, .Before = RefreshPictelScreen};
    while (const auto slot = AskSlot(prompt)) {
        TItem& item = CurrentUser.Inventory[*slot];
        item.empty() ? Print(text::NothingToSell) : OfferToBuy(item, percent);
    }
    RefreshPictelScreen();
}

void BuyAmmunition() {
    while (const auto slot =
               AskSlot({.Prompt = text::RefillWhich, .ListOnL = false, .Quit = QuitOn::Empty})) {
        TItem& pack = CurrentUser.Inventory[*slot];
        // Tested before Var2 is touched, because Var2 counts rounds here but means something else
        // in other items, such as the owner in a trap.
        if (!pack.Is(application::EnergyPack)) {
            Print(text::NoEnergyPack);
        } else if (OfferRounds(pack)) {
            return NewLineWaitForKey();
        }
    }
}
