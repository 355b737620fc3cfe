#include "play/fortress/depots.h"

#include <optional>
#include <vector>

#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/inventory_display.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"
#include "gamedata/screen_state.h"
#include "play/fortress/supplies.h"
#include "play/fortress/treasury.h"

namespace {

namespace text {
constexpr TextRange ListHeading{91, 92};
constexpr TextId CannotAfford{1127}, PackIsFull{1128};
}  // namespace text

/// The goods into which a stock can be turned are the devices of one application in one store.
struct Commodity {
    int Application, Store;
    std::int64_t (*UnitsIn)(const TItem& item);
};
constexpr int EnergyGoodsStore = 28, MedicalGoodsStore = 29;
constexpr Commodity Energy{application::Ammunition, EnergyGoodsStore, EnergyWorth};
constexpr Commodity Medical{application::Medical, MedicalGoodsStore,
                            [](const TItem& item) -> std::int64_t { return item.Uses; }};

/// Where goods are handed out, and the words that go with it.
struct Counter {
    Commodity Of;
    TextId NoStock, NothingLeft;
    TextId Ask, Offer, OfferCost, AskAccept, Accepted;
    TextId Title{}, Unit{};  // of a depot's list
};
constexpr Counter EnergyStore{Energy, {2021}, {2022}, {2023}, {2024}, {2025}, {2026}, {2027}, {1126}, {1129}};
constexpr Counter MedicalStore{Medical, {2031}, {2032}, {2033}, {2034},
                               {2035},  {2036}, {2037}, {2029}, {2030}};
constexpr Counter EnergySale{Energy, {2008}, {2008}, {2020}, {1123}, {1124}, {1125}, {2028}};
constexpr Counter MedicalSale{Medical, {2009}, {2032}, {2038}, {2039}, {2040}, {2041}, {2042}};

/// One visit to a counter. Without a unit price it is a depot, whose costs are told in units.
template <typename Stock>
class Visit {
public:
    /// A sale's unit price is the keep's own, which its owner may change while a buyer answers.
    Visit(int fortress, const Counter& counter, Stock& stock, const Word* unitPrice = nullptr)
        : fortress_(fortress),
          counter_(counter),
          stock_(stock),
          priceNow_(unitPrice),
          unitPrice_(unitPrice ? unitPrice->get() : 0) {}

    /// False when it ended for want of goods.
    bool Run() {
        std::vector<TItem> goods = GoodsInStock();
        if (!goods.empty()) List(goods);
        for (bool late = false; !goods.empty(); goods = GoodsInStock()) {
            // What another caller left of the stock.
            if (late) List(goods);
            const auto entry =
                AskSlot({.Prompt = counter_.Ask, .Last = static_cast<int>(goods.size()), .List = [&] {
                             List(goods);
                         }});
            if (!entry) return true;
            late = !Offer(goods[*entry - 1]);
            if (putOut_) return true;
            RefreshPictelScreen();
            if (!priceNow_ || *priceNow_ == unitPrice_) continue;
            // The owner has set a new price, or ended the sale.
            if (*priceNow_ == 0) break;
            unitPrice_ = *priceNow_;
        }
        Print(counter_.NothingLeft);
        return false;
    }

private:
    bool IsDepot() const { return unitPrice_ == 0; }
    std::int64_t Units(const TItem& item) const { return counter_.Of.UnitsIn(item); }
    std::int64_t Price(const TItem& item) const { return Units(item) * unitPrice_; }
    std::int64_t ShownCost(const TItem& item) const { return IsDepot() ? Units(item) : Price(item); }

    std::vector<TItem> GoodsInStock() const {
        std::vector<TItem> goods;
        for (int device = 1; device <= MaxDevice; ++device) {
            const TItem item = NewItem(device);
            const bool kept =
                item.Is(counter_.Of.Application) && Definition(device).Stores.Has(counter_.Of.Store);
            if (kept && Units(item) <= stock_) goods.push_back(item);
        }
        return goods;
    }

    void List(const std::vector<TItem>& goods) const {
        if (IsDepot()) Print(counter_.Title);
        Print(text::ListHeading);
        for (int entry = 0; const TItem& item : goods) {
            Print(IntToStr(++entry, 2), ' ', PaddedItemName(item, 19), IntToStr(ShownCost(item), 8));
            IsDepot() ? Print(counter_.Unit) : NewLine();
        }
        NewLine();
    }

    /// What he takes is counted against the stock on the disk, which another caller may have drawn on
    /// while he answered. False when too little was left for it.
    bool Offer(const TItem& item) {
        Print(counter_.Offer, ItemName(item), counter_.OfferCost, ShownCost(item));
        if (!AskYesNo(counter_.AskAccept)) {
            NewLine();
            return true;
        }
        std::optional<TextId> outcome;
        bool late = false;
        putOut_ = !ClaimInFortress([&] {
            if (Units(item) > stock_ || (priceNow_ && *priceNow_ != unitPrice_)) {
                late = true;
            } else if (!IsDepot() && CurrentUser.Money < Price(item)) {
                outcome = text::CannotAfford;
            } else if (!GiveItem(CurrentUser, item)) {
                outcome = text::PackIsFull;
            } else {
                stock_ -= Units(item);
                PayIntoTreasury(fortress_, Price(item));
                outcome = counter_.Accepted;
            }
        });
        if (outcome) Print(*outcome);
        return !late;
    }

    int fortress_;
    const Counter& counter_;
    Stock& stock_;
    const Word* priceNow_;
    int unitPrice_;  // as he was told it
    bool putOut_ = false;
};

void RunDepot(int fortress, const Counter& counter, auto& stock) {
    if (stock == 0) return Print(counter.NoStock);
    Visit(fortress, counter, stock).Run();
}

void RunSale(int fortress, const Counter& counter, Long& forSale, const Word& unitPrice) {
    if (forSale == 0 || unitPrice == 0) {
        Print(counter.NoStock);
    } else if (Visit(fortress, counter, forSale, &unitPrice).Run()) {
        return;
    }
    NewLineWaitForKey();
}

}  // namespace

void EnergyDepot(int fortress) { RunDepot(fortress, EnergyStore, FortressTable[fortress].EnergyStock); }

void MedicalDepot(int fortress) { RunDepot(fortress, MedicalStore, FortressTable[fortress].MedicalStock); }

void TakeEnergyProduction(int fortress) {
    TFortressRecord& record = FortressTable[fortress];
    RunSale(fortress, EnergySale, record.EnergyForSale, record.EnergyUnitPrice);
}

void TakeMedicalProduction(int fortress) {
    TFortressRecord& record = FortressTable[fortress];
    RunSale(fortress, MedicalSale, record.MedicalForSale, record.MedicalUnitPrice);
}
