// Turning a fortress's energy and medical units into goods: free from its stocks for those inside, and at
// the owner's unit price from what he has put on sale.
#pragma once

void EnergyDepot(int fortress);
void MedicalDepot(int fortress);

void TakeEnergyProduction(int fortress);
void TakeMedicalProduction(int fortress);
