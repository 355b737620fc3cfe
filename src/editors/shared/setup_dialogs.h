// The dialogs on a data set's settings. Each changes the record only when it ends with OK.
#pragma once

#include "common/records/setup.h"

/// In CUSTOM.HLP.
namespace setup_topic {
constexpr int Menu = 1400, NewPlayer = 1500, Fortress = 1600, Combat = 1700, Money = 1800, Misc = 1900;
constexpr int Advancement = 2000, Taxes = 3300;
}  // namespace setup_topic

void EditNewPlayerSetup(TMiscSetup& setup);
void EditFortressSetup(TMiscSetup& setup);
void EditCombatModes(TMiscSetup& setup);
void EditFinancialOptions(TMiscSetup& setup);
void EditMiscOptions(TMiscSetup& setup);
void EditAdvancementOptions(TMiscSetup& setup);
void EditTaxOptions(TMiscSetup& setup);
void EditCasinoOptions(TMiscSetup& setup);

// The prices of the weapons center.
void EditArmorUpgradePrices(TMiscSetup& setup);
void EditIntensifyPrices(TMiscSetup& setup);
void EditAccurizePrices(TMiscSetup& setup);
void EditArmorBurnerPrices(TMiscSetup& setup);
void EditAcmeMiscPrices(TMiscSetup& setup);
