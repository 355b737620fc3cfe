/*
 * Sells changes to gear that the player already has, plus one special weapon. A purchase finds the
 * item, refuses it if it is unfit or already upgraded, shows a price and wraps price, change and
 * closing texts in a Sale; TakePayment then takes the money and runs the change. Most weapon
 * upgrades are data: LevelOffer and FittingOffer tables feed the two MakeOffer overloads, while
 * the burner, the scanner and armour have steps of their own. Items are changed in place in
 * CurrentUser, through pointers or references.
 */
#include "play/town/weapons_center.h"

#include <functional>

#include "gamedata/ammunition.h"
#include "gamedata/data_set.h"
#include "gamedata/economy.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextId WhichWeapon{2755}, RangedChosen{2756}, CloseChosen{2757};
constexpr TextId RangedOnly{2760}, CloseOnly{3132}, NoRangedWeapon{2758}, NoCloseWeapon{2759};
constexpr TextId WeaponName{2227}, WeaponNameEnd{2228};
constexpr TextRange WeaponFits{2229, 2230}, WeaponUnfit{2231, 2233}, TooDear{2761, 2762};

constexpr TextId BlowsUpTo{3149};
constexpr TextRange DeathpulseCosts{3150, 3152};

constexpr TextId HasBurner{3133}, WhichBurner{3142};
constexpr TextId BurnerKey{3138}, BurnerPercent{3139}, BurnerPrice{3140}, BurnerPriceEnd{3141};
constexpr TextRange BurnerOffer{3134, 3137}, BurnerFitted{3143, 3145};

constexpr TextId NoSpecialWeapon{2971}, NoRoomForIt{2972}, SpecialPriceEnd{2976}, BuySpecial{2977};
constexpr TextRange SpecialOffer{2973, 2975}, SpecialTooDear{2978, 2978}, SpecialBought{2979, 2979};

constexpr TextId WhichScanner{3036}, EmptySlot{3037}, NoScanner{3038}, ScannerIsDone{3045};
constexpr TextId ScannerPrice{3039}, ScannerPriceEnd{3040}, ServiceScanner{3041};
constexpr TextRange ScannerOffer{3030, 3035}, ScannerTooDear{3042, 3042}, ScannerServiced{3043, 3044};

constexpr TextId NoArmour{3054}, ArmourUnfit{3055}, ArmourIsDone{3064};
constexpr TextId WhichArmourLevel{3056}, NoArmourLevel{3060};
constexpr TextRange ArmourOffer[] = {{3046, 3050}, {3065, 3070}, {3071, 3074}};  // by attribute
// Slots count from 1, so the index is the level; Has ends the price loop in UpgradeArmour after
// level 3.
constexpr Slots<TextId, 3> AfterArmourPrice{{{3051}, {3052}, {3053}}};
constexpr Slots<TextId, 3> ArmourLevelChosen{{{3057}, {3058}, {3059}}};
constexpr TextRange ArmourTooDear{3061, 3061}, ArmourFitted{3062, 3063};
}  // namespace text

constexpr int SpecialWeaponStore = 32;
constexpr int SeesThroughCloaks = 0x01;  // in a scanner's Var1

// The frame of every purchase.

struct Sale {
    std::int64_t Price;
    // The lambdas given here capture locals by reference, so a Sale has to be used up before the
    // function that built it returns; do not store one.
    std::function<void()> Deliver;
    TextRange Done;
    TextRange TooDear = text::TooDear;
};

// SpendMoney decides whether the price can be paid. When it says no, Deliver does not run and the
// item stays as it was.
bool TakePayment(const Sale& sale) {
    const bool paid = SpendMoney(sale.Price);
    if (paid) sale.Deliver();
    Print(paid ? sale.Done : sale.TooDear);
    return paid;
}

void Conclude(const Sale& sale) {
    TakePayment(sale);
    NewLineWaitForKey();
}

void AskAndConclude(TextId question, const Sale& sale) {
    if (AskYesNo(question)) Conclude(sale);
}

void Refuse(const TextPiece& reason) {
    Print(reason);
    NewLineWaitForKey();
}

// The weapon that an offer is about.

enum class Mount { Either, Ranged, Close };

std::optional<Mount> AskMount() {
    Print(text::WhichWeapon);
    switch (GetUpperKey()) {
        case 'L': Print(text::RangedChosen); return Mount::Ranged;
        case 'S': Print(text::CloseChosen); return Mount::Close;
        default: NewLine(); return std::nullopt;
    }
}

