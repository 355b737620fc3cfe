// The lines of a monster that give it an item: "WEAPONR40 (BURST)(DISINT 10) RIFLE".
#pragma once

#include <optional>
#include <string>

#include "common/records/item.h"
#include "compiler/source.h"

namespace compiler {

/// A slot's disintegration value that stands for the monster's own.
constexpr int MonstersDisint = 255;

struct EquipmentLine {
    std::optional<int> Quantity;
    int Disint = MonstersDisint;
    std::string DeviceName;

    // What makes a custom device of it.
    BitSet<64> Upgrades;
    std::optional<int> Var1, Var2;

    bool IsCustom() const { return !Upgrades.empty() || Var1 || Var2; }
    TItem Customised(TItem item) const;
};

/// Of the source's current line.
EquipmentLine ParseEquipment(const Source& source);

[[noreturn]] void MonsterError(const Source& source, const std::string& text);

}  // namespace compiler
