// What a fortress offers and asks for by the unit: the data set's three goods, medical supplies and energy.
// The game only keeps the figures of the three goods; trading in them is left to the data set's scripts.
#pragma once

/// Each returns the last offer to its stock, and then asks for a new amount and its price. Lines count 1
/// to 3.
void SetLineBudget(int line, int fortress);
void SetMedicalLineBudget(int fortress);
void SetEnergyLineBudget(int fortress);
/// The money set aside for buying the line's goods, and what the fortress pays for one.
void SetLineTreasuryBudget(int line, int fortress);

// The offers as a visitor and as the owner reads them. A number that is no fortress shows nothing.
void ProductionStatus(int fortress);
void FortressAccounts(int fortress);
