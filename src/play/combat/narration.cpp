/*
 * Picks and prints the lines that tell a fight. ShowCombatText draws a group that fits the event
 * code and both fighters, takes one of its lines at random and sets the colour; ExpandCombatText
 * then replaces the %-codes, wraps the result and prints it, obeying its colour bytes. Callers
 * with fixed texts enter at ExpandCombatText and must set the colour first, because it takes the
 * current one as the paragraph's own. The loot codes read ItemsInFight, which has to be filled
 * before.
 */
#include "play/combat/narration.h"

#include "common/random.h"
#include "door/output.h"
#include "gamedata/ammunition.h"
#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "play/combat/damage.h"

namespace {

// Type 2 lies between the two: neither a person nor a creature, so it can match the general kind
// and is named without an article.
constexpr int AnyButPerson = 0, PersonKind = 1, FirstCreatureKind = 3;
constexpr int MaxTries = 2000;
constexpr int TriesBeforeGeneralTexts = 1500;  // for a fighter who has texts of his own

constexpr int LineWidth = 78;

// The fighter's own type matches at any attempt. A general include leaves persons out, and a
// fighter with Except0 accepts it from attempt 1501 on, so groups written for his type get the
// first 1500 draws to themselves.
bool KindMatches(int kind, const TFighterRecord& fighter, int attempt) {
    if (kind == fighter.Monster.MonsterType) return true;
    return kind == AnyButPerson && !IsPerson(fighter) &&
           fighter.Monster.HasFlag(monster_flag::Except0) == (attempt > TriesBeforeGeneralTexts);
}

// Groups are drawn blindly and may repeat, so after 2000 misses it gives up with null, even if a
// fitting group exists. Both kinds must match within the same include.
const TCombatTextClass* DrawClass(std::string_view code, const TFighterRecord& attacker,
                                  const TFighterRecord& defender) {
    if (CombatTextClasses.empty()) return nullptr;
    for (int attempt = 1; attempt <= MaxTries; ++attempt) {
        const TCombatTextClass& group = CombatTextClasses[Random(CombatTextClasses.size())];
        for (int i = 1; i <= group.IncludeCount && group.Includes.Has(i); ++i) {
            const TCombatInclude& include = group.Includes[i];
            if (include.ClassCode == code && KindMatches(include.AttackerKind, attacker, attempt) &&
                KindMatches(include.DefenderKind, defender, attempt)) {
                return &group;
            }
        }
    }
    return nullptr;
}

std::string FighterName(const TFighterRecord& fighter, bool opensLine) {
    const std::string article = !IsCreature(fighter) ? "" : opensLine ? "The " : "the ";
    return article + ProperCase(fighter.User.Alias);
}

std::string WeaponLabel(int slot, const TFighterRecord& fighter) {
    const TItem& weapon = fighter.User.Equipment[slot];
    if (weapon.empty()) return fighter.Monster.FistName.str();
    // Broken comes before unloaded: a broken weapon without ammunition is called just BROKEN.
    const std::string state = IsBroken(weapon)                         ? "BROKEN "
                              : HasAmmunitionFor(fighter.User, weapon) ? ""
                                                                       : "UNLOADED ";
    return state + Definition(weapon).Name.str();
}

std::string AuxiliaryWeaponLabel(const TFighterRecord& fighter) {
    const TItem& item = fighter.User.Equipment[equipment::AuxWeapon];
    if (item.empty()) return "";
    return item.Is(application::CloseWeapon) ? WeaponLabel(equipment::AuxWeapon, fighter)
                                             : Definition(item).Name.str();
}

std::string LootName(const TFighterRecord& thief, int slot) {
    return thief.User.Inventory.Has(slot) ? ProperCase(ItemName(thief.User.Inventory[slot])) : "";
}

std::string Substitute(char code, const TFighterRecord& attacker, const TFighterRecord& defender,
                       bool opensLine) {
    switch (code) {
        case '1': return FighterName(attacker, opensLine);
        case '2': return FighterName(defender, opensLine);
        case '3': return ProperCase(WeaponLabel(equipment::CloseWeapon, defender));
        case '4': return WeaponLabel(equipment::RangedWeapon, attacker);
        case '5': return WeaponLabel(equipment::RangedWeapon, defender);
        case '6': return WeaponLabel(equipment::CloseWeapon, attacker);
        case '7': return DataSetInfo.SecondWords.For(attacker.User.Sex);
        case '8': return DataSetInfo.SecondWords.For(defender.User.Sex);
        case '9': return DataSetInfo.FirstWords.For(attacker.User.Sex);
        case 'A': return AuxiliaryWeaponLabel(attacker);
        case 'B': return AuxiliaryWeaponLabel(defender);
        // The slots index the thief's inventory, so the thief must be passed as the defender for X
        // and Y.
        case 'X': return LootName(defender, ItemsInFight.StolenSlot);
        case 'Y': return LootName(defender, ItemsInFight.ScavengedSlot);
        case 'Z': return ItemsInFight.KnockedAway;
        // Capital letters without a meaning vanish, while any other unlisted character stands for
        // the defender's word.
        default: return code >= 'A' && code <= 'Z' ? "" : DataSetInfo.FirstWords.For(defender.User.Sex);
    }
}

// The unsigned parameter matters where char is signed: a byte above 127 would otherwise be
// negative and pass as visible.
bool IsVisible(unsigned char byte) { return byte < FirstColorByte; }

/// How many bytes of an overlong line go on the screen first; 0 when all of it fits.
std::size_t WrapPoint(std::string_view line) {
    // Without a space the cut falls after 78 bytes. The scan stops at the 79th visible character,
    // so in a line of 90 plain characters with spaces at indexes 10 and 70 the cut is 71, and the
    // space stays at the end of the first part.
    std::size_t cut = LineWidth;
    int visible = 0;
    for (std::size_t i = 0; i < line.size() && visible <= LineWidth; ++i) {
        visible += IsVisible(line[i]);
        if (line[i] == ' ') cut = i + 1;
    }
    return visible > LineWidth ? cut : 0;
}

void PrintColouredLine(std::string_view line, int defaultColor) {
    std::string run;
    for (const unsigned char byte : line) {
        if (IsVisible(byte)) {
            run += byte;
            continue;
        }
        WriteText(run);
        run.clear();
        // In place of black the paragraph's own colour comes back.
        SetColor(byte == FirstColorByte ? defaultColor : byte - FirstColorByte);
    }
    WriteLine(run);
}

}  // namespace