/// Null when the player has none, or chooses none.
TItem* WeaponOnBench(Mount offered) {
    // An offer for one mount names it and skips the question.
    if (offered != Mount::Either) PrintLine(offered == Mount::Ranged ? text::RangedOnly : text::CloseOnly);
    const std::optional<Mount> mount = offered == Mount::Either ? AskMount() : offered;
    if (!mount) return nullptr;
    const bool ranged = mount == Mount::Ranged;
    TItem& weapon = CurrentUser.Equipment[ranged ? equipment::RangedWeapon : equipment::CloseWeapon];
    if (weapon.empty()) {
        Refuse(ranged ? text::NoRangedWeapon : text::NoCloseWeapon);
        return nullptr;
    }
    Print(text::WeaponName, ProperCase(Definition(weapon).Name), text::WeaponNameEnd);
    // Points into CurrentUser.Equipment, so writing through it changes the worn weapon. MakeOffer
    // also compares this address to tell ranged from close.
    return &weapon;
}

bool UsesAmmunition(const TItem& weapon) { return AmmoRate(UnpackItemStats(weapon.Var1).Kind) != 0; }

// Upgrades that come in levels of ten percent.

struct ClosingTexts {
    TextRange Plain, WithAmmunition;
};

struct LevelOffer {
    BitGroup Level;
    // Points to the table in the setup that holds a price percentage for each level, so one
    // MakeOffer can serve both upgrades.
    Slots<Word, weapon_level::Highest> TMiscSetup::*Percents;
    TextId Present;
    TextRange BeforePrice, BeforeGain;
    TextId Question;
    ClosingTexts RangedDone, CloseDone;
};

constexpr LevelOffer Accurize{
    weapon_level::Accurize,       &TMiscSetup::AccurizeMult,   {2234}, {2911, 2913}, {2914, 2915}, {2916},
    {{2917, 2919}, {2917, 2919}}, {{2920, 2922}, {2923, 2926}}};
constexpr LevelOffer Intensify{
    weapon_level::Intensify,      &TMiscSetup::IntensifyMult,  {2235}, {2938, 2939}, {2940, 2941}, {2942},
    {{2943, 2945}, {2954, 2957}}, {{2946, 2949}, {2950, 2953}}};

void MakeOffer(const LevelOffer& offer, int level) {
    TItem* const weapon = WeaponOnBench(Mount::Either);
    if (!weapon) return;
    // Any level counts: a weapon already at level 2 cannot be raised to 5.
    if (BitGroupValue(*weapon, offer.Level) != 0) return Refuse(offer.Present);

    const bool ranged = weapon == &CurrentUser.Equipment[equipment::RangedWeapon];
    const ClosingTexts& done = ranged ? offer.RangedDone : offer.CloseDone;
    const std::int64_t price = PriceWithPercent(*weapon, (SetupRecord.*offer.Percents)[level]);
    // The gain shown is ten percent a level, so level 3 prints 30.
    Print(text::WeaponFits, offer.BeforePrice, price, offer.BeforeGain, level * 10);
    AskAndConclude(offer.Question, {price, [&] { SetBitGroup(*weapon, offer.Level, level); },
                                    UsesAmmunition(*weapon) ? done.WithAmmunition : done.Plain});
}

// Upgrades that a weapon either has or lacks.

template <int ForbiddingBit>
bool Lacks(const TItem& weapon) {
    // The bit marks a weapon that cannot take the upgrade. As a template this yields one plain
    // function for each bit, which is what the Fits pointer in FittingOffer needs.
    return !weapon.Var3.Has(ForbiddingBit);
}

void PrintExtraBlows() {
    Print(SetupRecord.BurstMin, text::BlowsUpTo, SetupRecord.BurstMax, text::DeathpulseCosts);
}

void SpoilAim(TItem& weapon) {
    // Penalties add up but stop at the highest level: with 7 as the highest, a penalty of 6 plus 2
    // from the setup is stored as 7.
    const int penalty =
        BitGroupValue(weapon, weapon_level::AccurizePenalty) + SetupRecord.LauncherAccurizePenalty;
    SetBitGroup(weapon, weapon_level::AccurizePenalty, std::min(penalty, weapon_level::Highest));
}

