// The player's housekeeping: putting his inventory in order, and putting equipment on and off.
#pragma once

void PackInventory();
void SortInventory();
void SwapInventorySlots();
void ShowItemPicture();

/// The close and auxiliary weapons change places, unless the latter is a shield. True when they did.
bool ChangeWeaponInHand();
/// The same outside a fight, where it ends its line.
void SwapWeapons();

/// In the order of their menu actions, which is not that of the equipment slots.
enum class EquipmentKind { CloseWeapon, RangedWeapon, Armour, MedicalLining, Laptop, AuxWeapon };
void EquipItem(EquipmentKind kind);
