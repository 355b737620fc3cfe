/*
 * Takes a player out of a fortress that has a station, by one of three ways. TeleportNetwork reads
 * the station's level, offers the ways that it allows, and marks the caller's fortress as gone
 * when the chosen way returns true. Fares are named first and paid inside ClaimInFortress, where
 * price and cash are checked again. A network jump moves the player in the same claim as the
 * payment; the pylon and the throw pay first and then run through TravelFromNowhere, which
 * restores his level if the journey takes him nowhere.
 */
#include "play/fortress/teleport.h"

#include <functional>
#include <optional>
#include <vector>

#include "common/exit_chain.h"
#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "gamedata/players.h"
#include "gamedata/profile.h"
#include "gamedata/prompts.h"
#include "gamedata/scene.h"
#include "gamedata/screen_state.h"
#include "play/fortress/treasury.h"
#include "play/menu/menu.h"
#include "play/quests/coded_doors.h"

namespace {

namespace text {
constexpr TextId NoStation{1614};
constexpr TextRange ListHeading{1605, 1606};
constexpr TextId NoDestinations{1607}, AskDestination{1608}, AlreadyHere{1615};
constexpr TextId FareIs{1609}, AskJump{1610}, CannotAfford{1611}, Jump{1612}, DoNotJump{1613};
constexpr TextRange Jumped{1616, 1628};
constexpr TextRange AskColumn{2557, 2558}, Landed{2562, 2570};
constexpr TextId AskRow{2559}, OffTheMap{2560}, NoLanding{2561}, TooFar{2571}, TooFarEnd{2572};
}  // namespace text

/// The choice that a better station offers. A way without a text is not among its keys.
struct WayPrompt {
    TextRange Ask;
    TextId Network, Pylon, Square, None;
};
// The fourth entry is empty, so at level 2 the key A ends in the None text; level 3 fills it.
constexpr WayPrompt Level2Ways{{2478, 2479}, {2480}, {2481}, {}, {2482}};
constexpr WayPrompt Level3Ways{{2548, 2549}, {2550}, {2551}, {2553}, {2552}};

struct FarePrompt {
    TextId FareIs, Ask, CannotAfford;
};
constexpr FarePrompt PylonFare{{2483}, {2484}, {2485}}, SquareFare{{2554}, {2555}, {2556}};

constexpr int StationPylonType = 2;
// The throw lands on this level wherever the fortress stands, and its width bounds the column that
// may be typed.
constexpr int LandingLevel = 1;

/// What one end of a journey asks of the player.
std::int64_t Fare(int fortress) {
    const TFortressRecord& station = FortressTable[fortress];
    return IsPlayersAlly(station.Owner) ? 0 : std::max<int>(station.TeleportPrice, 0);
}

// Runs in order of fortress number. A place in this vector plus 1 is the number that the player
// sees and types.
std::vector<int> TeleportDestinations(int from) {
    std::vector<int> destinations;
    for (int fortress = 1; fortress <= MaxFortresses; ++fortress) {
        const TFortressRecord& station = FortressTable[fortress];
        // The station he stands in is open to him even when it is unlisted and no ally's; Jump
        // turns it down as a destination.
        const bool open = station.UnionListing || IsPlayersAlly(station.Owner) || fortress == from;
        if (station.Active && open && FortressSpecialLevel(fortress) > 0) destinations.push_back(fortress);
    }
    return destinations;
}

void ListDestinations(int from, const std::vector<int>& destinations) {
    Print(text::ListHeading, Ink{color::White});
    if (destinations.empty()) Print(text::NoDestinations);
    for (int entry = 0; const int to : destinations) {
        const TFortressRecord& station = FortressTable[to];
        Print(IntToStr(++entry, 2), "  ", ProperCase(station.Name));
        PadToColumn(25);
        const std::string square =
            IntToStr(station.X) + ',' + IntToStr(station.Y) + ',' + IntToStr(station.MapLevel);
        PrintLine(PadLeft(square, 10), "  ", IntToStr(Fare(from) + Fare(to), 10));
    }
    NewLine();
}

// Each way of travelling tells whether the player has gone.

bool Jump(int from, int to) {
    // Without this test one station would be paid twice for a journey to itself.
    if (to == from) {
        Print(text::AlreadyHere);
        return false;
    }
    const std::int64_t fare = Fare(from) + Fare(to);
    Print(text::FareIs, fare);
    if (CurrentUser.Money < fare) {
        Print(text::CannotAfford);
        return false;
    }
    Print(text::AskJump);
    const bool wants = ConfirmKey(text::Jump, text::DoNotJump);
    bool jumps = false;
    // Paid on the disk, with his record, at the fares that he was told.
    if (wants && !ClaimInFortress([&] {
            // Both halves are needed: a fare of 500 that has become 600 stops the jump even if he
            // could pay it, since he agreed to 500.
            jumps = Fare(from) + Fare(to) == fare && CurrentUser.Money >= fare;
            if (!jumps) return;
            // PayIntoTreasury takes its part out of the cash itself, so the sum must not be
            // deducted here as well.
            for (const int station : {to, from}) PayIntoTreasury(station, Fare(station));
            MoveTo(CurrentUser, PlaceOf(FortressTable[to]));
        }))
        return false;
    if (wants && !jumps) Print(text::CannotAfford);
    if (jumps) {
        // TeleportNetwork sets this location for the whole visit; a jump that succeeded swaps it
        // for the arrival location.
        if (EqualsIgnoringCase(CurrentLocationName(), DataSetInfo.TeleportNetworkLocation)) {
            ReplaceLocationName(DataSetInfo.TeleportArrivalLocation);
        }
        Print(text::Jumped);
    }
    RefreshPictelScreen();
    return jumps;
}

bool TravelByNetwork(int from) {
    const std::vector<int> destinations = TeleportDestinations(from);
    const SlotPrompt prompt{.Prompt = text::AskDestination,
                            .Last = static_cast<int>(destinations.size()),
                            .List = [&] { ListDestinations(from, destinations); },
                            .Quit = QuitOn::Q};
    // Shown once before the first question. The destinations are gathered only once, so the
    // numbers on the screen keep their meaning while the loop runs.
    prompt.List();
    while (const auto entry = AskSlot(prompt)) {
        // Entries count from 1 and the vector from 0. A jump that did not come about leads back to
        // the question.
        if (Jump(from, destinations[*entry - 1])) return true;
    }
    return false;
}

// Allies pass unasked. For others true means that the fare is in the treasury; the journey starts
// after that, and a throw that is then refused does not bring the money back.
bool PayFare(int fortress, const FarePrompt& prompt) {
    if (IsPlayersAlly(FortressTable[fortress].Owner)) return true;
    Print(prompt.FareIs, Fare(fortress));
    const std::int64_t fare = Fare(fortress);
    if (!AskYesNo(prompt.Ask)) return false;
    bool paid = false;
    if (!ClaimInFortress([&] {
            paid = Fare(fortress) == fare && CurrentUser.Money >= fare;
            if (paid) PayIntoTreasury(fortress, fare);
        }))
        return false;
    if (!paid) {
        Print(prompt.CannotAfford);
        return false;
    }
    NewLine();
    return true;
}

/// The level that a journey took the player from, while it has him off the maps.
std::optional<int> LevelLeftBehind;

/// Puts him back on it when the journey took him nowhere. A stop on the way saves him there too.
void ReturnUnmoved() {
    if (LevelLeftBehind && CurrentUser.MapLevel == InTown) CurrentUser.MapLevel = *LevelLeftBehind;
    LevelLeftBehind.reset();
}

/// The pylons and the throw take the player out of the fortress, to the level off the maps where towns are,
/// before they take him anywhere, so that what befalls him on the way, such as a death behind a pylon's door,
/// does not befall him inside its walls. True when the journey has put him on a map.
bool TravelFromNowhere(const std::function<void()>& journey) {
    // A static is initialised once, so the exit handler is registered on the first journey and not
    // again on later ones.
    [[maybe_unused]] static const bool returnsOnStop = (AtExit(ReturnUnmoved), true);
    // Must be noted before InTown overwrites it. X and Y are not touched here, so the level is all
    // that has to be restored.
    LevelLeftBehind = CurrentUser.MapLevel;
    CurrentUser.MapLevel = InTown;
    journey();
    // Read before ReturnUnmoved, which puts the old level back and would make a failed journey
    // look like a move.
    const bool moved = CurrentUser.MapLevel != InTown;
    ReturnUnmoved();
    return moved;
}

bool TravelByPylon(int fortress) {
    if (!PayFare(fortress, PylonFare)) return false;
    // A player who died on the way counts as gone too, though the journey put him on no map.
    return TravelFromNowhere([] { EnterSpecialLocation(StationPylonType); }) || !CurrentUser.Alive;
}

std::optional<Place> AskSquare() {
    Print(text::AskColumn);
    const int x = AskNumber();
    // A bad column ends the matter before the row is asked for; the row is left to IsOnMap.
    if (x < 1 || x > LevelWidth(LandingLevel)) return {};
    const Place square{LandingLevel, x, AskNumber(text::AskRow)};
    return IsOnMap(square) ? std::optional(square) : std::nullopt;
}

bool CanLandOn(Place square) {
    return (TerrainDefAt(square).TerrainFlags & terrain_flag::LandingSite) && CanBuildFortress(square) &&
           BlockingObjectAt(square) == 0;
}

void ThrowToSquare(int fortress) {
    // Compared in squares, which needs no root. With a reach of 10, a square 6 columns and 8 rows
    // away gives 100 and is allowed; 7 and 8 give 113 and are refused.
    const int reach = SetupRecord.TeleportFigure;
    const std::optional<Place> square = AskSquare();
    if (!square) {
        Print(text::OffTheMap);
    } else if (!CanLandOn(*square)) {
        Print(text::NoLanding);
    } else if (SquaredDistance(*square, PlaceOf(FortressTable[fortress])) > reach * reach) {
        Print(text::TooFar, reach, text::TooFarEnd);
    } else {
        MoveTo(CurrentUser, *square);
        Print(text::Landed);
    }
}

bool TravelToSquare(int fortress) {
    if (!PayFare(fortress, SquareFare)) return false;
    return TravelFromNowhere([fortress] { ThrowToSquare(fortress); });
}

bool ChooseWayAndTravel(int fortress, const WayPrompt& ways) {
    const struct {
        char Key;
        TextId Echo;
        bool (*Travel)(int fortress);
    } choices[] = {
        {'N', ways.Network, TravelByNetwork},
        {'P', ways.Pylon, TravelByPylon},
        {'A', ways.Square, TravelToSquare},
    };
    Print(ways.Ask);
    const char key = GetUpperKey();
    for (const auto& choice : choices) {
        if (key != choice.Key || choice.Echo == TextId{}) continue;
        Print(choice.Echo);
        return choice.Travel(fortress);
    }
    Print(ways.None);
    return false;
}

}  // namespace

void TeleportNetwork(int& fortress) {
    const int level = FortressSpecialLevel(fortress);
    if (level == 0) return Print(text::NoStation);
    const ScopedLocation station(DataSetInfo.TeleportNetworkLocation);
    // Level 1 has one way and so no choice to make; levels above 2 get all three.
    const bool gone = level == 1 ? TravelByNetwork(fortress)
                                 : ChooseWayAndTravel(fortress, level == 2 ? Level2Ways : Level3Ways);
    if (gone) fortress = FortressGone;
}
