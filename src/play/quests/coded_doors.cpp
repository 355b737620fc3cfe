/*
 * Takes a player through a coded door: key, debt check, code, advice, confirmation, and then what
 * lies behind. A pylon type from the data set decides which of these apply, and its tag selects
 * the doors that belong to it in DoorCodeTable. With colours the player's code picks the door;
 * without them one is drawn at random. Each step can end the visit, and whether a door was found
 * is told only after the advice and the question.
 */
#include "play/quests/coded_doors.h"

#include <algorithm>
#include <optional>

#include "common/random.h"
#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/door_codes.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/live_state.h"
#include "gamedata/places.h"
#include "gamedata/prompts.h"
#include "gamedata/scene.h"
#include "play/quests/boss_quests.h"
#include "play/quests/conversation.h"
#include "play/quests/equipment_advice.h"
#include "play/quests/quest_flags.h"
#include "play/town/debt_collector.h"

namespace {

namespace text {
constexpr TextId GaveUp{1697}, Press{1698}, PressIs{1699}, OrQuit{1700};
constexpr TextRange BehindQuestDoor{1701, 1707}, BehindBossDoor{1708, 1713};
}  // namespace text

constexpr int PersonBehindQuestDoor = 200;
constexpr int LastBeginnerLevel = 3;
// A longer entry is cut to this length before it is compared: of seven presses the first five
// count.
constexpr int SymbolsInCode = 5;

bool HasKeyOnRing(int device, bool take) {
    // Searched from the back, so the last of equal entries counts. The subtraction turns the
    // result into an index from the front: with 8 keys and a match at index 5, the search stops
    // after 2 steps and 8 - 2 - 1 gives 5.
    const auto key = std::find(KeyDevices.rbegin(), KeyDevices.rend(), device);
    const int bit = KeyDevices.rend() - key - 1;  // -1, which no ring has, for a device that is no key
    for (TItem& ring : CurrentUser.Inventory) {
        if (!ring.Is(application::KeyRing) || !ring.Var3.Has(bit)) continue;
        // Clears the key on the first ring that has it; a second ring with the same key keeps its
        // own.
        if (take) ring.Var3.Set(bit, false);
        return true;
    }
    return false;
}

/// The key of the colour that the player presses; nothing when he gives up.
std::optional<char> AskSymbol(const TPylonType& pylon, int press) {
    // Bounded by the key array as well, so that a larger count in the data cannot read past its
    // end.
    const int colours = std::min<int>(pylon.ColorCount, pylon.ColorKey.Count);
    Print(text::Press, press, text::PressIs);
    for (int colour = 1; colour <= colours; ++colour) {
        const std::string name = FormatGameString(TextId{pylon.ColorText[colour]});
        const std::string initial = Cut(name, 1);
        // Sets off the first letter with a bracket: Red appears as R]ed. Using the length of the
        // initial keeps an empty name valid.
        Print(Ink{color::White}, initial, Ink{color::LightGreen}, ']', name.substr(initial.size()), ", ");
    }
    Print(text::OrQuit);
    // Q is tested before the colours, so it always gives up. Other keys that match no colour are
    // ignored.
    for (char key; (key = GetUpperKey()) != 'Q';) {
        for (int colour = 1; colour <= colours; ++colour) {
            if (UpperChar(pylon.ColorKey[colour]) != key) continue;
            PrintLine(TextId{pylon.ColorText[colour]});
            // Returns the key as the pylon stores it, not as typed, since the code is later
            // compared exactly.
            return pylon.ColorKey[colour];
        }
    }
    Print(text::GaveUp);
    return {};
}

// Giving up at any press discards the presses already made.
std::optional<std::string> AskCode(const TPylonType& pylon) {
    std::string code;
    for (int press = 1; press <= pylon.NumPress; ++press) {
        const std::optional<char> symbol = AskSymbol(pylon, press);
        if (!symbol) return {};
        code += *symbol;
    }
    return Cut(code, SymbolsInCode);
}

const TDoorCode* DoorWithCode(int tag, std::string_view code) {
    const auto door = std::ranges::find_if(
        DoorCodeTable, [&](const TDoorCode& each) { return each.Tag == tag && each.Symbols == code; });
    return door == DoorCodeTable.end() ? nullptr : &*door;
}

// Leaves out teleports to the square where the player already stands, so that passing through one
// moves him. The result is null when no other door has the tag.
const TDoorCode* RandomDoor(int tag) {
    std::vector<const TDoorCode*> doors;
    for (const TDoorCode& door : DoorCodeTable) {
        const bool leadsHere = door.Kind == DoorKind::Teleport && door.Square == PlayerPlace();
        if (door.Tag == tag && !leadsHere) doors.push_back(&door);
    }
    return doors.empty() ? nullptr : doors[Random(doors.size())];
}

void PassThrough(const TDoorCode& door, const TPylonType& pylon) {
    // EnterSpecialLocation pushed a location only if the pylon has a picture; without one, this
    // would replace a name that belongs to somebody else.
    if (!pylon.Pic.empty() && !pylon.AnimPic.empty()) ReplaceLocationName(pylon.AnimPic);
    switch (door.Kind) {
        case DoorKind::Teleport:
            Print(pylon.TportText);
            MoveTo(CurrentUser, door.Square);
            break;
        case DoorKind::Quest: {
            const ScopedLocation scene(DataSetInfo.SpecialLocation);
            Print(text::BehindQuestDoor);
            SetQuestFlag(quest::QuestDoor);
            NewLine();
            TalkToPerson(PersonBehindQuestDoor);
            break;
        }
        case DoorKind::Boss:
            Print(text::BehindBossDoor);
            // Only a new provider is sent home; after any other outcome the player keeps his
            // place.
            if (BossQuest2()) SetStartPosition(CurrentUser);
            break;
    }
}

}  // namespace

