// How fortresses come and go, and whose they are.
#pragma once

#include <string>
#include <vector>

#include "platform/os/files.h"

/// On the player's square.
void BuildFortress();
/// True when the fortress is gone; the number then becomes FortressGone.
bool AbandonFortress(int& fortress);

/// Tells the player when he is not.
bool IsFortressOwner(int fortress);
/// As stored; "UNKNOWN" for a fortress without an owner.
std::string FortressOwnerAlias(int fortress);

void SetFortressPassword(int fortress);
/// For the owner only.
void ChangeFortressPassword(int fortress);

/// Puts the other characters who sleep in the fortress out on its square. Returns the writes of their
/// records, for the claim that changes the fortress to store with it, so that they are stored together or not
/// at all.
std::vector<os::Patch> TurnOutSleepers(int fortress);
