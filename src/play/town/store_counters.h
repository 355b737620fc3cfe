// What a store does with things that the player already has: it buys them, or refills them.
#pragma once

/// The store offers that percentage of an item's value.
void SellToStore(int percent);
/// Rounds for an energy pack, one by one.
void BuyAmmunition();
