// The weapons center's offers. Each price is a percentage, from the setup, of what the item cost new.
#pragma once

#include "gamedata/items.h"

// For either weapon. The levels run from 1 to 7.
void BuyWeaponUpgrade(int level);  // accurize
void BuyUpgradeTierB(int level);   // intensify
void BuyUpgrade256();              // uni-ammo

// For the ranged weapon.
void BuyUpgrade64();     // stunner
void BuyUpgrade128();    // three-round burst
void BuyUpgrade512();    // shockwave
void BuyUpgradeFlagL();  // launcher

// For the close weapon.
void BuyUpgradeFlagsS();   // deathpulse
void RaiseUpgradeLevel();  // burner

void BuySpecialWeapon();
/// Lets a carried scanner see through cloaks.
void ServiceType12Item();
void UpgradeArmour(Attribute attribute);
