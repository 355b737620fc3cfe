// World objects: whatever lies on a square or is stored in a fortress.
#pragma once

#include <cstdint>
#include <vector>

#include "common/records/item.h"
#include "common/records/place.h"
#include "common/records/user.h"

/// Where the goods stored in a fortress lie, and where its visitors stand.
constexpr Place InsideFortress(int fortress) { return {InFortress, fortress, 0}; }

/// Both are false for any number that is no slot.
bool ObjectExists(std::int64_t slot);
bool IsObjectAt(std::int64_t slot, Place place);
bool AnyObjectAt(Place place);
/// The slots, lowest first.
std::vector<int> ObjectsAt(Place place);
/// The slot of an object there that is the same to the byte, as one that was chosen before the table was read
/// again; 0 when there is none.
int FindSameObjectAt(Place place, const TItem& item);
int CountStoredObjects(int fortress);
/// Unlike the count, these two accept any row.
bool IsStoredIn(std::int64_t slot, int fortress);
std::vector<int> StoredObjects(int fortress);
/// The first trap there whose owner is no ally of the player; 0 when there is none.
int BlockingObjectAt(Place place);
int TrapOwner(const TItem& trap);

/// Return the new object's slot, or 0 when the table is full.
int CreateObject(const TItem& item);
int CreateObjectAt(TItem item, Place place);
void RemoveObject(int slot);

/// An object of cash; what exceeds 32 bits is lost.
TItem MoneyObject(std::int64_t amount);

/// Moves the item out of its slot into the world. When the table is full it stays, and the result is false.
bool TryDropItemAt(TItem& item, Place place);
/// These clear the item in every case, so with a full table it is lost.
void DropItemAt(TItem& item, Place place);
void DropItemHere(TItem& item);
/// Equipment, inventory and cash fall on the current player's square, or on the given place.
void DropAllPossessions(TUserRecord& user);
void DropAllPossessions(TUserRecord& user, Place place);

/// With the slot numbers that the take command accepts.
void ListObjectsAt(Place place);
/// The same without the heading and the empty line.
void ListObjectNames(const std::vector<int>& slots);
