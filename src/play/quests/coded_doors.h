// Special locations behind doors that ask for a key, for a code of colours, or for both.
#pragma once

/// The player carries the key, loose or on a ring; `take` uses it up. Device 0 is no lock at all.
bool HasKey(int device, bool take);
void EnterSpecialLocation(int pylonType);
