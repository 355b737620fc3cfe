/*
 * Turns ammunition and medical items from the pack into fortress stock, spends medical stock on
 * healing, and pays the player for installed devices. DepositFromPack runs the question loop for
 * both deposits and leaves the test of the item to its callback. Stock, pack, money and hit points
 * change inside ClaimInFortress; when that returns false the player was put out, and the loop at
 * hand ends. Healing and selling check again inside the claim what they read before the question.
 */
#include "play/fortress/supplies.h"

#include <functional>

#include "common/random.h"
#include "gamedata/ammunition.h"
#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"
#include "gamedata/screen_state.h"
#include "play/fortress/device_page.h"

namespace {

namespace text {
constexpr TextRange AboutEnergy{1054, 1055}, AboutMedical{1107, 1108};
constexpr TextId AskEnergy{1056}, EnergyAdded{1057}, NotEnergy{1058}, NoEnergyThere{1059}, UselessKind{2336};
constexpr TextId AskMedical{1109}, MedicalAdded{1110}, NotMedical{1111}, NoMedicalThere{1112};
constexpr TextId DosesLeft{1166}, HitPointsAre{1167}, Heal{1170}, DoNotHeal{1171}, NoDoses{1172};
constexpr TextRange AskHeal{1168, 1169};
constexpr TextId AskDevice{2768}, NoDeviceThere{2769};
constexpr TextRange Permanent{2002, 2003};
constexpr TextId PercentPaid{410}, PercentPaidEnd{411}, Offer{387}, OfferFor{388}, AskSell{389};
}  // namespace text

constexpr int LeastHealing = 3, HealingSpread = 10;

enum class BuyBack { Declined, Sold, Gone, PutOut };

/// The device is bought back on the disk: another caller who sold it meanwhile was paid for it first.
BuyBack OfferToBuyBack(int fortress, int slot) {
    // A copy, not a reference: it must keep the device as it was when the price was named, for the
    // comparison after the answer.
    const TItem device = FortressTable[fortress].Storage[slot];
    // A device worth 8000 at 25 percent gives an offer of 2000.
    const std::int64_t offer = PercentOf(ItemValue(device), SetupRecord.FortResalePercent);
    Print(text::PercentPaid, SetupRecord.FortResalePercent, text::PercentPaidEnd);
    Print(text::Offer, offer, text::OfferFor, Definition(device).Name);
    if (!AskYesNo(text::AskSell)) return BuyBack::Declined;
    bool sold = false;
    if (!ClaimInFortress([&] {
            TItem& installed = FortressTable[fortress].Storage[slot];
            // A device that was changed, swapped or removed meanwhile differs in its bytes and is
            // not paid for. Equal bytes also mean that the offer still fits.
            sold = BytesOf(installed) == BytesOf(device);
            if (!sold) return;
            // Payment and clearing the slot belong in one claim; apart, a device could be paid for
            // twice or lost unpaid.
            CurrentUser.Money.AddClamped(offer);
            installed = {};
        }))
        return BuyBack::PutOut;
    return sold ? BuyBack::Sold : BuyBack::Gone;
}

/// False when he said no, or was put out.
bool OfferDose(int fortress) {
    const Long& stock = FortressTable[fortress].MedicalStock;
    Print(text::DosesLeft, stock, text::HitPointsAre, CurrentUser.HitPoints, '/', CurrentUser.MaxHitPoints,
          text::AskHeal);
    if (!ConfirmKey(text::Heal, text::DoNotHeal)) {
        RefreshPictelScreen();
        return false;
    }
    // The last dose may have gone to another caller while he answered.
    const bool inside = ClaimInFortress([&] {
        Long& doses = FortressTable[fortress].MedicalStock;
        // Nobody is healed here, yet the result is still true: BuyHealing then looks at the stock
        // again, finds it empty and prints NoDoses.
        if (doses <= 0) return;
        const int healed = CurrentUser.HitPoints + LeastHealing + Random(HealingSpread);
        // At 95 of 100 hit points, 3 + 5 more make 103, which is stored as 100.
        CurrentUser.HitPoints = std::min<int>(healed, CurrentUser.MaxHitPoints);
        --doses;
    });
    RefreshPictelScreen();
    return inside;
}

/// Asks for inventory slots until he stops, and hands each item to the deposit, which tells whether it
/// took it; what it took leaves his pack and joins the stock on the disk at once.
void DepositFromPack(TextId prompt, const std::function<bool(TItem&)>& deposit) {
    while (const auto slot = AskSlot({.Prompt = prompt})) {
        // The slot is read inside the claim, so the deposit judges the item that is there now. A
        // refused item stays in the pack and the question comes again.
        if (!ClaimInFortress([&] {
                TItem& item = CurrentUser.Inventory[*slot];
                if (deposit(item)) item = {};
            }))
            return;
    }
}

}  // namespace

