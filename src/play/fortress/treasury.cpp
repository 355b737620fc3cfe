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

}  // namespace

void DepositMoney(int fortress) {
    Comp& treasury = FortressTable[fortress].Treasury;
    Print(text::DepositTreasury, treasury, text::DepositCash, CurrentUser.Money);
    Print(Transfer(AskRoundedAmount(text::AskDeposit), CurrentUser.Money, treasury) ? text::Done
                                                                                    : text::BadAmount);
}

/// What another caller took while he typed is gone: the treasury is read and paid out on the disk, with his
/// record.
void WithdrawMoney(int fortress) {
    Comp& treasury = FortressTable[fortress].Treasury;
    Print(text::WithdrawTreasury, treasury);
    const std::int64_t amount = AskRoundedAmount(text::AskWithdraw);
    bool putOut = false, paid = false;
    SaveWithCurrentUser([&] {
        // Nor from a keep that has changed hands since he came in.
        putOut = PutOutOfChangedFortress();
        paid = !putOut && Transfer(amount, treasury, CurrentUser.Money);
    });
    if (putOut) return TellPutOut();
    Print(paid ? text::Done : text::BadAmount);
}

void ShowTreasury(int fortress) { Print(text::Holds, FortressTable[fortress].Treasury, text::HoldsEnd); }

void PayIntoTreasury(int fortress, std::int64_t amount) {
    CurrentUser.Money -= amount;
    FortressTable[fortress].Treasury.AddClamped(amount);
}
