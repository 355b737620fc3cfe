#include "compiler/equipment.h"

#include "common/strings.h"
#include "common/weapon_stats.h"

namespace compiler {
namespace {

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text = TrimLeft(text.substr(prefix.size()));
    return true;
}

/// The number and the closing bracket of a modifier; the number must begin with a digit.
int TakeParameter(std::string_view& text, const std::string& modifier, const Source& source) {
    const auto number = TakeNumber(text);
    if (!number) MonsterError(source, "malformed inventory modifier parameter: " + source.Line());
    if (!Take(text, ")")) MonsterError(source, "malformed " + modifier + " parameter");
    return *number;
}

/// A signed value up to the closing bracket; what is no number reads as 0.
int TakeValue(std::string_view& text, const std::string& modifier, const Source& source) {
    const std::size_t end = text.find(')');
    if (end == std::string_view::npos) MonsterError(source, "malformed " + modifier + " parameter");
    const int value = NumberIn(text.substr(0, end));
    text = TrimLeft(text.substr(end + 1));
    return value;
}

bool TakeModifier(std::string_view& text, EquipmentLine& item, const Source& source) {
    // clang-format off
    if (Take(text, "(NODISINT)")) item.Disint = 0;
    else if (Take(text, "(DISINT)")) item.Disint = MonstersDisint;
    else if (Take(text, "(DISINT ")) item.Disint = TakeParameter(text, "disint", source);
    else if (Take(text, "(BURST)")) item.Upgrades.Set(weapon_bit::Burst);
    else if (Take(text, "(STUN)")) item.Upgrades.Set(weapon_bit::Stunner);
    else if (Take(text, "(V1SET ")) item.Var1 = TakeValue(text, "V1SET", source);
    else if (Take(text, "(V2SET ")) item.Var2 = TakeValue(text, "V2SET", source);
    else return false;
    // clang-format on
    return true;
}

}  // namespace

TItem EquipmentLine::Customised(TItem item) const {
    item.Var3.SetMask(item.Var3.Mask() | Upgrades.Mask());
    item.Var1 = Var1.value_or(item.Var1);
    item.Var2 = Var2.value_or(item.Var2);
    return item;
}

EquipmentLine ParseEquipment(const Source& source) {
    const std::string line = UpperCase(TrimRight(source.Line()));
    std::string_view rest = line;
    rest.remove_prefix(std::min(rest.find_first_of(" 0123456789"), rest.size()));

    EquipmentLine item;
    item.Quantity = TakeNumber(rest);
    if (item.Quantity) item.Disint = 0;
    rest = TrimLeft(rest);
    while (TakeModifier(rest, item, source)) continue;
    if (rest.empty()) source.Fail("malformed inventory/equipment entry");
    item.DeviceName = rest;
    return item;
}

void MonsterError(const Source& source, const std::string& text) {
    source.FailBelowProgress("ERROR: " + text);
}

}  // namespace compiler
