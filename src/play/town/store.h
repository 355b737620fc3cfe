// Buying from a store, for the player or for a fortress.
#pragma once

// Both expect the store's stock to be built, as a menu that names a store does.
void BuyFromStore(int store);
void ViewStoreItemPicture(int store, bool listFirst);

/// The purchase is installed in the fortress at once.
void BuyForFortress(int store, int fortress);
