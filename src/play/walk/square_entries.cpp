/*
 * Gathers what can be entered on the player's square and passes one choice to the scripts.
 * SquareActions refreshes the shared position table first, because EntriesAt matches players
 * against it. ChooseEntry is asked only when the list holds more than one entry, and
 * HookEnterPerform then receives the entry's kind and number.
 */
#include "play/walk/square_entries.h"

#include <optional>
#include <vector>

#include "door/input.h"
#include "door/output.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "script/hooks.h"

namespace {

namespace text {
constexpr TextId NothingToEnter{230};
constexpr TextId BeforeNumber{1927}, AfterNumber{1928}, Fortress{1934}, Player{1935};
constexpr TextId AskWhich{1941}, NoSuchEntry{1942}, NeverMind{1943};
}  // namespace text

// Only the loop over players tests this limit; the script's place and the fortress go in before
// it.
constexpr std::size_t MaxEntries = 32;

// Number depends on Kind: 0 for a script's place, otherwise the fortress or user number.
struct Entry {
    int Kind, Number;
    std::string Name;
};

std::vector<Entry> EntriesAt(Place square) {
    std::vector<Entry> entries;
    if (std::string name = HookEnterString(square); !name.empty())
        entries.push_back({entry_kind::Script, 0, name});
    if (const int fortress = FindFortressAt(square)) {
        entries.push_back({entry_kind::Fortress, fortress, FortressTable[fortress].Name.str()});
    }
    for (int user = 1; user <= MaxUsers && entries.size() < MaxEntries; ++user) {
        const TPlayerPosition& position = PlayerPositionTable[user];
        // The tests on the table in memory come first, so that IsHeld and LoadUserRecord run only
        // for living players on this very square.
        if (user == CurrentUserNumber || !position.Alive || PlaceOf(position) != square) continue;
        // Another node plays him, or fights him: he is not here, whatever this node last read of the map.
        if (UserFile::IsHeld(user)) continue;
        entries.push_back({entry_kind::Player, user, ProperCase(LoadUserRecord(user).Alias)});
    }
    return entries;
}

void ListEntries(const std::vector<Entry>& entries) {
    int number = 0;
    for (const Entry& entry : entries) {
        Print(text::BeforeNumber, PadLeft(IntToStr(++number), 2), text::AfterNumber);
        if (entry.Kind == entry_kind::Fortress) Print(text::Fortress);
        if (entry.Kind == entry_kind::Player) Print(text::Player);
        PrintLine(entry.Name);
    }
}

// Repeats the list until the answer fits. With three entries, 2 returns entries[1], 4 or -1 lists
// them again, and 0 leaves with no entry.
std::optional<Entry> ChooseEntry(const std::vector<Entry>& entries) {
    while (true) {
        ListEntries(entries);
        Print(text::AskWhich);
        const int choice = ReadNumber();
        if (choice == 0) {
            Print(text::NeverMind);
            return std::nullopt;
        }
        if (choice > 0 && choice <= std::ssize(entries)) {
            NewLine();
            return entries[choice - 1];
        }
        Print(text::NoSuchEntry);
    }
}

}  // namespace

void SquareActions() {
    const Place square = PlayerPlace();
    // Who camps here as the disk has it now, not as this node last read it: one may have left, or died.
    LiveWorld.Refresh({Image::Positions});
    const std::vector<Entry> entries = EntriesAt(square);
    if (entries.empty()) return Print(text::NothingToEnter);
    // A single entry is taken without a question; an empty result means that the player declined.
    const std::optional<Entry> entry = entries.size() == 1 ? entries.front() : ChooseEntry(entries);
    if (entry) HookEnterPerform(square, entry->Kind, entry->Number);
}
