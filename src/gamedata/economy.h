// Prices, tax, and what fortresses and characters are worth.
#pragma once

#include <cstdint>

#include "common/experience.h"
#include "common/records/user.h"

/// The tax of the player's level and the discount of his team, each rounded by itself.
struct PriceAdjustments {
    int TaxPercent = 0, DiscountPercent = 0;
    std::int64_t Tax = 0, Discount = 0;
};
PriceAdjustments GetPriceAdjustments(std::int64_t amount);
std::int64_t ApplyPriceAdjustments(std::int64_t amount);
/// What the player pays for a list price: the town's factor, then tax and discount.
std::int64_t AdjustedPrice(std::int64_t amount);
/// Collects the tax on a purchase.
void RecordSale(std::int64_t amount);
/// Tells of the tax and the discount, if there are any.
void ShowPriceSurcharge();
/// Takes the price from the player's cash; false, and nothing is taken, when he has too little.
bool SpendMoney(std::int64_t price);

std::int64_t FortressValue(int fortress);
/// Cash, the bank account and the game account.
std::int64_t FundsOf(const TUserRecord& user);
/// Of what he carries and wears.
std::int64_t ValueOfPossessions(const TUserRecord& user);
std::int64_t ValueOfFortresses(int owner);
/// Money, accounts, possessions and fortresses, less the loan; never below 0.
std::int64_t NetWorth(int userNumber, const TUserRecord& user);
/// The points for quests done and for parts of the Puritron.
int QuestFlagScore(const TUserRecord& user);
/// The rent for a night on the character's level.
std::int32_t LevelExperienceShare(const TUserRecord& user);
/// On this data set's curve.
std::int64_t ExperienceForLevel(int level);
