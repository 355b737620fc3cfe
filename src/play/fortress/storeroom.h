// The goods that are kept in a fortress. Players choose them by their slots in the object table.
#pragma once

#include <optional>

#include "common/records/item.h"
#include "common/text_ids.h"

void ListStoredObjects(int fortress);
void StoreInventoryItem(int fortress);
void TakeStoredObject(int fortress);
void ViewStoredObjectPicture(int fortress);

/// Tells the player when there is nothing.
bool HasStoredObjects(int fortress);
/// The slot of an object in this fortress; nothing when the player leaves the question or names another.
std::optional<int> AskStoredObject(int fortress, TextId prompt);
/// Moves the item out of its slot. In a world too full of objects it stays there, and the player is told.
bool MoveIntoStoreroom(TItem& item, int fortress);
