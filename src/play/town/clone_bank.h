// The clone bank, which keeps a copy of a character's statistics against the day of his death.
#pragma once

#include <cstdint>

#include "common/records/setup.h"
#include "common/records/user.h"

std::int64_t ClonePrice(const TUserRecord& user, const TMiscSetup& setup);
TCloneRecord CloneOf(const TUserRecord& user);
/// The character becomes the clone, in full health. His possessions stay as they are.
void LoadCloneInto(const TCloneRecord& clone, TUserRecord& user);

void BuyClone();
void ShowClone();
void SwapWithClone();
void CancelClone();