// A loose key is found first, so with take a ring loses its key only when the player carries no
// loose one.
bool HasKey(int device, bool take) {
    if (device == 0) return true;
    const int slot = FindDevice(CurrentUser, device);
    if (slot == 0) return HasKeyOnRing(device, take);
    if (take) CurrentUser.Inventory[slot] = {};
    return true;
}

void EnterSpecialLocation(int pylonType) {
    if (!WorldData.PylonTypes.Has(pylonType)) return;
    const TPylonType& pylon = WorldData.PylonTypes[pylonType];
    // Optional, so that the location is set only for a pylon with a picture, yet lasts until the
    // function returns.
    std::optional<ScopedLocation> scene;
    if (!pylon.Pic.empty()) scene.emplace(pylon.Pic);
    const ScopedMusic music(pylon.PylonMusic);

    // With KeyMunch the key is used up here, so it stays gone even if the player then gives up or
    // enters a wrong code.
    if (!HasKey(pylon.KeyDevice, pylon.PylonFlags & pylon_flag::KeyMunch)) return Print(pylon.NoKeyText);
    if (pylon.PylonFlags & pylon_flag::RentCheck && !CheckDebtCollector()) return;
    Print(pylon.IntroText);

    // Stays null for a wrong code; the refusal comes at the end, after the advice and the
    // question.
    const TDoorCode* door = nullptr;
    if (pylon.ColorCount == 0) {
        door = RandomDoor(pylon.Tag);
    } else if (const std::optional<std::string> code = AskCode(pylon)) {
        door = DoorWithCode(pylon.Tag, *code);
    } else {
        // Giving up ends the visit at once, without advice, question or refusal.
        return;
    }

    if (pylon.PylonFlags & pylon_flag::Suggest && CurrentUser.Level <= LastBeginnerLevel) SuggestEquipment();
    if (pylon.YesNoPromptText != 0 && !AskYesNo(TextId{pylon.YesNoPromptText})) return;
    if (!door) return Print(pylon.BogusText);
    PassThrough(*door, pylon);
}
