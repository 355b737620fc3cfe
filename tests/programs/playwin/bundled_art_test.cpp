/*
 * Checks that the two bundled bitmap libraries hold the pictures which the game definition refers
 * to. The helpers gather names from the terrain, menus, monsters, pylons and text lines into one
 * set, to which the test adds fixed names and devices. Each library then strikes out the names it
 * has, and whatever is left fails the test.
 */
#include <gmock/gmock.h>

#include <set>

#include "common/strings.h"
#include "platform/os/files.h"
#include "storage/bitmap_library.h"
#include "storage/game_def.h"
#include "tests/support/paths.h"

namespace {

using Names = std::set<std::string>;

void AddTiles(const GameDefFile& game, Names& names) {
    constexpr int VariantsOfKind[]{0, 11, 19, 15, 2, 4, 0, 0};
    for (const TTerrainDef& terrain : game.ReadTerrain()) {
        if (terrain.PicNum == 0) continue;
        const std::string tile = "T" + IntToStr(terrain.PicNum);
        names.insert(tile);
        // Bits 3 to 5 of the flags choose the kind. Flags of 16 give kind 2, so picture 5 needs T5
        // and T5_1 to T5_19.
        const int variants = VariantsOfKind[terrain.TerrainFlags >> 3 & 7];
        for (int variant = 1; variant <= variants; ++variant) names.insert(tile + "_" + IntToStr(variant));
    }
}

void AddLocations(const GameDefFile& game, Names& names) {
    const TWorldRecord world = game.ReadWorld();
    for (int menu = 1; menu <= world.MenuCount; ++menu) names.insert(game.ReadMenu(world, menu).EgaPic.str());
    for (const auto& entry : game.ReadMonsterIndex(world))
        names.insert(game.ReadMonster(entry).CombatPic.str());
    for (const TPylonType& door : world.PylonTypes) names.insert({door.Pic.str(), door.AnimPic.str()});
    const std::vector<std::string> lines = game.ReadTextLines();
    // Without the heading this is the number of lines, and at() below throws.
    const std::size_t heading = std::ranges::find(lines, section::Misc) - lines.begin();
    for (const int line : {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 32, 33, 34})
        names.insert(lines.at(heading + line));
    // An empty name stands for no picture, and no library could strike it out.
    names.erase("");
}

TEST(BundledArt, HasEveryPictureThatTheViewsAndTheWorldName) {
    const GameDefFile game(BuildPath("world/GAME.DEF"));
    Names names{"MAPUNK", "TERBORDE", "TERFORT", "CMPICON", "BASICON", "OBJICON", "INVUNK", "INVBLANK"};
    AddTiles(game, names);
    AddLocations(game, names);
    for (const TDeviceDef& device : game.ReadDevices().Table) {
        if (device.EgaPic != 0) names.insert("INV" + IntToStr(device.EgaPic));
    }
    for (const std::string_view file : {StandardBitmapFile, BigBitmapFile}) {
        const BitmapLibrary library(os::ReadFile(BuildPath("world/" + std::string(file))));
        // A name may be in either library. Upper case is for the lookup alone; the set keeps the
        // spelling of the definition.
        std::erase_if(names,
                      [&](const std::string& name) { return library.Find(UpperCase(name)) != nullptr; });
    }
    EXPECT_THAT(names, testing::IsEmpty());
}

}  // namespace
