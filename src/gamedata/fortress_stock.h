// Fortresses as every feature sees them: where they stand and which devices are installed in them.
// Each function is safe for a number that is no fortress, which has no devices.
#pragma once

#include <functional>
#include <optional>

#include "common/records/fortress.h"
#include "common/records/place.h"
#include "gamedata/items.h"

/// The single bits of a special device's Var3. Those called Shown only appear on the device page.
namespace special_bit {
constexpr int Level1 = 0, Level2 = 1, Level3 = 2;
constexpr int Shown3 = 3, Shown7 = 7, Shown21 = 21, Shown44 = 44;
constexpr int Hidden = 4;
constexpr int Relocates = 5;
constexpr int Replicates = 6;  // an object of device Var2 each day
constexpr int Generator = 17;  // Var2 energy each day
constexpr int Permanent = 22;
constexpr int NoAbandon = 23;
constexpr int RestockShop = 24;  // and the next three: device Var2 into shop slots 1/2, 3/4, 5/6 and 7/8
constexpr int RestockPairs = 4;
constexpr int Recycles = 28;  // the collector keeps medical supplies and ammunition as stock
constexpr int SelfDestruct = 45;
}  // namespace special_bit

namespace special_group {
// Read with ItemLevel.
constexpr BitGroup GunLevel{8}, TollLevel{11}, SpreadRadius{14}, CollectRadius{18};
// Read with BitGroupValue.
constexpr BitGroup RobotGuard{29, 4};                               // the guard's monster subclass
constexpr BitGroup FighterAgility{33, 4}, FighterDexterity{37, 4};  // in steps of FighterBonusStep
constexpr BitGroup GunUpgrade{41};                                  // a burner level for the gun in a raid
}  // namespace special_group

constexpr int FighterBonusStep = 10;

/// The device has the capability at all.
bool ItemBitsSet(const TItem& device, BitGroup group);
/// The group's value less 1, and at least 0.
int ItemLevel(const TItem& device, BitGroup group);
/// The highest level among the special devices; nothing when none has the capability.
std::optional<int> BestItemLevel(int fortress, BitGroup group);

/// The installed device of that application in the highest slot; null when there is none.
TItem* FindStockItem(int fortress, int application);
/// A copy of it, empty when there is none.
TItem GetStockItem(int fortress, int application);
/// Overwrites it; false when there is none.
bool PutStockItem(int fortress, int application, const TItem& item);
/// The highest slot with a special device that has the bit; 0 when there is none.
int FindSpecialStockSlot(int fortress, int bit);
/// 0 to 3.
int FortressSpecialLevel(int fortress);
/// It has energy, a shield store and a gun. A report tells the player what is lacking.
bool HasFortressSupply(int fortress, bool report);

bool IsActiveFortress(int fortress);
/// Both give 0 when there is none. A hidden fortress is seen only from its own square.
int FindFortressAt(Place place);
int VisibleFortressAt(Place place, Place viewer);
bool CanBuildFortress(Place place);

/// The fortress that the player is inside, as it stood when he came in or woke there.
struct EnteredFortress {
    int Number = 0;
    TFortressRecord Record;
};
inline EnteredFortress FortressEntered;
/// Remembers the fortress that the player is inside, if any.
void NoteFortressEntered();
/// The same for one whose gate he has passed.
void NoteFortressEntered(int fortress);
/// A player inside a fortress that has been abandoned, taken or built anew since he came in, or whose
/// password has changed for a guest, is put onto its square. Ask once the fortresses have been read again.
/// True when he was; the fortress menus then end.
bool PutOutOfChangedFortress();
/// Tells him that he was.
void TellPutOut();
/// The same after reading the fortresses again; it tells him. For each thing that he does inside.
bool LeaveChangedFortress();
/// The one turn in which a feature inside a fortress changes what others can take from: the world is read
/// again under the game lock, and unless he is put out of a fortress that has changed since he came in,
/// the change runs on the world as the disk has it and is stored with his record, all or nothing. The change
/// checks again what it takes, and must not wait for the caller. False, and he is told, when he was put out.
bool ClaimInFortress(const std::function<void()>& change);

/// Each asks the player, and on yes moves him into the fortress or onto its square.
bool EnterFortress(int fortress);
bool GoToFortress(int fortress);
