/*
 * Answers a negative AccumulatedRent with a warning or with a round of seizures, and tells the
 * caller whether the player may go on. DebtCollectorVisits decides between the two. CollectDebt
 * leads one Collection through cash, accounts, worn equipment and inventory, in that order. Demand
 * credits the rent account for what is handed over, and its caller then removes the money or the
 * item.
 */
#include "play/town/debt_collector.h"

#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextRange Warning{2296, 2306}, CollectorArrives{2307, 2310};
constexpr TextId YouOwe{2317}, YouOweEnd{2318};
constexpr TextId HandItOver{2314}, Accepted{2315}, Refused{2316};
constexpr TextId Cash{2311}, CashEnd{2313};
constexpr TextId Bank{2320}, BankEnd{2321};
constexpr TextId GameAccount{2333}, GameAccountEnd{2334};
constexpr TextId Item{2322}, ItemValueEnd{2325};
constexpr TextRange ItemValue{2323, 2324};
constexpr TextId TurnedAway{2319}, Settled{2330};
constexpr TextRange NothingLeft{2331, 2332};
}  // namespace text

constexpr int Warned = 1;
constexpr int SeizedValuePercent = 65;
constexpr int SeizureOrder[] = {equipment::CloseWeapon, equipment::AuxWeapon,     equipment::RangedWeapon,
                                equipment::Armour,      equipment::MedicalLining, equipment::Laptop};

bool InDebt() { return CurrentUser.AccumulatedRent < 0; }

/// One visit of the collector. Once the debt is covered or a demand refused, he asks for nothing more.
class Collection {
public:
    template <typename Account>
    void SeizeMoney(Account& account, TextId before, TextId after) {
        // The whole account is demanded even when the debt is smaller, and the surplus becomes
        // credit. A debt of 300 against 1000 in cash leaves no cash and a rent account of 700.
        const std::int32_t amount = CompToLong(account);
        // Stored as it is taken, so that no maintenance of another node pays interest on it meanwhile.
        if (amount > 0 && Demand(amount, {before, amount, after}))
            SaveWithCurrentUser([&] { account -= amount; });
    }

    void SeizeItem(TItem& item) {
        if (item.empty()) return;
        // An item worth 2000 covers 1300 of the debt.
        const std::int32_t value = CompToLong(PercentOf(ItemValue(item), SeizedValuePercent));
        if (Demand(value, {text::Item, ItemName(item), text::ItemValue, value, text::ItemValueEnd}))
            item = {};
    }

    bool Refused() const { return refused_; }

private:
    // True means that the value is already credited, so the caller must take the goods then, and
    // only then.
    bool Demand(std::int32_t value, TextPieces offer) {
        if (refused_ || !InDebt()) return false;
        // Widened before the sign is turned, so that even the lowest 32-bit balance has a positive
        // counterpart to print.
        Print(text::YouOwe, -std::int64_t{CurrentUser.AccumulatedRent}, text::YouOweEnd);
        PrintPieces(offer);
        Print(text::HandItOver);
        refused_ = !ConfirmKey(text::Accepted, text::Refused);
        if (!refused_) CurrentUser.AccumulatedRent.AddClamped(value);
        return !refused_;
    }

    bool refused_ = false;
};

}  // namespace

bool CheckDebtCollector() {
    if (!InDebt()) return true;
    // A count of 0 or 1 brings the warning and leaves the count at 1; from 2 on the collector
    // comes.
    if (CurrentUser.DebtCollectorVisits > Warned) {
        Print(text::CollectorArrives);
        return CollectDebt();
    }
    CurrentUser.DebtCollectorVisits = Warned;
    Print(text::Warning);
    return true;
}

bool CollectDebt() {
    Collection collection;
    collection.SeizeMoney(CurrentUser.Money, text::Cash, text::CashEnd);
    collection.SeizeMoney(CurrentUser.BankAccount, text::Bank, text::BankEnd);
    collection.SeizeMoney(CurrentUser.GameAccount, text::GameAccount, text::GameAccountEnd);
    for (const int slot : SeizureOrder) collection.SeizeItem(CurrentUser.Equipment[slot]);
    for (TItem& item : CurrentUser.Inventory) collection.SeizeItem(item);

    // A refusal and an empty pack both end here. The count of visits is kept, so failing to pay
    // does not earn a fresh warning.
    if (InDebt()) {
        collection.Refused() ? Print(text::TurnedAway) : Print(text::NothingLeft);
        return false;
    }
    Print(text::Settled);
    CurrentUser.DebtCollectorVisits = 0;
    return true;
}