bool IsPerson(const TFighterRecord& fighter) { return fighter.Monster.MonsterType == PersonKind; }

bool IsCreature(const TFighterRecord& fighter) { return fighter.Monster.MonsterType >= FirstCreatureKind; }

void ShowCombatText(std::string_view code, const TFighterRecord& attacker, const TFighterRecord& defender) {
    const TCombatTextClass* group = DrawClass(code, attacker, defender);
    if (!group) {
        WriteLine("String Undefined");
        return;
    }
    // Both ends count: a group from 40 to 43 draws 0 to 3 and can give any of its four lines.
    const int line = group->FirstCombatText + Random(group->LastCombatText - group->FirstCombatText + 1);
    SetColor(code == narration::OneShot || code == narration::ThreeShots ? color::LightRed : color::Red);
    ExpandCombatText(TextId{line}, attacker, defender);
}

void ExpandCombatText(TextRange texts, const TFighterRecord& attacker, const TFighterRecord& defender) {
    if (texts.First == 0) return;
    const int defaultColor = CurrentColor;
    std::string line;
    for (int number = texts.First; number <= texts.Last; ++number) {
        const std::string text = GameStringText(TextId{number});
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '%') {
                line += text[i];
            } else if (++i < text.size()) {
                // An article is capitalised while the paragraph is still empty; later wrapping
                // leaves at least the joining space.
                line += Substitute(text[i], attacker, defender, line.empty());
            }
        }
        while (const std::size_t cut = WrapPoint(line)) {
            PrintColouredLine(line.substr(0, cut), defaultColor);
            line.erase(0, cut);
        }
        line += ' ';
    }
    if (!line.empty()) PrintColouredLine(line, defaultColor);
}

void ExpandCombatText(TextId text, const TFighterRecord& attacker, const TFighterRecord& defender) {
    ExpandCombatText(TextRange{text.Number, text.Number}, attacker, defender);
}
