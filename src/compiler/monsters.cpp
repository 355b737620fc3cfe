// The monster files. The first three monsters are the game's own; the third also fills what later ones omit.
#include <utility>

#include "common/strings.h"
#include "compiler/data_set.h"
#include "compiler/equipment.h"
#include "compiler/screen.h"
#include "storage/data_tables.h"

namespace compiler {
namespace {

// Counted from one over all monster files together, in the order in which they are read.
constexpr std::size_t TemplateMonster = 3;
constexpr int DefaultMonsterType = 3;

constexpr FlagKeyword MonsterFlags[] = {
    {"SCAVENGER", monster_flag::Scavenger},
    {"THIEF", monster_flag::Thief},
    {"WATERONLY", monster_flag::WaterOnly},
    {"LANDWATER", monster_flag::LandWater},
    {"NORANDOM", monster_flag::NoRandom},
    {"NOSTUN", monster_flag::NoStun},
    {"NOSHOCK", monster_flag::NoShock},
    {"NODROP", monster_flag::NoDrop},
    {"NOSURR", monster_flag::NoSurrender},
    {"NOSELLWEAP", monster_flag::NoSellWeapon},  // before its prefix NOSELL
    {"NOSELL", monster_flag::NoSell},
    {"EXCEPT0", monster_flag::Except0},
    {"CAMPED", monster_flag::Camped},
    {"RESURRECT", monster_flag::Resurrect},
    {"REGENINV", monster_flag::RegenInventory},
    {"BRIEFLOG", monster_flag::BriefLog},
    {"AVOID", monster_flag::Avoid},
};

struct NumberedKeyword {
    std::string_view Keyword;
    int Number;
};

// The blank belongs to the keyword: ReadValue finds no field called SEX and returns false, and
// ReadLine then compares the whole line with this table.
constexpr NumberedKeyword Sexes[] = {
    {"SEX MALE", sex::Male}, {"SEX FEMALE", sex::Female}, {"SEX OTHER", sex::Other}};

constexpr NumberedKeyword EquipmentSlots[] = {
    {"WEAPON1", equipment::CloseWeapon},   {"WEAPONC", equipment::CloseWeapon},
    {"WEAPON2", equipment::RangedWeapon},  {"WEAPONR", equipment::RangedWeapon},
    {"ARMOR", equipment::Armour},          {"LAPTOP", equipment::Laptop},
    {"MEDLINE", equipment::MedicalLining}, {"AUXWEAP", equipment::AuxWeapon}};

constexpr NumberedKeyword ItemRules[] = {{"NUKEITEM", item_rule::NukeItem},
                                         {"NUKEALLBUT", item_rule::NukeAllBut},
                                         {"FRIENDITEM", item_rule::FriendItem}};

// Ties a keyword to a member of the record, so that ReadValue can set any field of one type by the
// same line of code. A further field of that type needs just a row in its table.
template <typename Field>
struct FieldKeyword {
    std::string_view Keyword;
    Field TMonsterData::*Member;
};

constexpr FieldKeyword<Byte> ByteFields[] = {
    {"MINDIST", &TMonsterData::MinDist},  {"MAXDIST", &TMonsterData::MaxDist},
    {"ORIGX", &TMonsterData::OrigX},      {"ORIGY", &TMonsterData::OrigY},
    {"ORIGZ", &TMonsterData::OrigMap},    {"IFALIVE", &TMonsterData::IfAlive},
    {"STR", &TMonsterData::Str},          {"DEX", &TMonsterData::Dex},
    {"AGL", &TMonsterData::Agl},          {"LVL", &TMonsterData::Level},
    {"TYPE", &TMonsterData::MonsterType},
};

constexpr FieldKeyword<TextRange> TextFields[] = {
    {"DESC", &TMonsterData::DescText},        {"FLEETXT", &TMonsterData::FleeText},
    {"FLEERAN", &TMonsterData::FleeRanText},  {"KILLHIM", &TMonsterData::KillHimText},
    {"FRIENDTXT", &TMonsterData::FriendText},
};

/// A monster while its lines are read.
struct Draft : TMonsterData {
    // Optional so that DISINT 0 counts as given. The other fields that a template can fill have no
    // such mark; there, zero or an empty text means unset.
    std::optional<int> Disint;
};

/// What stands for the template until there is one.
Draft FixedMonsterDefaults() {
    Draft defaults{};
    defaults.Disint = 35;
    defaults.Str = defaults.Dex = defaults.Agl = defaults.HitPoints = 20;
    defaults.CombatPic = "ATTACK";
    defaults.FistName = "Fist";
    return defaults;
}

// Works on a finished monster, when it is known which lines were missing. The first three take the
// fixed defaults, so without a STR line they get 20; if the third says STR 45, a later monster
// without one gets 45.
void FillUnsetFields(Draft& monster, const Draft& model) {
    if (!monster.Disint) monster.Disint = model.Disint;
    for (const auto& text : TextFields) {
        if ((monster.*text.Member).First == 0) monster.*text.Member = model.*text.Member;
    }
    for (const auto attribute : {&TMonsterData::Str, &TMonsterData::Dex, &TMonsterData::Agl}) {
        if (monster.*attribute == 0) monster.*attribute = model.*attribute;
    }
    if (monster.HitPoints == 0) monster.HitPoints = model.HitPoints;
    if (monster.CombatPic.empty()) monster.CombatPic = model.CombatPic;
    if (monster.FistName.empty()) monster.FistName = model.FistName;
}

// The possession arrays hold the carried items in slots 1 to InventorySize and the equipment
// behind them in list order, so the first entry of ListOrder gets slot InventorySize + 1. The slot
// asked for has to be in that list.
int PossessionSlotOf(int equipmentSlot) {
    const auto& order = equipment::ListOrder;
    return InventorySize + 1 + (std::ranges::find(order, equipmentSlot) - order.begin());
}

/// The slot behind the last used one among the first `count`.
int NextSlot(const auto& slots, int count, auto isUsed) {
    while (count > 0 && !isUsed(slots[count])) --count;
    // Gaps are not filled: with slots 1, 2 and 4 of 5 in use the answer is 5. With none in use it
    // is 1, and with the last in use it is count + 1, which callers must check for.
    return count + 1;
}

int NextSlot(const auto& numbers, int count) {
    return NextSlot(numbers, count, [](int number) { return number != 0; });
}

// Collects the lines of one monster in monster_ until NAME, DUPEMONSTER or the end of the last
// file closes it. FinishMonster then fills the gaps from template_ and adds it to the data set.
// Equipment lines look up set_.Devices, so the devices have to be there before Run.
class MonsterCompiler {
public:
    explicit MonsterCompiler(DataSet& set) : set_(set) {}

