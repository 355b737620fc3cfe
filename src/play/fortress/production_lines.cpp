/*
 * Sets and lists what a fortress sells and buys by the unit. An amount on offer, or a budget for
 * buying, is held apart from the stock or treasury it came from, so the two figures together are
 * what the fortress has. The setters put their questions first and change the live record
 * afterwards, inside ClaimInFortress, so that no turn is held while the owner types. The two
 * listings read the same record: ProductionStatus leaves out what cannot be traded,
 * FortressAccounts shows the zeros too.
 */
#include "play/fortress/production_lines.h"

#include "common/numbers.h"
#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextId InStock{1097}, UnitsOf{1098}, EnergyUnits{1105}, MedicalUnits{1106};
constexpr TextId AskAmount{1099}, BadAmount{1100}, AskPrice{1101};
constexpr TextId AskBid{1102}, TreasuryHolds{1103}, AskBudget{1104};

constexpr TextId StatusHeading{1131}, Selling{1132}, Buying{1137}, Of{1133}, At{1134}, Each{1135};
constexpr TextId Energy{1139}, Medical{1140};
constexpr TextId OnShelf{2011}, OnShelfAt{2012}, OnShelfEnd{2013}, ShopIsEmpty{1136}, BuysNothing{1138};

// The first heading ends with the label of its first row.
constexpr TextRange OffersHeading{1060, 1061}, BidsHeading{1066, 1067};
constexpr TextId Offer2{1062}, Offer3{1063}, MedicalOffer{1064}, EnergyOffer{1065};
constexpr Slots<TextId, ProductionLineCount> Bids{{{1068}, {1069}, {1070}}};
constexpr TextId OfferAt{1081}, OfferEnd{1082}, BidUpTo{1083}, BidEnd{1084};
constexpr TextId Figure{1071}, Treasury{1072}, TeleportPrice{1073};
}  // namespace text

/// Gives the budget back to its stock, and sets the amount aside from it again when the stock on the disk
/// covers it, all in one turn: a caller who took from the stock while he typed is counted first. True when
/// the amount was set aside; he is told when it was not.
bool SetAsideAgain(std::int32_t amount, Long& setAside, auto& stock) {
    bool covered = false;
    const bool inside = ClaimInFortress([&] {
        // The old amount must be back before the new one is compared. With 70 in stock and 30 set
        // aside the stock becomes 100, so a request for 90 is covered and leaves 10. A request for
        // 120 or for -1 is refused, and then all 100 stay in the stock with nothing on offer.
        stock.AddClamped(setAside);
        setAside = 0;
        covered = amount >= 0 && amount <= stock;
        if (!covered) return;
        setAside = amount;
        stock -= amount;
    });
    // Printed after the turn is over. When ClaimInFortress itself returns false, nothing is said
    // here and the caller gets false as well.
    if (inside && !covered) Print(text::BadAmount);
    return inside && covered;
}

/// A setting that nothing is taken from is stored at once, as the owner answers.
void SetAtOnce(auto& setting, std::int64_t value) {
    ClaimInFortress([&] { setting.SetClamped(value); });
}

// Serves the goods, the medical supplies and the energy alike, each with its own stock, offer and
// price fields.
void SetOffer(auto& stock, Long& offered, Word& price, const auto&... unitName) {
    // As the stock is once the budget is back in it.
    Print(text::InStock, ClampedSum(stock, offered), unitName...);
    // The amount is typed before SetAsideAgain starts its turn. The price is asked only when the
    // amount was set aside; after a refusal the old price stays, but with an offer of 0. An amount
    // of 0 is accepted and withdraws the offer.
    if (SetAsideAgain(AskNumber(text::AskAmount), offered, stock))
        SetAtOnce(price, AskNumber(text::AskPrice));
}

void ShowOffer(std::int32_t amount, const TextPiece& goods, int price) {
    // Either figure at 0 hides the offer, so an amount without a price is not shown to visitors.
    if (amount != 0 && price != 0) Print(text::Selling, amount, text::Of, goods, text::At, price, text::Each);
}

void ShowShelves(const TFortressRecord& record) {
    bool any = false;
    for (int shelf = 1; shelf <= record.ShopItems.Count; ++shelf) {
        const TItem& item = record.ShopItems[shelf];
        // An item without a price counts as not for sale, so a shop that holds only such items is
        // reported as empty.
        if (item.empty() || record.ShopPrices[shelf] == 0) continue;
        Print(text::OnShelf, ItemName(item), text::OnShelfAt, record.ShopPrices[shelf], text::OnShelfEnd);
        any = true;
    }
    if (!any) Print(text::ShopIsEmpty);
}

