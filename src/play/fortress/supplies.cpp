#include "play/fortress/supplies.h"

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

bool OfferToBuyBack(TItem& device) {
    const std::int64_t offer = PercentOf(ItemValue(device), SetupRecord.FortResalePercent);
    Print(text::PercentPaid, SetupRecord.FortResalePercent, text::PercentPaidEnd);
    Print(text::Offer, offer, text::OfferFor, Definition(device).Name);
    if (!AskYesNo(text::AskSell)) return false;
    CurrentUser.Money.AddClamped(offer);
    device = {};
    return true;
}

bool OfferDose(Long& stock) {
    Print(text::DosesLeft, stock, text::HitPointsAre, CurrentUser.HitPoints, '/', CurrentUser.MaxHitPoints,
          text::AskHeal);
    const bool taken = ConfirmKey(text::Heal, text::DoNotHeal);
    if (taken) {
        const int healed = CurrentUser.HitPoints + LeastHealing + Random(HealingSpread);
        CurrentUser.HitPoints = std::min<int>(healed, CurrentUser.MaxHitPoints);
        --stock;
    }
    RefreshPictelScreen();
    return taken;
}

}  // namespace

std::int64_t EnergyWorth(const TItem& rounds) {
    return std::max<std::int64_t>(rounds.Var2, 0) * AmmoRate(rounds.Var1);
}

void DepositEnergy(int fortress) {
    Print(text::AboutEnergy);
    while (const auto slot = AskSlot({.Prompt = text::AskEnergy})) {
        TItem& item = CurrentUser.Inventory[*slot];
        if (item.empty()) {
            Print(text::NoEnergyThere);
        } else if (!item.Is(application::Ammunition)) {
            Print(text::NotEnergy);
        } else if (!AmmoKindEnabled(item)) {
            Print(text::UselessKind);
        } else {
            FortressTable[fortress].EnergyStock.AddClamped(EnergyWorth(item));
            item = {};
            Print(text::EnergyAdded);
        }
    }
}

void DepositMedicalSupplies(int fortress) {
    Print(text::AboutMedical);
    while (const auto slot = AskSlot({.Prompt = text::AskMedical})) {
        TItem& item = CurrentUser.Inventory[*slot];
        if (item.Is(application::Medical)) {
            FortressTable[fortress].MedicalStock.AddClamped(item.Uses);
            item = {};
            Print(text::MedicalAdded);
        } else {
            Print(item.empty() ? text::NoMedicalThere : text::NotMedical);
        }
    }
}

void BuyHealing(int fortress) {
    Long& stock = FortressTable[fortress].MedicalStock;
    do {
        NewLine();
        if (stock <= 0) return Print(text::NoDoses);
    } while (OfferDose(stock));
}

void SellStoredItem(int fortress) {
    auto& devices = FortressTable[fortress].Storage;
    const SlotPrompt prompt{.Prompt = text::AskDevice, .Last = devices.Count, .List = [fortress] {
                                ShowFortressDevices(fortress, false);
                            }};
    while (const auto slot = AskSlot(prompt)) {
        TItem& device = devices[*slot];
        if (device.empty()) {
            Print(text::NoDeviceThere);
        } else if (device.Is(application::FortressSpecial) && device.Var3.Has(special_bit::Permanent)) {
            Print(text::Permanent);
        } else if (OfferToBuyBack(device)) {
            return;
        }
    }
}
