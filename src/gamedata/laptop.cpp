/*
 * Writes notes about a square into the player's notebook and feeds him from his inventory, each
 * only if the worn laptop has the feature for it. Notes go to the file at once. Eating changes
 * CurrentUser in memory, and nothing here saves it.
 */
#include "gamedata/laptop.h"

#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/places.h"
#include "storage/text_file.h"

namespace {

namespace text {
constexpr TextId BeforePortionsEaten{1345}, BeforePortionsLeft{1346}, AfterPortionsLeft{1335};
}

/// Food with this many portions is left for the player to eat himself.
constexpr int PortionLimit = 999;

void NoteOnce(Place place, const std::string& subject) {
    if (LiveWorld.GameHasEnded()) return;
    const std::string notebook = live_file::Notebook(CurrentUserNumber);
    const std::string note = Cut(LocationText(place) + "AUT: " + subject, MaxNoteLength);
    for (const std::string& line : ReadLinesIfPresent(notebook)) {
        // Lines are cut as the note was, so that a longer one with the same beginning also counts
        // as a repeat.
        if (Cut(line, MaxNoteLength) == note) return;
    }
    os::AppendToFile(notebook, JoinLines({note}), os::Privacy::Private);
}

}  // namespace

bool HasLaptopFeature(const TUserRecord& user, int feature) {
    const TItem& laptop = user.Equipment[equipment::Laptop];
    // The kind is checked first because Var3 means something else in other items, such as a
    // weapon's upgrades.
    return laptop.Is(application::Laptop) && laptop.Var3.Has(feature);
}

void AutoNote(Place place) {
    if (!HasLaptopFeature(CurrentUser, laptop_feature::AutoNotes)) return;
    const TTerrainDef& terrain = TerrainDefAt(place);
    if (terrain.EnterCode != 0) NoteOnce(place, terrain.TerrainName.str());
    if (const int fortress = FindFortressAt(place)) {
        NoteOnce(place, "fortress: " + ProperCase(FortressTable[fortress].Name));
    }
}

void UseUpCharges() {
    if (!HasLaptopFeature(CurrentUser, laptop_feature::AutoEating) || CurrentUser.ChargeUseOff) return;
    int eaten = 0;
    // Hunger 100 takes two portions, to 55 and then 10, so it never falls below zero. The food is
    // looked up afresh for each portion, since eating changes the uses that the choice rests on.
    while (CurrentUser.Hunger >= HungerPerPortion) {
        const int slot = FindFewestUses(CurrentUser, application::Food, PortionLimit);
        if (slot == 0) break;
        UseOneCharge(CurrentUser.Inventory[slot]);
        CurrentUser.Hunger -= HungerPerPortion;
        ++eaten;
    }
    if (eaten == 0) return;
    Print(text::BeforePortionsEaten, eaten, text::BeforePortionsLeft,
          TotalUses(CurrentUser, application::Food), text::AfterPortionsLeft);
}
