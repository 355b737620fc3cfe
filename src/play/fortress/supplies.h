// Filling a fortress's stocks from the pack, healing from them, and selling its devices back.
#pragma once

#include <cstdint>

#include "common/records/item.h"

/// What an item of ammunition counts for in a fortress's stock.
std::int64_t EnergyWorth(const TItem& rounds);

void DepositEnergy(int fortress);
void DepositMedicalSupplies(int fortress);
void BuyHealing(int fortress);
/// Sells an installed device.
void SellStoredItem(int fortress);
