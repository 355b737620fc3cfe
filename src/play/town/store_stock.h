// What a store has for sale, and its price list.
#pragma once

#include <vector>

/// The devices that the store CurrentStoreNumber sells; entry n - 1 is number n of its list.
inline std::vector<int> StoreStock;

void BuildStoreStock(int store);
/// Expects the store's stock to be built.
void ShowStoreStock(int store);
void ShowWeaponAdvice();
