// Which game records start-up takes, and which it refuses as damaged.
#include "engine/game_record_check.h"

#include <gmock/gmock.h>
#include <functional>

#include "engine/maintenance_date.h"

namespace {

using Change = std::function<void(TMDataRecord&)>;

/// Its first byte: a flag's value, a name's length.
void SetFirstByte(Record auto& field, int value) { WritableBytesOf(field)[0] = static_cast<char>(value); }

/// As a long game leaves it: every part won and voted for, full names, full lists, a stamp.
TMDataRecord PlayedGame() {
    TMDataRecord game;
    for (TPuritronSlot& slot : game.PuritronSlots) slot = {true, std::string(25, 'N'), true, 255};
    for (TStatisticsRecord& counts : game.Statistics) {
        counts = {.CountA = 1, .TotalA = -50, .LastName = std::string(25, 'N'), .DayTotalC = 2147483647};
    }
    for (TTerrainOverride& change : game.TerrainOverrides) change = {125, 125, 16, 255};
    game.TerrainOverrideCount = 64;
    game.TaxCollected = 9;
    game.MaintenanceStamp = PackDateTime({.Year = 2107, .Month = 12, .Day = 31, .Hour = 23, .Minute = 59});
    return game;
}

TEST(GameRecordCheck, TakesWhatAGameWrites) {
    EXPECT_TRUE(HoldsSoundValues(TMDataRecord{}));
    EXPECT_TRUE(HoldsSoundValues(PlayedGame()));
    TMDataRecord game = PlayedGame();
    game.TerrainOverrideCount = 3;
    game.TerrainOverrides[4].X = 1000;  // left behind when the list shrank
    EXPECT_TRUE(HoldsSoundValues(game));
}

TEST(GameRecordCheck, RefusesWhatNoGameWrites) {
    const std::pair<const char*, Change> cases[] = {
        {"present", [](TMDataRecord& game) { SetFirstByte(game.PuritronSlots[4].Present, 2); }},
        {"vote", [](TMDataRecord& game) { SetFirstByte(game.PuritronSlots[9].Reroll, 255); }},
        {"provider", [](TMDataRecord& game) { SetFirstByte(game.PuritronSlots[1].Provider, 26); }},
        {"last name", [](TMDataRecord& game) { SetFirstByte(game.Statistics[12].LastName, 255); }},
        {"first count", [](TMDataRecord& game) { game.Statistics[4].CountA = -1; }},
        {"second count", [](TMDataRecord& game) { game.Statistics[5].CountB = -1; }},
        {"count", [](TMDataRecord& game) { game.Statistics[2].CountC = -1; }},
        {"sum", [](TMDataRecord& game) { game.Statistics[3].TotalB = -1; }},
        {"last sum", [](TMDataRecord& game) { game.Statistics[6].TotalC = -1; }},
        {"day's sum", [](TMDataRecord& game) { game.Statistics[1].DayTotalB = -1; }},
        {"day's last sum", [](TMDataRecord& game) { game.Statistics[7].DayTotalC = -1; }},
        {"tax", [](TMDataRecord& game) { game.TaxCollected = -1; }},
        {"tax pool", [](TMDataRecord& game) { game.TaxPoolExtra = -1; }},
        {"first total", [](TMDataRecord& game) { game.TotalCountA = -1; }},
        {"days", [](TMDataRecord& game) { game.TotalCountB = -1; }},
        {"overrides", [](TMDataRecord& game) { game.TerrainOverrideCount = 65; }},
        {"override", [](TMDataRecord& game) { game.TerrainOverrides[64].MapLevel = 256; }},
        {"month", [](TMDataRecord& game) { game.MaintenanceStamp = PackDateTime({.Month = 13, .Day = 1}); }},
        {"minute", [](TMDataRecord& game) { game.MaintenanceStamp |= 60 << 5; }},
    };
    for (const auto& [name, change] : cases) {
        TMDataRecord game = PlayedGame();
        change(game);
        EXPECT_FALSE(HoldsSoundValues(game)) << name;
    }
    // Past the list lie the count and the parts, which on a fresh record would read as a sound override.
    TMDataRecord fresh;
    fresh.TerrainOverrideCount = 65;
    EXPECT_FALSE(HoldsSoundValues(fresh)) << "overrides of a fresh record";
}

}  // namespace
