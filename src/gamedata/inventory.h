// Finding things among a character's possessions. Slots count from 1, and 0 means that there is none.
#pragma once

#include <cstdint>

#include "common/records/user.h"

int FirstFreeSlot(const TUserRecord& user);
/// Puts the item into the first free slot; false when there is none.
bool GiveItem(TUserRecord& user, const TItem& item);

int FindApplication(const TUserRecord& user, int application);
int FindDevice(const TUserRecord& user, int device);
/// The first item of that application that has uses left.
int FindWithUses(const TUserRecord& user, int application);
/// The first of the items of that application with the fewest uses, among those with fewer than `below`
/// and at least `least`.
int FindFewestUses(const TUserRecord& user, int application, int below = UINT16_MAX, int least = 0);
int TotalUses(const TUserRecord& user, int application);
/// Takes one use; the item is gone with its last.
void UseOneCharge(TItem& item);

/// Slots 1 to 18 are the inventory, 19 to 24 the equipment in equipment::ListOrder.
TItem& Possession(TUserRecord& user, int slot);
/// Something carried or worn; null when a hundred tries find nothing.
TItem* RandomPossession(TUserRecord& user);