// Var2 of 50 at a rate of 3 counts 150. A negative Var2 counts 0, so it cannot drain the stock.
std::int64_t EnergyWorth(const TItem& rounds) {
    return std::max<std::int64_t>(rounds.Var2, 0) * AmmoRate(rounds.Var1);
}

void DepositEnergy(int fortress) {
    Print(text::AboutEnergy);
    // The tests go from empty slot to wrong item to disabled kind, so that the refusal fits the
    // case. True comes only after the stock has grown, since it makes DepositFromPack clear the
    // slot.
    DepositFromPack(text::AskEnergy, [fortress](const TItem& item) {
        if (item.empty()) {
            Print(text::NoEnergyThere);
        } else if (!item.Is(application::Ammunition)) {
            Print(text::NotEnergy);
        } else if (!AmmoKindEnabled(item)) {
            Print(text::UselessKind);
        } else {
            FortressTable[fortress].EnergyStock.AddClamped(EnergyWorth(item));
            Print(text::EnergyAdded);
            return true;
        }
        return false;
    });
}

void DepositMedicalSupplies(int fortress) {
    Print(text::AboutMedical);
    DepositFromPack(text::AskMedical, [fortress](const TItem& item) {
        // An empty slot ends up here too, so the refusal has to tell it from a wrong item.
        if (!item.Is(application::Medical)) {
            Print(item.empty() ? text::NoMedicalThere : text::NotMedical);
            return false;
        }
        FortressTable[fortress].MedicalStock.AddClamped(item.Uses);
        Print(text::MedicalAdded);
        return true;
    });
}

void BuyHealing(int fortress) {
    // The stock is tested before each offer, because the last round or another caller may have
    // used it up.
    do {
        NewLine();
        if (FortressTable[fortress].MedicalStock <= 0) return Print(text::NoDoses);
    } while (OfferDose(fortress));
}

void SellStoredItem(int fortress) {
    const auto& devices = FortressTable[fortress].Storage;
    const SlotPrompt prompt{.Prompt = text::AskDevice, .Last = devices.Count, .List = [fortress] {
                                ShowFortressDevices(fortress, false);
                            }};
    while (const auto slot = AskSlot(prompt)) {
        const TItem& device = devices[*slot];
        // Tested before a price is named. Var3 is read as special bits for FortressSpecial devices
        // alone.
        if (device.Is(application::FortressSpecial) && device.Var3.Has(special_bit::Permanent)) {
            Print(text::Permanent);
            continue;
        }
        // An empty slot is treated like a device that was sold meanwhile: he is told and asked
        // again. A refusal also leads back to the question, while a sale or being put out ends the
        // function.
        const BuyBack outcome = device.empty() ? BuyBack::Gone : OfferToBuyBack(fortress, *slot);
        if (outcome == BuyBack::Gone) {
            Print(text::NoDeviceThere);
        } else if (outcome != BuyBack::Declined) {
            return;
        }
    }
}
