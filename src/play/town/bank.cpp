/*
 * Moves money between the character's purse and his accounts, lends against his net worth and his
 * team's, and shows a financial statement. AccountMenu picks the account and leaves the dialogue
 * to Transact, which moves the money through Transfer. Amounts are asked for before
 * SaveWithCurrentUser is entered, so that no save waits for keys, and balances change inside it.
 * The loan limit and the statement's total both rest on NetWorth.
 */
#include "play/town/bank.h"

#include "common/numbers.h"
#include "gamedata/data_set.h"
#include "gamedata/economy.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/picture_form.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextId AccountHeading{1734}, BankAccount{1735}, GameAccount{1736}, RentAccount{1737};
constexpr TextId Balance{796}, Overdrawn{2335}, WhichBusiness{793};
constexpr TextId DepositChosen{1739}, WithdrawalChosen{1740}, QuitChosen{1741};
constexpr TextId Cash{794}, DepositHowMuch{795}, WithdrawHowMuch{797}, BadAmount{798};

constexpr TextRange HasLoan{1742, 1746}, TooNew{1747, 1751}, LoanTerms{1752, 1761}, TeamVouches{1762, 1763};
constexpr TextId TeamVouchesEnd{1764}, LoanLimit{1765}, BorrowHowMuch{1766}, NoLoan{1767}, Lent{1768};
constexpr TextId YouOwe{1769}, YouCarry{1770}, RepayHowMuch{1771}, NotRepaid{1772};
constexpr TextId StillOwed{1773}, StillOwedEnd{1774};

constexpr TextRange StatementHeading{1775, 1776}, StatementTotal{1782, 1783};
constexpr TextId WorthParts[] = {{1777}, {1778}, {1779}, {1780}, {1781}};
}  // namespace text

constexpr std::string_view StatementPicture = "FINSTAT";

// What moves between his purse and his accounts is moved inside the save that stores it, so that a
// maintenance of another node pays its interest on what he holds, before the move or after it.

/// False, and nothing moves, when the one has too little or the other cannot hold it.
template <typename From, typename To>
bool Transfer(std::int64_t amount, From& from, To& to) {
    // The sum has the receiving field's own type, so the addition reports an overflow of that
    // field and not merely of 64 bits.
    typename To::Value sum = 0;
    // All tests come before the first change, so a refusal leaves both sides as they were. With
    // 500 in the one and 200 in the other, 300 leaves 200 and 500, while 600 is refused. Nothing
    // can be taken from an overdrawn account, since any positive amount exceeds it.
    if (amount <= 0 || amount > from || __builtin_add_overflow(to.get(), amount, &sum)) return false;
    from -= amount;
    to = sum;
    return true;
}

/// True when money has moved.
template <typename Field>
bool Transact(TextId name, Field& balance) {
    // Reads the balance anew at each call and shows a negative one as overdrawn.
    const auto printHeading = [&] {
        Print(text::AccountHeading, name, balance < 0 ? text::Overdrawn : text::Balance, balance);
    };
    // Only an unknown key repeats the menu; one deposit or withdrawal, even a refused one, ends
    // it.
    for (;;) {
        printHeading();
        Print(text::WhichBusiness);
        const char choice = GetUpperKey();
        if (choice == 'Q') {
            Print(text::QuitChosen);
            return false;
        }
        if (choice != 'D' && choice != 'W') {
            NewLine();
            continue;
        }
        const bool deposit = choice == 'D';
        Print(deposit ? text::DepositChosen : text::WithdrawalChosen);
        printHeading();
        Print(text::Cash, CurrentUser.Money);
        const std::int64_t amount = AskAmount(deposit ? text::DepositHowMuch : text::WithdrawHowMuch);
        bool moved = false;
        // Transfer tests the amount against the balances as they stand inside the save, and its
        // answer is carried out through moved.
        SaveWithCurrentUser([&] {
            moved = deposit ? Transfer(amount, CurrentUser.Money, balance)
                            : Transfer(amount, balance, CurrentUser.Money);
        });
        if (!moved) Print(text::BadAmount);
        return moved;
    }
}

/// Of the living members, as they were last saved.
Real TeamWorth(const TTeamRecord& team) {
    Real worth = 0;
    for (const int member : team.Members) {
        if (member == 0) continue;
        const TUserRecord user = LoadUserRecord(member);
        // The record must name the same team as the current player, so a member entry that his own
        // record does not bear out adds nothing. The current player is counted too, by his stored
        // record.
        if (user.Alive && user.Team == CurrentUser.Team) worth += NetWorth(member, user);
    }
    return worth;
}

struct LoanOffer {
    std::int64_t Limit;
    std::int64_t FromTeam;  // the part of the limit that the team's worth adds
};