    void Run() {
        for (const std::string& name : set_.MonsterFiles) {
            // Replaces the reader but not the monster: one that is open at the end of a file goes
            // on into the next.
            source_.emplace("monster data", name);
            while (source_->NextStatement()) ReadLine(source_->Line());
        }
        FinishMonster();
    }

private:
    // Reads source_, so it may be called just while a file is open.
    [[noreturn]] void Fail(const std::string& text) const { MonsterError(*source_, text); }

    void ReadLine(const std::string& line) {
        const std::size_t blank = line.find(' ');
        // The keyword is compared as written, without a change to capitals, so monster files need
        // their keywords in capitals.
        if (blank != std::string::npos && ReadValue(line.substr(0, blank), line.substr(blank + 1))) return;
        // For a line of just "INV", line[3] is the string's closing null, which is neither blank
        // nor digit; the line then ends up as a confused entry.
        const bool isInventory = line.starts_with("INV") && (line[3] == ' ' || IsDigit(line[3]));
        // clang-format off
        if (const auto* flag = FindPrefix(MonsterFlags, line)) monster_.MonsterFlags |= flag->Flag;
        else if (const auto* sex = FindPrefix(Sexes, line)) monster_.Sex = sex->Number;
        else if (const auto* slot = FindPrefix(EquipmentSlots, line)) Equip(PossessionSlotOf(slot->Number));
        else if (isInventory) Carry();
        else if (line.starts_with("NODIST")) RoamEverywhere();
        else if (line.starts_with("PROD")) SetProduct(line);
        else Fail("confused monster entry. (line=" + line + ")");
        // clang-format on
    }

