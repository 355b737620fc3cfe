/*
 * Prints a numbered page of a fortress's storage slots, with the name of each device and a
 * description chosen by its application. Special devices take a longer path: FeaturesOf turns
 * their bits and bit groups into pairs of text and value, and ListFeatures fits these into the
 * width of the screen. During a fight the shield figures come from OpponentFighter instead of the
 * stored device. Nothing in the fortress is changed.
 */
#include "play/fortress/device_page.h"

#include <vector>

#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/profile.h"

namespace {

namespace text {
constexpr TextId EmptySlot{662}, BeforeName{663}, AfterName{664};
constexpr TextId Generates{2770}, Charge{2796}, Capacity{2797}, CapacityEnd{2798};
constexpr TextId DefenceLeast{2790}, DefenceMost{2791}, DefenceEnd{2792};
constexpr TextId GunLeast{2793}, GunMost{2794}, GunEnd{2795};
constexpr TextId ScreenUses{2603}, ScreenMostUses{2604}, ScreenBlocks{2605}, ScreenEnd{2606};

// The features of special devices.
constexpr TextId Hidden{2772}, StationLevel3{2773}, StationLevel2{2774}, StationLevel1{2775};
constexpr TextId Shown3{2776}, Shown7{2787}, Shown21{2779}, Shown44{2601};
constexpr TextId GunLevel{2777}, TollLevel{2780}, SpreadRadius{2783}, CollectRadius{2778};
constexpr TextId Relocates{2788}, Replicates{2789}, NoAbandon{2781}, Permanent{2782};
constexpr TextRange Restocks{2763, 2766};
constexpr TextId Robot{2784}, Agility{2786}, Dexterity{2785}, GunUpgrade{2767}, SelfDestruct{2602};
}  // namespace text

constexpr int NameWidth = 19, ScreenWidth = 80;

struct Feature {
    TextId Text;
    std::string Value;
};

std::string PerDay(int energy) { return IntToStr(energy) + " per day"; }

/// The robot is not loaded as the opponent, since the page is also shown in the middle of a fight.
std::string RobotName(int kind) {
    const auto robot = RandomMonster(monster_class::RobotGuard, kind);
    // When no monster of this class and kind is found, a fixed name stands in, so the list still
    // has an entry for the robot.
    return robot ? ReadMonsterData(*robot).Name.str() : "unknown-robo";
}

std::vector<Feature> FeaturesOf(const TItem& device) {
    std::vector<Feature> features;
    // Tells whether the bit was set, besides adding the feature, so that calls can be chained.
    const auto bit = [&](int number, TextId text, const std::string& value = {}) {
        if (device.Var3.Has(number)) features.push_back({text, value});
        return device.Var3.Has(number);
    };
    const auto level = [&](BitGroup group, TextId text) {
        // A level is also listed when a new device of the same kind has one, so a device whose own
        // bits are clear still shows its current level.
        if (ItemBitsSet(device, group) || ItemBitsSet(NewItem(device.Device), group))
            features.push_back({text, IntToStr(ItemLevel(device, group))});
    };
    const auto figure = [&](BitGroup group, TextId text, const auto& spell) {
        // A group with value 0 is left out; otherwise spell turns the number into the words shown.
        if (const int value = BitGroupValue(device, group)) features.push_back({text, spell(value)});
    };
    const auto bonus = [](int steps) { return IntToStr(steps * FighterBonusStep); };

    using namespace special_bit;
    using namespace special_group;
    bit(Generator, text::Generates, PerDay(device.Var2));
    bit(Hidden, text::Hidden);
    // Only the highest station level is listed: with bits for 3 and 1 both set, the first call
    // succeeds and the others are skipped.
    if (!bit(Level3, text::StationLevel3) && !bit(Level2, text::StationLevel2))
        bit(Level1, text::StationLevel1);
    bit(Shown3, text::Shown3);
    level(GunLevel, text::GunLevel);
    level(TollLevel, text::TollLevel);
    level(SpreadRadius, text::SpreadRadius);
    level(CollectRadius, text::CollectRadius);
    bit(Shown7, text::Shown7);
    bit(Relocates, text::Relocates);
    bit(Replicates, text::Replicates, IntToStr(device.Var2));
    bit(Shown21, text::Shown21);
    bit(NoAbandon, text::NoAbandon);
    bit(Permanent, text::Permanent);
    for (int pair = 0; pair < RestockPairs; ++pair) {
        // Bit and text advance together: pair 2 tests RestockShop + 2 and uses text 2765.
        // RestockPairs therefore must not exceed the texts in the range.
        bit(RestockShop + pair, TextId{text::Restocks.First + pair}, IntToStr(device.Var2));
    }
    figure(RobotGuard, text::Robot, RobotName);
    figure(FighterAgility, text::Agility, bonus);
    figure(FighterDexterity, text::Dexterity, bonus);
    // The value counts steps above the normal 100%: 1 gives "200%" and 2 gives "300%".
    figure(GunUpgrade, text::GunUpgrade, [](int value) { return IntToStr(value + 1) + "00%"; });
    bit(Shown44, text::Shown44);
    bit(SelfDestruct, text::SelfDestruct);
    return features;
}

/// A long list goes on under its own start.
void ListFeatures(const TItem& device) {
    // The column just after the device's name, where continued lines begin.
    const int indent = WhereX();
    for (bool first = true; const Feature& feature : FeaturesOf(device)) {
        // The comma comes before the width test, so it stays at the end of the old line when the
        // list wraps, and is counted in WhereX.
        if (!first) Print(',');
        // From column 60, a text of 15 characters with a value of 5 makes 80 and wraps; with a
        // value of 4 it makes 79 and stays.
        if (WhereX() + GameStringText(feature.Text).size() + feature.Value.size() >= ScreenWidth) {
            NewLine();
            PadToColumn(indent);
        } else if (!first) {
            Print(' ');
        }
        Print(feature.Text, feature.Value);
        first = false;
    }
}

void DescribeDevice(const TItem& device, bool inFight) {
    const TUserRecord& defences = OpponentFighter.User;
    // Unpacked for every device, but it has meaning only for the defence and gun cases, whose Var1
    // holds a damage range.
    const ItemStats damage = UnpackItemStats(device.Var1);
    switch (device.Application) {
        case application::FortressGenerator: return Print(text::Generates, PerDay(device.Var1));
        case application::FortressShield:
            // Outside a fight the device's own Var1 is the charge and Var2 the capacity; in a
            // fight the opponent's hit points take their place.
            return Print(text::Charge, inFight ? defences.HitPoints : Word{device.Var1}, text::Capacity,
                         inFight ? defences.MaxHitPoints : Word{device.Var2}, text::CapacityEnd);
        case application::FortressDefence:
            return Print(text::DefenceLeast, damage.Min, text::DefenceMost, damage.Max, text::DefenceEnd);
        case application::FortressGun:
            return Print(text::GunLeast, damage.Min, text::GunMost, damage.Max, text::GunEnd);
        case application::Shield: {
            // In a fight the screen in use is the one in the opponent's AuxWeapon slot. The most
            // uses still come from the definition of the installed device.
            const TItem& screen = inFight ? defences.Equipment[equipment::AuxWeapon] : device;
            return Print(text::ScreenUses, screen.Uses, text::ScreenMostUses, Definition(device).UsesLeft,
                         text::ScreenBlocks, screen.Var2, text::ScreenEnd);
        }
        case application::FortressSpecial: return ListFeatures(device);
    }
}

}  // namespace

void ShowFortressDevices(int fortress, bool inFight) {
    if (!FortressTable.Has(fortress)) return;
    for (int slot = 0; const TItem& device : FortressTable[fortress].Storage) {
        // The number is printed for empty slots too, so it matches the slot's place in storage.
        Print(Ink{color::White}, IntToStr(++slot, 2));
        if (device.empty()) {
            Print(text::EmptySlot);
        } else {
            Print(text::BeforeName, PadRight(Definition(device).Name, NameWidth, '.'), ' ', text::AfterName);
            DescribeDevice(device, inFight);
        }
        NewLine();
    }
}