struct FittingOffer {
    Mount For;
    // Set in Var3 by the purchase, and tested there beforehand to refuse a second one.
    int Bit;
    bool (*Fits)(const TItem& weapon);
    Word TMiscSetup::*Percent;
    TextId Present;
    TextRange BeforePrice;
    TextId AfterPrice, Question;
    TextRange Done;
    void (*PrintFigures)() = nullptr;  // between the texts and the price
    // Runs after the bit is set, and so only on a paid sale.
    void (*SideEffect)(TItem& weapon) = nullptr;
};

// clang-format off
constexpr FittingOffer
    UniAmmo{Mount::Either, weapon_bit::UniAmmo, UsesAmmunition, &TMiscSetup::UniAmmoMult,
            {2958}, {2959, 2965}, {2966}, {2967}, {2968, 2970}},
    Burst{Mount::Ranged, weapon_bit::Burst, Lacks<weapon_bit::NoBurst>, &TMiscSetup::UpgradeBit7Mult,
          {2901}, {2902, 2905}, {2906}, {2907}, {2908, 2910}},
    Stunner{Mount::Ranged, weapon_bit::Stunner, Lacks<weapon_bit::NoStunner>, &TMiscSetup::StunnerMult,
            {2996}, {2997, 3000}, {3001}, {3002}, {3003, 3005}},
    Shockwave{Mount::Ranged, weapon_bit::Shockwave, Lacks<weapon_bit::NoShockwave>, &TMiscSetup::ShockwaveMult,
              {3111}, {3112, 3115}, {3116}, {3117}, {3118, 3120}},
    Launcher{Mount::Ranged, weapon_bit::Launcher, Lacks<weapon_bit::NoLauncher>, &TMiscSetup::LauncherMult,
             {3111}, {3122, 3126}, {3127}, {3128}, {3129, 3131}, nullptr, SpoilAim},
    Deathpulse{Mount::Close, weapon_bit::Deathpulse, Lacks<weapon_bit::NoDeathpulse>, &TMiscSetup::DeathpulseMult,
               {3146}, {3147, 3148}, {3153}, {3154}, {3155, 3158}, PrintExtraBlows};
// clang-format on

void MakeOffer(const FittingOffer& offer) {
    TItem* const weapon = WeaponOnBench(offer.For);
    if (!weapon) return;
    // Presence is tested before fitness, so the owner of an upgraded weapon hears that it has the
    // upgrade even if Fits would fail too.
    if (weapon->Var3.Has(offer.Bit)) return Refuse(offer.Present);
    if (!offer.Fits(*weapon)) return Refuse(text::WeaponUnfit);

    const std::int64_t price = PriceWithPercent(*weapon, SetupRecord.*offer.Percent);
    Print(text::WeaponFits, offer.BeforePrice);
    if (offer.PrintFigures) offer.PrintFigures();
    Print(price, offer.AfterPrice);
    const auto fit = [&] {
        weapon->Var3.Set(offer.Bit);
        if (offer.SideEffect) offer.SideEffect(*weapon);
    };
    AskAndConclude(offer.Question, {price, fit, offer.Done});
}

const TDeviceDef* SpecialWeapon() {
    // Searches downwards, so if several devices list this store, the highest number wins.
    for (int device = MaxDevice; device >= 1; --device) {
        if (DefinitionTable[device].Stores.Has(SpecialWeaponStore)) return &DefinitionTable[device];
    }
    return nullptr;
}

/// True when the work was done.
bool OfferService(TItem& scanner) {
    // The result is false for a refusal as well as for too little money, and either way the caller
    // asks for a scanner again.
    const std::int64_t price = PriceWithPercent(scanner, SetupRecord.ScanDecloakMult);
    Print(text::ScannerPrice, price, text::ScannerPriceEnd);
    return AskYesNo(text::ServiceScanner) && TakePayment({price, [&] { scanner.Var1 |= SeesThroughCloaks; },
                                                          text::ScannerServiced, text::ScannerTooDear});
}

}  // namespace

void BuyWeaponUpgrade(int level) { MakeOffer(Accurize, level); }
void BuyUpgradeTierB(int level) { MakeOffer(Intensify, level); }
void BuyUpgrade256() { MakeOffer(UniAmmo); }
void BuyUpgrade64() { MakeOffer(Stunner); }
void BuyUpgrade128() { MakeOffer(Burst); }
void BuyUpgrade512() { MakeOffer(Shockwave); }
void BuyUpgradeFlagL() { MakeOffer(Launcher); }
void BuyUpgradeFlagsS() { MakeOffer(Deathpulse); }