    bool ReadValue(const std::string& keyword, const std::string& value) {
        // Runs for names and texts as well, whose branches ignore the result.
        const int number = NumberIn(value);
        // clang-format off
        if (const auto* field = FindKeyword(ByteFields, keyword)) monster_.*field->Member = number;
        else if (const auto* text = FindKeyword(TextFields, keyword)) AddMonsterText(value, monster_.*text->Member);
        else if (const auto* rule = FindKeyword(ItemRules, keyword)) AddItemRule(rule->Number, value);
        else if (keyword == "NAME") StartMonster(value);
        else if (keyword == "DUPEMONSTER") CopyMonster(UpperCase(Trim(value)));
        else if (keyword == "FRIENDLY") monster_.Friendly = number == 0 ? 100 : number;
        else if (keyword == "FISTNAME") monster_.FistName = value;
        else if (keyword == "COMBATPIC") monster_.CombatPic = value;
        else if (keyword == "TALKTO") monster_.TalkTo = number;
        else if (keyword == "HITPTS") monster_.HitPoints = number;
        else if (keyword == "EXP") monster_.Experience = number;
        else if (keyword == "MONEY") monster_.Money = number;
        else if (keyword == "DISINT") monster_.Disint = number;
        else if (keyword == "ISREAL") StandFor(number);
        else if (keyword == "TRESTRICT") RestrictTo(value);
        else return false;
        // clang-format on
        return true;
    }

    // The old monster has to be stored before the record is reset. The values set here are those
    // that FillUnsetFields does not supply; strength, hit points and the like stay zero so that
    // the template can fill them.
    void StartMonster(std::string_view name) {
        FinishMonster();
        ShowMonsterName(name);
        monster_ = {};
        monster_.Name = name;
        monster_.OrigX = monster_.OrigY = AtLevelOrigin;
        monster_.OrigMap = monster_.Level = 1;
        monster_.MonsterType = DefaultMonsterType;
        customDevices_ = 0;
        open_ = true;
    }

    /// The DISINT value stays that of the monster before.
    void CopyMonster(const std::string& name) {
        // Comes before the search, so that the monster just read can itself be copied. It also
        // leaves DISINT filled in for the line that takes it over.
        FinishMonster();
        ShowMonsterName(name);
        const auto hasName = [&](const TMonsterData& monster) { return UpperCase(monster.Name) == name; };
        // Searched from the end: of several monsters with the same name, the latest is copied.
        const auto original = std::find_if(set_.Monsters.rbegin(), set_.Monsters.rend(), hasName);
        if (original == set_.Monsters.rend()) source_->Fail("Unable to find dupemonster: " + name);
        // The copied slots already hold final DISINT numbers, so a DISINT line further down
        // affects just the slots that are equipped anew.
        monster_ = {*original, monster_.Disint};
        // A new custom device must not take the place of one that a copied slot refers to.
        const int nextFree = NextSlot(monster_.CustomDevice, monster_.CustomDevice.Count,
                                      [](const TItem& item) { return !item.empty(); });
        // If the original uses custom devices 1 and 2 and the counter stands at 0, it moves to 2
        // and the next new device becomes 3.
        customDevices_ = std::max(customDevices_, nextFree - 1);
        open_ = true;
    }

    void FinishMonster() {
        // Clearing the mark here makes a further call harmless, such as the one for the first NAME
        // or for a run without monsters.
        if (!std::exchange(open_, false)) return;
        FillUnsetFields(monster_, template_);
        // The list does not yet hold this monster, hence the + 1. The template is taken after the
        // filling, so it has a value for everything that later monsters may lack.
        if (set_.Monsters.size() + 1 == TemplateMonster) template_ = monster_;
        // Slots that follow the monster's own value are settled here, because the DISINT line may
        // stand below the equipment lines. The value is present by now: FillUnsetFields took it
        // from the template if need be.
        for (Byte& disint : monster_.SlotDisint) {
            if (disint == MonstersDisint) disint = *monster_.Disint;
        }
        set_.Monsters.push_back(monster_);
    }

