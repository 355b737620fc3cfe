// The bank: three accounts, a loan, and the statement of what the player is worth.
#pragma once

#include <cstdint>

enum class Account { Bank, Game, Rent };
/// One deposit or withdrawal.
void AccountMenu(Account account);

void TakeLoan();
void RepayLoan();

/// The lines of the statement, from the top.
enum class WorthPart { Funds, Possessions, Fortresses, Investments, Loan };
std::int64_t NetWorthPart(WorthPart part);
void ShowFinancialStatement();