void RaiseUpgradeLevel() {
    TItem* const weapon = WeaponOnBench(Mount::Close);
    if (!weapon) return;
    if (UpgradeLevel(*weapon) > 1) return Refuse(text::HasBurner);
    if (weapon->Var3.Has(weapon_bit::NoBurner)) return Refuse(text::WeaponUnfit);

    // The player knows a burner by its multiplier, which is one more than its level.
    const auto priceOf = [&](int level) { return PriceWithPercent(*weapon, SetupRecord.BurnerMult[level]); };
    Print(text::BurnerOffer);
    // Level 1 is listed under key 2 at 200 percent, level 2 under key 3 at 300 percent.
    for (int level = 1; level <= weapon_level::Highest; ++level) {
        Print(text::BurnerKey, level + 1, text::BurnerPercent, (level + 1) * 100, text::BurnerPrice,
              priceOf(level), text::BurnerPriceEnd);
    }
    Print(text::WhichBurner);
    // Turns the listed key back into a level: '3' - '1' is 2. A key that gives no slot of
    // BurnerMult, such as a letter, leaves without a purchase.
    const int level = GetUpperKey() - '1';
    if (!SetupRecord.BurnerMult.Has(level)) return;
    Conclude(
        {priceOf(level), [&] { SetBitGroup(*weapon, weapon_level::Burner, level); }, text::BurnerFitted});
}

void BuySpecialWeapon() {
    const TDeviceDef* const weapon = SpecialWeapon();
    if (!weapon) return Refuse(text::NoSpecialWeapon);
    // Searches from the last slot down, so the purchase lands in the highest empty slot; ends at 0
    // when the pack is full.
    int slot = InventorySize;
    while (slot >= 1 && !CurrentUser.Inventory[slot].empty()) --slot;
    if (slot == 0) return Refuse(text::NoRoomForIt);

    // The plain Cost is both shown and charged, without the AdjustedPrice that the stores apply.
    Print(text::SpecialOffer, weapon->Cost, text::SpecialPriceEnd);
    AskAndConclude(text::BuySpecial, {weapon->Cost, [&] { CurrentUser.Inventory[slot] = weapon->NewItem(); },
                                      text::SpecialBought, text::SpecialTooDear});
}

void ServiceType12Item() {
    Print(text::ScannerOffer);
    while (const auto slot = AskSlot({.Prompt = text::WhichScanner})) {
        TItem& item = CurrentUser.Inventory[*slot];
        // Var1 is read as scanner flags only after this test, since in a weapon the same field
        // holds the packed stats.
        if (!item.Is(application::Scanner)) {
            Print(item.empty() ? text::EmptySlot : text::NoScanner);
        } else if (item.Var1 & SeesThroughCloaks) {
            Print(text::ScannerIsDone);
        } else if (OfferService(item)) {
            return NewLineWaitForKey();
        }
    }
}

void UpgradeArmour(Attribute attribute) {
    TItem& armour = CurrentUser.Equipment[equipment::Armour];
    if (armour.empty()) return Refuse(text::NoArmour);
    if (!(armour.Var1 & ArmourUpgradable)) return Refuse(text::ArmourUnfit);

    // The attribute's value is the index here, so it has to be 0, 1 or 2.
    Print(text::ArmourOffer[static_cast<int>(attribute)]);
    for (int level = 1; text::AfterArmourPrice.Has(level); ++level) {
        Print(ArmourUpgradePrice(armour, level), text::AfterArmourPrice[level]);
    }
    // Comes after the prices, so a player with finished armour still sees them. Any level of this
    // attribute blocks a further one.
    if (armour.Var1 & ArmourLevelMask(attribute)) return Refuse(text::ArmourIsDone);

    Print(text::WhichArmourLevel);
    const int level = GetUpperKey() - '0';
    // A key outside 1 to 3 ends the visit with nothing charged.
    if (!text::ArmourLevelChosen.Has(level)) return Print(text::NoArmourLevel);
    Print(text::ArmourLevelChosen[level]);
    // Or-ing keeps the other bits of Var1, among them ArmourUpgradable; the test above made sure
    // that no bits of this attribute were set before.
    Conclude({ArmourUpgradePrice(armour, level), [&] { armour.Var1 |= ArmourLevelMask(attribute, level); },
              text::ArmourFitted, text::ArmourTooDear});
}
