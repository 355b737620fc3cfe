// The list of what a character carries.
#pragma once

#include <string>

#include "common/records/user.h"

constexpr int InventoryColumns = 3, InventoryNameWidth = 19;

/// The whole name, filled with blanks up to the width.
std::string PaddedItemName(const TItem& item, int width);

/// Which entry stands in a cell of three columns; players choose whether they run across or down.
int InventoryCellIndex(const TUserRecord& user, int rows, int row, int column);

void ShowInventoryGrid(const TUserRecord& user, bool usableOnly = false);
/// The grid and an empty line.
void ShowInventory(const TUserRecord& user, bool usableOnly = false);