    void AddMonsterText(std::string_view text, TextRange& range) {
        // Extend moves just the end of a range, so lines of one kind have to stand together: DESC
        // as text 20, FLEETXT as 21 and DESC as 22 would make the description 20 to 22.
        set_.Texts.Extend(range, Trim(text), *source_);
    }

    void RoamEverywhere() {
        monster_.MinDist = monster_.OrigX = monster_.OrigY = 0;
        monster_.MaxDist = 255;
    }

    void StandFor(int user) {
        monster_.IsReal = user;
        if (user != 0) monster_.MonsterFlags |= monster_flag::IsReal;
    }

    /// "PROD2 40"
    void SetProduct(const std::string& line) {
        // A bare "PROD" yields the closing null here, and so a negative number that Has rejects.
        // The check must stay before substr(5), which needs at least five characters.
        const int product = line[4] - '0';
        if (!monster_.Product.Has(product)) Fail("invalid product number (text=" + line + ")");
        monster_.Product[product] = NumberIn(line.substr(5));
    }

    void RestrictTo(std::string_view terrainName) {
        const int terrain = RequireTerrain(set_, terrainName, *source_);
        auto& restrictions = monster_.TerrainRestriction;
        const int slot = NextSlot(restrictions, restrictions.Count);
        // A full list makes NextSlot return Count + 1, which Has turns down.
        if (!restrictions.Has(slot)) Fail("too many terrain restrictions. (line=" + source_->Line() + ")");
        restrictions[slot] = terrain;
    }

    void AddItemRule(int kind, std::string_view value) {
        const std::string name = UpperCase(Trim(value));
        const int device = FindDeviceByName(set_.Devices, name);
        if (device == 0) Fail("invalid device name in inventory modifier. (devname=" + name + ")");
        // Rules are numbered from 1, and the count is raised before storing, so it must still be
        // below the capacity here.
        if (monster_.ItemRuleCount == monster_.ItemRules.Count)
            Fail("too many inventory modifiers. (devname=" + source_->Line() + ")");
        monster_.ItemRules[++monster_.ItemRuleCount] = {kind, device};
    }

    void Carry() {
        // An item that finds no room behind the last used slot is dropped without an error, and
        // its line is not parsed at all.
        if (const int slot = NextSlot(monster_.SlotDevice, InventorySize); slot <= InventorySize) Equip(slot);
    }

    void Equip(int slot) {
        const EquipmentLine item = ParseEquipment(*source_);
        const int device = FindDeviceByName(set_.Devices, item.DeviceName);
        if (device == 0) {
            source_->FailBelowProgress("unresolved monster device name.\n  monster = " + monster_.Name.str() +
                                       "\n  dev name = " + item.DeviceName);
        }
        // Without a quantity in the line the slot keeps the one it had, which after DUPEMONSTER is
        // the original's.
        if (item.Quantity) monster_.SlotQuantity[slot] = *item.Quantity;
        monster_.SlotDisint[slot] = item.Disint;
        // A slot holds either a device number or, for an item with changes of its own, a number
        // from FirstCustomDevice up. The custom item starts as a new item of the named device.
        monster_.SlotDevice[slot] =
            item.IsCustom() ? AddCustomDevice(item.Customised(set_.Devices[device].NewItem())) : device;
    }

    /// Returns the number by which a slot refers to it.
    int AddCustomDevice(const TItem& item) {
        if (!monster_.CustomDevice.Has(++customDevices_)) Fail("unable to allocate another custom device");
        monster_.CustomDevice[customDevices_] = item;
        // The first custom device gets FirstCustomDevice itself, the third FirstCustomDevice + 2.
        return FirstCustomDevice + customDevices_ - 1;
    }

    DataSet& set_;
    std::optional<Source> source_;
    Draft monster_{}, template_ = FixedMonsterDefaults();
    bool open_ = false;
    int customDevices_ = 0;
};

}  // namespace

void CompileMonsters(DataSet& set) { MonsterCompiler(set).Run(); }

}  // namespace compiler
