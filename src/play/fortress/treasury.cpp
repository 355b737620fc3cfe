#include "play/fortress/treasury.h"

#include "common/numbers.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextId DepositTreasury{693}, DepositCash{694}, AskDeposit{695};
constexpr TextId WithdrawTreasury{696}, AskWithdraw{697};
constexpr TextId BadAmount{698}, Holds{699}, HoldsEnd{700}, Done{701};
}  // namespace text

/// A figure with decimals is rounded.
std::int64_t AskRoundedAmount(TextId prompt) { return Round(ParseReal(AskUpperLine(prompt)).value_or(0)); }

/// False, and nothing moves, for an amount that is not there to move.
bool Transfer(std::int64_t amount, Comp& from, Comp& to) {
    if (amount < 1 || amount > from) return false;
    from -= amount;
    to.AddClamped(amount);
    return true;
}

/// What he moves is counted on the disk, with his record: another caller may have emptied the treasury, or
/// a fight his purse, while he typed.
void MoveMoney(int fortress, TextId prompt, bool deposit) {
    const std::int64_t amount = AskRoundedAmount(prompt);
    bool moved = false;
    const bool inside = ClaimInFortress([&] {
        Comp& treasury = FortressTable[fortress].Treasury;
        moved = deposit ? Transfer(amount, CurrentUser.Money, treasury)
                        : Transfer(amount, treasury, CurrentUser.Money);
    });
    if (inside) Print(moved ? text::Done : text::BadAmount);
}

}  // namespace

void DepositMoney(int fortress) {
    Print(text::DepositTreasury, FortressTable[fortress].Treasury, text::DepositCash, CurrentUser.Money);
    MoveMoney(fortress, text::AskDeposit, true);
}

void WithdrawMoney(int fortress) {
    Print(text::WithdrawTreasury, FortressTable[fortress].Treasury);
    MoveMoney(fortress, text::AskWithdraw, false);
}

void ShowTreasury(int fortress) { Print(text::Holds, FortressTable[fortress].Treasury, text::HoldsEnd); }

void PayIntoTreasury(int fortress, std::int64_t amount) {
    CurrentUser.Money -= amount;
    FortressTable[fortress].Treasury.AddClamped(amount);
}