void ShowBids(const TFortressRecord& record) {
    bool any = false;
    for (int line = 1; line <= ProductionLineCount; ++line) {
        const int bid = record.LineTreasuryRate[line], budget = record.LineTreasuryBudget[line];
        // The test for a bid of 0 also protects the division below.
        if (bid == 0 || budget == 0) continue;
        // The budget is shown as the number of whole units it pays for: 100 at a bid of 30 gives
        // 3, and the 10 left over are not mentioned.
        Print(text::Buying, budget / bid, text::Of, DataSetInfo.GoodsNames[line], text::At, bid, text::Each);
        any = true;
    }
    if (!any) Print(text::BuysNothing);
}

void ShowOfferRow(const TextPiece& label, std::int32_t amount, int price) {
    Print(label, IntToStr(amount, 5), text::OfferAt, IntToStr(price, 3), text::OfferEnd);
}

}  // namespace

// Neither number is tested here or in the other setters; the caller must pass an existing fortress
// and a line from 1 to ProductionLineCount.
void SetLineBudget(int line, int fortress) {
    TFortressRecord& record = FortressTable[fortress];
    SetOffer(record.LinePool[line], record.LineBudget[line], record.LineRate[line], text::UnitsOf,
             DataSetInfo.GoodsNames[line]);
}

void SetMedicalLineBudget(int fortress) {
    TFortressRecord& record = FortressTable[fortress];
    SetOffer(record.MedicalStock, record.MedicalForSale, record.MedicalUnitPrice, text::MedicalUnits);
}

void SetEnergyLineBudget(int fortress) {
    TFortressRecord& record = FortressTable[fortress];
    SetOffer(record.EnergyStock, record.EnergyForSale, record.EnergyUnitPrice, text::EnergyUnits);
}

void SetLineTreasuryBudget(int line, int fortress) {
    TFortressRecord& record = FortressTable[fortress];
    // The bid is stored before the budget is asked for, the other way round from SetOffer. If the
    // budget is then refused, the new bid stays with a budget of 0, and ShowBids leaves the line
    // out.
    SetAtOnce(record.LineTreasuryRate[line], AskNumber(text::AskBid));
    Print(text::TreasuryHolds, ClampedSum(record.Treasury, record.LineTreasuryBudget[line]));
    // The treasury plays the part of the stock here: the old budget flows back into it before the
    // new one is taken out.
    SetAsideAgain(AskNumber(text::AskBudget), record.LineTreasuryBudget[line], record.Treasury);
}

void ProductionStatus(int fortress) {
    if (!FortressTable.Has(fortress)) return;
    const TFortressRecord& record = FortressTable[fortress];
    Print(text::StatusHeading);
    for (int line = 1; line <= ProductionLineCount; ++line) {
        ShowOffer(record.LineBudget[line], DataSetInfo.GoodsNames[line], record.LineRate[line]);
    }
    ShowOffer(record.EnergyForSale, text::Energy, record.EnergyUnitPrice);
    ShowOffer(record.MedicalForSale, text::Medical, record.MedicalUnitPrice);
    ShowShelves(record);
    ShowBids(record);
}

void FortressAccounts(int fortress) {
    if (!FortressTable.Has(fortress)) return;
    const TFortressRecord& record = FortressTable[fortress];
    // The rows are written out one by one because the first label is a range that includes the
    // heading, while the others are single texts.
    ShowOfferRow(text::OffersHeading, record.LineBudget[1], record.LineRate[1]);
    ShowOfferRow(text::Offer2, record.LineBudget[2], record.LineRate[2]);
    ShowOfferRow(text::Offer3, record.LineBudget[3], record.LineRate[3]);
    ShowOfferRow(text::MedicalOffer, record.MedicalForSale, record.MedicalUnitPrice);
    ShowOfferRow(text::EnergyOffer, record.EnergyForSale, record.EnergyUnitPrice);
    Print(text::BidsHeading);
    for (int line = 1; line <= ProductionLineCount; ++line) {
        Print(text::Bids[line], IntToStr(record.LineTreasuryRate[line], 5), text::BidUpTo,
              IntToStr(record.LineTreasuryBudget[line], 3), text::BidEnd);
    }
    PrintLine(text::Figure, text::TeleportPrice, record.TeleportPrice);
    PrintLine(text::Figure, text::Treasury, record.Treasury);
}
