#include "play/fortress/treasury.h"

#include "common/numbers.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextId DepositTreasury{693}, DepositCash{694}, AskDeposit{695};
constexpr TextId WithdrawTreasury{696}, AskWithdraw{697};
constexpr TextId BadAmount{698}, Holds{699}, HoldsEnd{700}, Done{701};
}  // namespace text

void AskAndTransfer(TextId prompt, Comp& from, Comp& to) {
    const std::int64_t amount = Round(ParseReal(AskUpperLine(prompt)).value_or(0));
    if (amount < 1 || amount > from) return Print(text::BadAmount);
    from -= amount;
    to.AddClamped(amount);
    Print(text::Done);
}

}  // namespace

void DepositMoney(int fortress) {
    Comp& treasury = FortressTable[fortress].Treasury;
    Print(text::DepositTreasury, treasury, text::DepositCash, CurrentUser.Money);
    AskAndTransfer(text::AskDeposit, CurrentUser.Money, treasury);
}

/// What another caller took while he typed is gone: the treasury is read and paid out on the disk, with his
/// record.
void WithdrawMoney(int fortress) {
    Comp& treasury = FortressTable[fortress].Treasury;
    Print(text::WithdrawTreasury, treasury);
    const std::int64_t amount = Round(ParseReal(AskUpperLine(text::AskWithdraw)).value_or(0));
    bool paid = false;
    SaveWithCurrentUser([&] {
        if (amount < 1 || amount > treasury) return;
        treasury -= amount;
        CurrentUser.Money.AddClamped(amount);
        paid = true;
    });
    Print(paid ? text::Done : text::BadAmount);
}

void ShowTreasury(int fortress) { Print(text::Holds, FortressTable[fortress].Treasury, text::HoldsEnd); }

void PayIntoTreasury(int fortress, std::int64_t amount) {
    CurrentUser.Money -= amount;
    FortressTable[fortress].Treasury.AddClamped(amount);
}
