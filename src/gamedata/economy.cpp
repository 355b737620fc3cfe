/*
 * Works out what the current player pays and what characters and fortresses are worth. A list
 * price goes through the town's factor and then through tax and discount, which
 * GetPriceAdjustments supplies to the price, the tax record and the notice alike, so that the
 * three agree. Worth is built up from items to fortresses to NetWorth, with sums kept in Real and
 * rounded at the end of each function. Pricing reads CurrentUser, while the worth of a character
 * comes from the record passed in.
 */
#include "gamedata/economy.h"

#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/players.h"
#include "gamedata/puritron.h"

namespace {

namespace text {
constexpr TextId SurchargeOpening{2369}, AfterTax{2370};
constexpr TextId BeforeSecondFigure{1438}, AfterDiscount{1439}, SurchargeClosing{1440};
}  // namespace text

/// In percent, by town.
constexpr Slots<int, 10> PriceFactorTable{{100, 125, 213, 375, 422, 475, 511, 530, 575, 691}};
constexpr int WorthOfAnyCharacter = 1000;

int TaxPercentAt(int level) {
    // The second bracket is tested first, since a level that reaches it normally reaches the first
    // as well. A threshold of 0 switches its bracket off.
    if (SetupRecord.TaxLevel2 != 0 && level >= SetupRecord.TaxLevel2) return SetupRecord.TaxPercent2;
    if (SetupRecord.TaxLevel1 != 0 && level >= SetupRecord.TaxLevel1) return SetupRecord.TaxPercent1;
    return 0;
}

bool HasTeamMate() {
    const TTeamRecord* team = TeamOf(CurrentUser);
    // Empty places in the team hold 0, and the player himself is no mate, so a team of one earns
    // no discount.
    const auto isMate = [](int member) { return member != 0 && member != CurrentUserNumber; };
    return team && std::ranges::any_of(team->Members, isMate);
}

Real ValueOf(const auto& items) {
    Real sum = 0;
    for (const TItem& item : items) sum += ItemValue(item);
    return sum;
}

}  // namespace

// Both shares are taken from the same amount, so the discount doesn't reduce the tax.
PriceAdjustments GetPriceAdjustments(std::int64_t amount) {
    const int tax = TaxPercentAt(CurrentUser.Level);
    const int discount = HasTeamMate() ? SetupRecord.TeamDiscountPercent.get() : 0;
    return {tax, discount, PercentOf(amount, tax), PercentOf(amount, discount)};
}

std::int64_t ApplyPriceAdjustments(std::int64_t amount) {
    const PriceAdjustments adjustments = GetPriceAdjustments(amount);
    // At 5 percent tax and 10 percent discount, 1000 becomes 1000 + 50 - 100 = 950. The floor of 0
    // keeps a large discount from turning the price into a payment.
    return std::max<std::int64_t>(Round(Real(amount) + adjustments.Tax - adjustments.Discount), 0);
}

std::int64_t AdjustedPrice(std::int64_t amount) {
    // In a town, X holds the town's number and not a coordinate. Anywhere else, or in a town
    // without a factor, the list price stands: 200 costs 426 in town 3 before tax, but 200
    // outside.
    const bool inTown = CurrentUser.MapLevel == InTown && PriceFactorTable.Has(CurrentUser.X);
    return ApplyPriceAdjustments(inTown ? PercentOf(amount, PriceFactorTable[CurrentUser.X]) : amount);
}

// Works the tax out afresh from the amount given, so this must be the amount that was taxed, after
// the town's factor and before the tax itself.
void RecordSale(std::int64_t amount) {
    if (const std::int64_t tax = GetPriceAdjustments(amount).Tax; tax > 0)
        GameRecord.TaxCollected.AddClamped(tax);
}

void ShowPriceSurcharge() {
    // The amount doesn't matter here, as just the percentages are shown.
    const PriceAdjustments adjustments = GetPriceAdjustments(0);
    const bool taxed = adjustments.TaxPercent != 0, discounted = adjustments.DiscountPercent != 0;
    if (taxed) Print(text::SurchargeOpening, adjustments.TaxPercent, text::AfterTax);
    if (discounted) {
        // The discount takes the opening words itself when no tax has been told before it.
        Print(taxed ? text::BeforeSecondFigure : text::SurchargeOpening, adjustments.DiscountPercent,
              text::AfterDiscount);
    }
    if (taxed || discounted) Print(text::SurchargeClosing);
}

bool SpendMoney(std::int64_t price) {
    if (CurrentUser.Money < price) return false;
    // A negative price passes the test above, but takes nothing and gives nothing.
    CurrentUser.Money -= std::max<std::int64_t>(price, 0);
    return true;
}

// Doesn't ask whether the fortress is active; ValueOfFortresses does that before it calls.
std::int64_t FortressValue(int fortress) {
    if (!FortressTable.Has(fortress)) return 0;
    const TFortressRecord& record = FortressTable[fortress];
    Real value = Real(SetupRecord.BaseCost) + record.Treasury + ValueOf(record.Storage);
    for (const int slot : StoredObjects(fortress)) value += ItemValue(ObjectTable[slot]);
    return Round(value);
}

std::int64_t FundsOf(const TUserRecord& user) {
    return Round(Real(user.Money) + user.BankAccount + user.GameAccount);
}

std::int64_t ValueOfPossessions(const TUserRecord& user) {
    return Round(ValueOf(user.Inventory) + ValueOf(user.Equipment));
}

std::int64_t ValueOfFortresses(int owner) {
    Real value = 0;
    for (int fortress = 1; fortress <= MaxFortresses; ++fortress) {
        const TFortressRecord& record = FortressTable[fortress];
        if (record.Active && record.Owner == owner) value += FortressValue(fortress);
    }
    return Round(value);
}

// With assets of 500 and a loan of 2000 the sum is 500 + 1000 - 2000 = -500, which counts as 0.
std::int64_t NetWorth(int userNumber, const TUserRecord& user) {
    const Real assets = Real(FundsOf(user)) + ValueOfPossessions(user) + ValueOfFortresses(userNumber);
    return std::max<std::int64_t>(Round(assets + WorthOfAnyCharacter - user.Loan), 0);
}

int QuestFlagScore(const TUserRecord& user) {
    int score = 0;
    for (int number = 1; number <= QuestCount(); ++number) {
        const TQuestDefinition& quest = QuestTable[number];
        // One shared bit is enough for a mask of several. A quest without experience scores
        // nothing, even when its flag is set.
        if (quest.Experience != 0 && (quest.Mask & user.QuestFlags) != 0) score += quest.Points;
    }
    for (int part = 1; part <= PuritronPartCount; ++part) {
        if (HasProvided(user, GameRecord.PuritronSlots[part])) score += SetupRecord.QuestPoints[part];
    }
    return score;
}

std::int32_t LevelExperienceShare(const TUserRecord& user) {
    int percent = 0;
    for (const TRentLevel& rent : LevelRecord(user.MapLevel).RentLevels) {
        // The highest percentage among the brackets reached wins, whatever their order. With 5
        // percent from level 1 and 3 percent from level 10, a character of level 12 still counts
        // 5.
        if (rent.MinLevel != 0 && rent.MinLevel <= user.Level) percent = std::max<int>(percent, rent.Percent);
    }
    return CompToLong(PercentOf(user.Experience, percent));
}

std::int64_t ExperienceForLevel(int level) { return ExperienceForLevel(SetupRecord, level); }
