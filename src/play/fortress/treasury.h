// The money that is kept in a fortress.
#pragma once

#include <cstdint>

void DepositMoney(int fortress);
void WithdrawMoney(int fortress);
void ShowTreasury(int fortress);

/// Out of the player's cash, which must cover the amount.
void PayIntoTreasury(int fortress, std::int64_t amount);
