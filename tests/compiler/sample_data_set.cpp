/*
 * Lays out a full set of inputs for COMPILE in the current directory. Text sources are copied from
 * a folder, while the binary tables, the map and the script file are built here from the record
 * types. Tests then replace single files, so the set as a whole has to compile without a fault.
 */
#include "tests/compiler/sample_data_set.h"

#include "common/records/script_header.h"
#include "storage/data_tables.h"
#include "tests/support/paths.h"
#include "tests/support/scratch.h"

namespace {

// Covers a colour code, an empty line and a last line that has no line feed.
constexpr std::string_view ScriptStrings = "&Craw\r\n\r\nno line feed";

void PutTables() {
    const std::vector<TDeviceDef> devices = {
        NilDevice(),
        {.Application = application::MoneyBag, .Name = "MONEY BAG"},
        {.Application = application::Medical, .MaxUse = 5, .Name = "Medkit"},
        {.Application = application::Medical, .MaxUse = 10, .Name = "Medkit"},
        {.Var1 = 77, .Application = application::RangedWeapon, .Name = "RIFLE"},
        {.Application = application::Key, .Name = "KEY CARD"},
        {.Application = application::Ammunition, .Name = "9MM AMMO"},
    };
    PutFile("DEVICES.BIN", BytesOfAll(devices));

    TTerrainTable terrain;
    terrain[1] = {.TerrainName = "Sand"};
    terrain[2] = {.TerrainName = "Well", .TerrainFlags = 0x0400};
    terrain[3] = {.TerrainName = "Gate", .TerrainFlags = 0x1800};
    PutFile("TERRAIN.BIN", BytesOf(terrain));
}

void PutMap() {
    std::string cells(125 * 125, 1);
    // Coordinates start at 1 and y runs fastest: cell(2, 3) is byte 1 * 125 + 2 = 127.
    const auto cell = [&](int x, int y) -> char& { return cells[(x - 1) * 125 + y - 1]; };
    cell(2, 3) = cell(3, 2) = 2;
    cell(1, 4) = cell(3, 1) = 3;
    PutFile("LAND.MAP", cells);
}

}  // namespace

std::string SampleScriptCode() {
    // The strings begin at 40, after 36 bytes of header and the four of "CODE". Without the
    // strings appended, the header thus points past the end of the file, which is the fault that
    // the compiler's test wants.
    const TKethCodeHeader header{.HeaderSize = 36,
                                 .StringSectionOffset = 40,
                                 .StringSectionLength = ScriptStrings.size(),
                                 .CompilerVersion = 1};
    return std::string(BytesOf(header)) + "CODE";
}

void PutSampleDataSet() {
    CopyFolder(SourcePath("tests/compiler/sources"));
    PutTables();
    PutMap();
    PutFile("MISC.BIN", std::string(1000, 'm'));
    PutFile("QUEST.BIN", std::string(288, 'q'));
    PutFile("KETH.OUT", SampleScriptCode().append(ScriptStrings));
}
