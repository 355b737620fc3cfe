// A day in the life of every stored character: interest, rent, pay, ageing, and his share of the tax.
#include "common/numbers.h"
#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/economy.h"
#include "gamedata/game_log.h"
#include "gamedata/live_state.h"
#include "gamedata/places.h"
#include "platform/os/files.h"
#include "play/maintenance/steps.h"
#include "play/walk/death.h"

namespace {

namespace text {
constexpr TextId UpdatingCharacters{498}, OldNewsErased{2845}, PositionRepaired{941};
constexpr TextId NewsHeading{2811}, NewsOpening{2799}, NewsInterestEnd{2808}, NewsCredits{2809};
constexpr TextId Accrues{936}, LogExcessEnd{743};
constexpr TextId BankInterest{937}, NewsBankInterest{2805}, BankExcess{741}, NewsBankExcess{2801};
constexpr TextId GameInterest{938}, NewsGameInterest{2806}, GameExcess{742}, NewsGameExcess{2800};
constexpr TextId LoanInterest{939}, NewsLoanInterest{2802};
constexpr TextId OwesRent{954}, OwesRentEnd{955}, NewsRent{2803};
constexpr TextId JanitorPay{940}, NewsJanitorPay{2804}, LogJanitorPay{737}, LogJanitorPayEnd{738};
constexpr TextId DiedAway{952}, Removed{953};
constexpr TextId SharingTax{504}, LogTaxShared{764}, LogTaxSharedEnd{765}, NewsShare{2833},
    NewsShareEnd{2834};
constexpr TextId Amount{2371}, InPool{2372}, ForEach{2373}, Recipients{2374}, RecipientsEnd{2375};
}  // namespace text

/// How the report, the news and the log speak of one account.
struct AccountTexts {
    TextId Interest, NewsInterest, NewsInterestEnd;
    TextId Excess, NewsExcess;  // none: what passes the cap is dropped without a word
};

constexpr AccountTexts BankTexts{text::BankInterest, text::NewsBankInterest, text::NewsInterestEnd,
                                 text::BankExcess, text::NewsBankExcess};
constexpr AccountTexts GameTexts{text::GameInterest, text::NewsGameInterest, text::NewsInterestEnd,
                                 text::GameExcess, text::NewsGameExcess};
constexpr AccountTexts LoanTexts{text::LoanInterest, text::NewsLoanInterest, text::NewsCredits};

struct Accrual {
    std::int64_t Interest, Balance;
    std::optional<std::int64_t> Excess;  // what passed the cap
};

Accrual AccrueInterest(std::int64_t balance, int percent, std::int64_t cap) {
    const Real interest = static_cast<Real>(balance) * percent / 100;
    const Real grown = balance + interest;
    if (grown > cap) return {Round(interest), cap, Round(grown - cap)};
    return {Round(interest), Round(grown)};
}

struct TaxPool {
    Comp Amount;
    int Recipients = 0;
};

bool SharesInTax(const TUserRecord& user) { return user.Alive && !user.HasOption(option::NoTaxShare); }

class CharacterDay {
public:
    CharacterDay(int number, TUserRecord& user, TaxPool& tax)
        : number_(number),
          user_(user),
          alias_(ProperCase(user.Alias)),
          tax_(tax),
          held_(UserFile::IsHeld(number)) {}

    void Pass() {
        EraseOldNews();
        if (user_.Alive) SettleAccounts();
        RepairPosition();
        user_.MinutesToday = 0;
        if (!user_.IsFree()) Age();
    }

private:
    void Report(const auto&... pieces) const { Print(ReportIndent, alias_, pieces...); }
    void Tell(const auto&... pieces) const { AppendToPlayerNews(number_, pieces...); }

    void EraseOldNews() const {
        if (!os::FileExists(live_file::OldNews(number_))) return;
        os::EraseFile(live_file::OldNews(number_));
        Report(" (", number_, ")", text::OldNewsErased);
    }

    void SettleAccounts() {
        Tell(text::NewsHeading, '(', DateTimeText(), ")\r\n", text::NewsOpening);
        if (SharesInTax(user_)) ++tax_.Recipients;
        const TMiscSetup& setup = SetupRecord;
        user_.BankAccount =
            PayInterest(user_.BankAccount, setup.NormalAcctInterest, setup.NormalAcctMax, BankTexts);
        ChargeRent();
        if (user_.DebtCollectorVisits == 1) ++user_.DebtCollectorVisits;  // the warning has run out
        user_.GameAccount.SetClamped(
            PayInterest(user_.GameAccount, setup.GameAcctInterest, setup.GameAcctMax, GameTexts));
        user_.Loan.SetClamped(PayInterest(user_.Loan, setup.LoanInterest, setup.AccountLimitC, LoanTexts));
        PayJanitor();
        user_.FortressAttacksToday = 0;
    }

