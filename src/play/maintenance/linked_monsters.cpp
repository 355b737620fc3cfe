// Monsters that stand for a character record of their own, so that what happens to them lasts.
#include "door/output.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "play/maintenance/steps.h"

namespace {

namespace text {
constexpr TextId CheckingLinkedMonsters{505};
}

// Monsters with lower numbers are passed over, whatever flags they carry.
constexpr int FirstLinkableMonster = 3;
constexpr Place OffTheMaps{InTown, 1, 0};

void ReportDetail(const auto&... pieces) { PrintLine("      \376 Isreal", pieces...); }

// Replaces the whole record with the monster's template, so whatever the character had gained or
// lost is gone. The option flags are added after the copy, which would otherwise overwrite them. A
// camped monster keeps the place that its template gives; any other is moved off the maps.
void RecreateLinkedUser(TUserRecord& user, const TFighterRecord& fighter) {
    user = fighter.User;
    if (!fighter.Monster.HasFlag(monster_flag::Camped)) MoveTo(user, OffTheMaps);
    user.OptionFlags |= option::NeverDeleted | option::NoTaxShare | option::Unranked;
}

bool ItemsEqual(const TItem& a, const TItem& b) { return BytesOf(a) == BytesOf(b); }

// Goes by the template's filled slots: each that differs from the record is overwritten. Where the
// template's slot is empty, the record keeps what it holds.
bool RegenerateInventory(TUserRecord& user, const TUserRecord& fresh) {
    bool changed = false;
    for (int slot = 1; slot <= InventorySize; ++slot) {
        const TItem& item = fresh.Inventory[slot];
        if (item.empty() || ItemsEqual(item, user.Inventory[slot])) continue;
        user.Inventory[slot] = item;
        changed = true;
        ReportDetail(": ", user.Alias, " regenerated a ", ItemName(item));
    }
    return changed;
}

/// Tells whether the record changed.
bool BringIntoStep(TUserRecord& user, const TFighterRecord& fighter, int monster) {
    const auto& name = fighter.User.Alias;
    // Read before the record is recreated, since the copy replaces this field too. Only a
    // resurrection puts it back.
    const Byte killer = user.KilledByPlayer;
    const bool resurrected = !user.Alive && fighter.Monster.HasFlag(monster_flag::Resurrect);
    // The order matters: a free record or one with another name is recreated before its death is
    // considered, so it does not keep its old killer.
    if (user.IsFree()) {
        ReportDetail(" created: ", name);
    } else if (!EqualsIgnoringCase(user.Alias, name)) {
        ReportDetail(" name mismatch: ", user.Alias, "/", name, "; recreated.");
    } else if (user.FighterTemplate != monster) {
        ReportDetail(": ", name, " combat text mismatch: ", user.FighterTemplate, "/", monster);
    } else if (resurrected) {
        ReportDetail(" resurrected: ", name);
        RecreateLinkedUser(user, fighter);
        user.KilledByPlayer = killer;
        return true;
    } else {
        // A dead character whose monster lacks the Resurrect flag ends up here as well: he stays
        // dead, though his inventory may be refilled.
        return fighter.Monster.HasFlag(monster_flag::RegenInventory) &&
               RegenerateInventory(user, fighter.User);
    }
    RecreateLinkedUser(user, fighter);
    return true;
}

void CheckLinkedMonster(int monster) {
    LoadMonster(monster, true, OpponentFighter);
    const int number = OpponentFighter.Monster.IsReal;
    const auto& name = OpponentFighter.User.Alias;
    // Such a record is reported and left untouched, so a wrong link cannot overwrite it with a
    // monster.
    if (number < FirstLinkedUser) return PrintLine("Isreal: ", name, " has record number < 100 !");
    PrintLine("     Checking Isreal: ", name, " (mon=", monster, ", user=", number, ")");
    TUserRecord user = LoadUserRecord(number);
    if (!BringIntoStep(user, OpponentFighter, monster)) return;
    ReportDetail(" record updated: ", user.Alias);
    SaveUserRecord(number, user);
    // Recreating may have moved the character, so the position entry has to follow the saved
    // record.
    UpdatePositionEntry(number, user);
}

}  // namespace

void CheckLinkedMonsterUsers() {
    Print(text::CheckingLinkedMonsters);
    // Created after the heading is printed, so that the heading still shows; it lasts until the
    // function returns.
    const SuppressOutput details;
    for (int monster = FirstLinkableMonster; monster <= MonsterCount(); ++monster) {
        if (MonsterZone(monster).HasFlag(monster_flag::IsReal)) CheckLinkedMonster(monster);
    }
}
