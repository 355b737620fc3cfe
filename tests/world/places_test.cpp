// The bundled world's maps, and the scripts behind its places and items.
#include <gmock/gmock.h>

#include <set>

#include "gamedata/data_set.h"
#include "gamedata/level_maps.h"
#include "gamedata/monsters.h"
#include "play/walk/encounters.h"
#include "script/hooks.h"
#include "tests/play_support/play_test.h"
#include "tests/world/drifter.h"

namespace {

// Fills the bundled world's maps square by square and checks the result against entrances, monster
// zones and the people of the taverns. Reachable asks the move hook about each square for the
// current player, so its answer changes with what he carries; the tests put gear in his pack and
// call it anew. The checks run inside a visit, because that is where there is a current player.
struct Places : PlayTest {
    Places() : PlayTest(World::Bundled) { visitor.LogOnKeys = "Ada\rW"; }
};

using Squares = std::set<std::pair<int, int>>;

/// All that the current player can walk to from the level's start.
Squares Reachable(int level) {
    Squares reached;
    std::vector<Place> open{{level, LevelRecord(level).StartX, LevelRecord(level).StartY}};
    while (!open.empty()) {
        const Place place = open.back();
        open.pop_back();
        // Neighbours are pushed unchecked, so a square can be on the stack several times; the
        // later copies are dropped here, which is what ends the loop. Squares beyond the map's
        // edge get pushed too, and the hook has to refuse them.
        if (reached.contains({place.X, place.Y}) || !HookMoveOk(place, true)) continue;
        reached.emplace(place.X, place.Y);
        for (const int step : {-1, 1}) {
            open.push_back({level, place.X + step, place.Y});
            open.push_back({level, place.X, place.Y + step});
        }
    }
    return reached;
}

std::set<std::string> EntrancesOutOfReach() {
    std::set<std::string> names;
    for (int level = 1; IsDefinedLevel(level); ++level) {
        const Squares reached = Reachable(level);
        for (int x = 1; x <= LevelWidth(level); ++x) {
            for (int y = 1; y <= LevelHeight(level); ++y) {
                const TTerrainDef& terrain = TerrainDefAt({level, x, y});
                // The names come from single squares: an entrance of several squares is named as
                // soon as one of them is out of reach.
                if (terrain.EnterCode != 0 && !reached.contains({x, y}))
                    names.insert(terrain.TerrainName.str());
            }
        }
    }
    return names;
}

}  // namespace

TEST_F(Places, EveryEntranceCanBeReachedAndFourLairsOnlyWithGear) {
    Visit([] {
        EXPECT_THAT(EntrancesOutOfReach(),
                    testing::UnorderedElementsAre("Salt Barge", "Oasis", "Drowned Flue", "The Midden",
                                                  "Eye of the Sear"));
        for (const char* gear : {"Raft", "Climbing Gear", "Filter Mask"}) Give(gear);
        EXPECT_THAT(EntrancesOutOfReach(), testing::IsEmpty());
    });
}

TEST_F(Places, EveryMonsterOfTheWildsLivesSomewhereAndNoSquareIsEmpty) {
    Visit([] {
        for (const char* gear : {"Raft", "Climbing Gear", "Filter Mask"}) Give(gear);
        constexpr unsigned Occasional = monster_flag::Thief | monster_flag::Scavenger | monster_flag::IsReal;
        std::set<int> homeless;
        for (int monster = FirstDrawnMonster; monster <= MonsterCount(); ++monster) {
            // Whoever has one of these four flags is left out of both checks: he needs no home,
            // and a square that accepts nobody else counts as empty.
            if (!(MonsterZone(monster).MonsterFlags & (Occasional | monster_flag::NoRandom)))
                homeless.insert(monster);
        }
        // The full list is kept for every square while homeless shrinks. Looping over homeless
        // itself would erase under the iterator and leave later squares too few candidates.
        const std::set<int> wild = homeless;
        for (int level = 1; IsDefinedLevel(level); ++level) {
            for (const auto& [x, y] : Reachable(level)) {
                int met = 0;
                for (const int monster : wild) {
                    if (!CheckZoneAccepts(monster, {level, x, y}, 0, 0)) continue;
                    homeless.erase(monster);
                    ++met;
                }
                ASSERT_GT(met, 0) << level << "," << x << "," << y;
            }
        }
        EXPECT_THAT(homeless, testing::IsEmpty());
    });
}

// The text for a tavern where nobody answers ends with the question about new mail.
TEST_F(Places, SomebodyAnswersTheRadioInEachOfTheTenTaverns) {
    Visit([] {
        std::set<int> taverns;
        for (const TTalkIndex& person : TalkIndex) taverns.insert(person.Tavern);
        EXPECT_THAT(taverns, testing::IsSupersetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    });
}