    /// Returns the new balance.
    std::int64_t PayInterest(std::int64_t balance, int percent, std::int64_t cap, const AccountTexts& texts) {
        if (balance == 0) return 0;
        const auto [interest, newBalance, excess] = AccrueInterest(balance, percent, cap);
        Report(text::Accrues, interest, texts.Interest);
        Tell(texts.NewsInterest, interest, texts.NewsInterestEnd);
        if (excess && texts.Excess != TextId{}) {
            LogEntry(alias_, texts.Excess, *excess, text::LogExcessEnd);
            Report(texts.Excess, *excess, "\r\n");
            Tell(texts.NewsExcess, *excess, text::NewsCredits);
            tax_.Amount.AddClamped(*excess);
        }
        return newBalance;
    }

    void ChargeRent() {
        const std::int64_t rent = LevelExperienceShare(user_);
        if (rent <= 0) return;
        user_.AccumulatedRent = CompToLong(user_.AccumulatedRent - rent);
        Report(text::OwesRent, rent, text::OwesRentEnd);
        Tell(text::NewsRent, rent, text::NewsCredits);
    }

    void PayJanitor() {
        if (user_.ObjectsDestroyed <= 0) return;
        const std::int64_t pay = ClampedProduct(user_.ObjectsDestroyed, SetupRecord.JanitorPayment);
        user_.BankAccount.AddClamped(pay);
        user_.ObjectsDestroyed = 0;
        Report(text::Accrues, pay, text::JanitorPay);
        Tell(text::NewsJanitorPay, pay, text::NewsCredits);
        LogEntry(alias_, text::LogJanitorPay, pay, text::LogJanitorPayEnd);
    }

    void RepairPosition() const {
        // One on line stands nowhere until he leaves, and his record has his place of his last save.
        if (held_) return;
        const TPlayerPosition& entry = PlayerPositionTable[number_];
        if (PlaceOf(entry) == PlaceOf(user_) && entry.Alive == user_.Alive) return;
        Report(text::PositionRepaired);
        UpdatePositionEntry(number_, user_);
    }

    void Age() {
        const std::string realName = " (" + ProperCase(user_.RealName) + ")";
        if (user_.HasOption(option::NeverDeleted)) return Report(realName, " exempt from day deletions\r\n");
        user_.DeathsToday = 0;
        user_.AgeDays.AddClamped(1);
        // One whom a node holds is on line, or fought there, not away: whatever the disk says of him, that
        // node knows better.
        if (held_) return;
        user_.DaysAway.AddClamped(1);
        if (user_.Alive && user_.DaysAway > SetupRecord.DaysAwayDeathLimit) {
            Report(realName, text::DiedAway);
            user_.Alive = false;
            UpdatePositionEntry(number_, user_);
        }
        if (!user_.Alive && user_.DaysAway > SetupRecord.DaysAwayRemovalLimit) {
            Report(realName, text::Removed);
            user_.RealName = FreeUserName;
            // Or the next holder of the number would count as a member, and own what he had.
            EndCharacter(number_, user_);
            ForgetFormerHolder(number_);
            GiveUpHoldings(number_);
        }
    }

    const int number_;
    TUserRecord& user_;
    const std::string alias_;
    TaxPool& tax_;
    const bool held_;  // by a node that plays him or fights him
};

void ShareTax(const TaxPool& tax) {
    if (tax.Recipients == 0 || tax.Amount <= 0) return;
    const std::int64_t share = Round(static_cast<Real>(tax.Amount) / tax.Recipients);
    Print(text::SharingTax);
    LogEntry(text::LogTaxShared, tax.Amount, text::LogTaxSharedEnd);
    Print(text::Amount, tax.Amount, text::InPool, text::Amount, share, text::ForEach);
    Print(text::Recipients, tax.Recipients, text::RecipientsEnd);
    // Emptied on the disk before anybody is paid, for the shares are: a maintenance that breaks off later,
    // and leaves the rest of its changes unsaved, must not share the same pool again the next day.
    LiveWorld.Claim(Image::GameRecord, [] { GameRecord.TaxCollected = GameRecord.TaxPoolExtra = 0; });
    for (int number = 1; number <= MaxUsers; ++number) {
        TUserRecord user = LoadUserRecord(number);
        if (!SharesInTax(user)) continue;
        user.BankAccount.AddClamped(share);
        SaveUserRecord(number, user);
        AppendToPlayerNews(number, text::NewsShare, share, text::NewsShareEnd);
    }
}

}  // namespace

void DailyUserUpdate() {
    Print(text::UpdatingCharacters);
    const SuppressOutput details;
    TaxPool tax;
    for (int number = 1; number <= MaxUsers; ++number) {
        const TUserRecord yesterday = LoadUserRecord(number);
        TUserRecord user = yesterday;
        CharacterDay(number, user, tax).Pass();
        if (BytesOf(user) != BytesOf(yesterday)) SaveUserRecord(number, user);
    }
    tax.Amount.AddClamped(GameRecord.TaxPoolExtra);
    tax.Amount.AddClamped(GameRecord.TaxCollected);
    ShareTax(tax);
}