// With a cap of 100,000, a net worth of 200,000 and 10 percent, his own limit is 20,000. A team
// worth 500,000 at 5 percent adds 5 percent of 480,000, which is 24,000, and the limit becomes
// 44,000.
LoanOffer MakeLoanOffer() {
    const std::int64_t cap = SetupRecord.BankCap;
    const std::int64_t own = PercentOf(NetWorth(CurrentUserNumber, CurrentUser), SetupRecord.MaxLoanPercent);
    // Returning here saves loading the members' records, and it leaves cap - own above 0, which
    // the clamp below needs as its upper bound.
    if (own >= cap) return {cap, 0};
    const TTeamRecord* team = TeamOf(CurrentUser);
    const std::int64_t backing = team ? PercentOf(TeamWorth(*team) - own, SetupRecord.BankFigure) : 0;
    // The team can only raise the limit, never lower it, and never beyond the cap.
    const std::int64_t fromTeam = std::clamp<std::int64_t>(backing, 0, cap - own);
    return {own + fromTeam, fromTeam};
}

void OfferLoan() {
    const LoanOffer offer = MakeLoanOffer();
    Print(text::LoanTerms);
    if (offer.FromTeam > 0) Print(text::TeamVouches, offer.FromTeam, text::TeamVouchesEnd);
    Print(text::LoanLimit, offer.Limit);
    const std::int64_t amount = AskAmount(text::BorrowHowMuch);
    // A limit of 0 or less refuses every amount.
    if (amount <= 0 || amount > offer.Limit) return Print(text::NoLoan);
    Print(text::Lent);
    SaveWithCurrentUser([&] {
        // The loan is set, not added to, which is right only because TakeLoan comes here when
        // nothing is owed.
        CurrentUser.Loan = amount;
        CurrentUser.Money.AddClamped(amount);
    });
}

std::string StatementFigure(std::int64_t amount) { return PadLeft(IntToStr(amount), 10); }

// The line number is used as the WorthPart, so the texts in WorthParts must stand in the order of
// that enumeration.
std::string StatementLine(int line) { return StatementFigure(NetWorthPart(static_cast<WorthPart>(line))); }

}  // namespace

void AccountMenu(Account account) {
    if (account == Account::Bank) {
        Transact(text::BankAccount, CurrentUser.BankAccount);
    } else if (account == Account::Game) {
        // The collector's visits are forgotten only when money has moved and the rent account is
        // not below 0 afterwards. Paying in 300 on a balance of -500 leaves -200 and keeps the
        // count.
        Transact(text::GameAccount, CurrentUser.GameAccount);
    } else if (Transact(text::RentAccount, CurrentUser.AccumulatedRent) && CurrentUser.AccumulatedRent >= 0) {
        CurrentUser.DebtCollectorVisits = 0;
    }
}

void TakeLoan() {
    if (CurrentUser.Loan != 0) {
        Print(text::HasLoan);
    } else if (CurrentUser.AgeDays < SetupRecord.DaysActiveBeforeLoan) {
        Print(text::TooNew);
    } else {
        OfferLoan();
    }
    NewLineWaitForKey();
}

void RepayLoan() {
    Print(text::YouOwe, CurrentUser.Loan, text::YouCarry, CurrentUser.Money);
    const std::int64_t amount = AskAmount(text::RepayHowMuch);
    bool repaid = false;
    SaveWithCurrentUser([&] {
        // SpendMoney stands last, so the purse is touched only for an amount from 1 to the loan.
        // Of a loan of 500, paying 200 leaves 300, while 600 is refused before any money is spent.
        repaid = amount > 0 && amount <= CurrentUser.Loan && SpendMoney(amount);
        if (repaid) CurrentUser.Loan -= amount;
    });
    if (repaid) {
        Print(text::StillOwed, CurrentUser.Loan, text::StillOwedEnd);
    } else {
        Print(text::NotRepaid);
    }
    NewLineWaitForKey();
}

// Covers the current player only. The loan comes as the amount owed, without a minus sign, and a
// part that has no case here gives 0.
std::int64_t NetWorthPart(WorthPart part) {
    switch (part) {
        case WorthPart::Funds: return FundsOf(CurrentUser);
        case WorthPart::Possessions: return ValueOfPossessions(CurrentUser);
        case WorthPart::Fortresses: return ValueOfFortresses(CurrentUserNumber);
        case WorthPart::Loan: return CurrentUser.Loan;
        default: return 0;
    }
}

void ShowFinancialStatement() {
    constexpr int Lines = std::size(text::WorthParts);
    // The total is worked out by NetWorth and not added up from the lines shown.
    const std::string total = StatementFigure(NetWorth(CurrentUserNumber, CurrentUser));
    ClearScreen();
    // The picture takes its positions and colours from SetupRecord; without it the same figures
    // are printed as plain lines, each behind its text.
    if (PictureForm::Available(StatementPicture)) {
        const PictureForm form(StatementPicture);
        for (int line = 0; line < Lines; ++line) {
            form.Fill(SetupRecord.BankListPos, line, SetupRecord.BankListColor, StatementLine(line));
        }
        form.Fill(SetupRecord.BankTotalPos, 0, SetupRecord.BankTotalColor, total);
    } else {
        Print(text::StatementHeading);
        for (int line = 0; line < Lines; ++line) PrintLine(text::WorthParts[line], StatementLine(line));
        PrintLine(text::StatementTotal, total);
    }
    NewLineWaitForKey();
}
