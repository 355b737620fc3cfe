// Installing programs on a laptop, and the setting of the one that serves meals.
#pragma once

#include <string_view>

#include "common/records/item.h"

/// Moves the features of carried programs into the target. The command is "INVALL", "INV <slot>", or empty
/// to ask for slots.
void InstallFeatureItems(TItem& target, std::string_view command);
/// Turns automatic eating on or off.
void AskChargeUseOption();
