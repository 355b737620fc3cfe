// The binary sources: the tables of devices, terrain and quests, and the maps.
#include "common/strings.h"
#include "platform/os/files.h"
#include "storage/data_tables.h"
#include "tools/mkworld/commands.h"
#include "tools/mkworld/settings.h"

namespace mkworld {
namespace {

// A weapon's Var1 holds its figures as decimal fields.
constexpr int MinDamageUnit = 1'000, AmmoKindUnit = 1'000'000;

// A new device has all its uses left.
void SetUses(TDeviceDef& device, Setting& setting) {
    setting.Into(device.MaxUse);
    device.UsesLeft = device.MaxUse;
}

// "Damage=5,20" adds 5 * 1000 + 20 = 5020. Both figures stay below 1000 so that neither spills
// into the next field, and the greatest may not be less than the least. Adding lets Ammo share
// Var1 in either order, but a Var1 setting replaces the sum and so has to come before both.
void SetDamage(TDeviceDef& device, Setting& setting) {
    const auto least = setting.Number(0, MinDamageUnit - 1);
    device.Var1 += least * MinDamageUnit + setting.Number(least, MinDamageUnit - 1);
}

// "Ammo=2" adds 2,000,000, which makes 2,005,020 with the damage above. Kinds count from 1, so 0
// in this field means that none was given.
void SetAmmoKind(TDeviceDef& device, Setting& setting) {
    device.Var1 += setting.Number(1, decltype(TMiscSetup::AmmoName)::Count) * AmmoKindUnit;
}

const Fields<TDeviceDef> DeviceFields = {
    {"Name", Into(&TDeviceDef::Name)},
    {"Application", Into(&TDeviceDef::Application)},
    {"Cost", Into(&TDeviceDef::Cost)},
    {"Stores", Into(&TDeviceDef::Stores)},
    {"Var1", Into(&TDeviceDef::Var1)},
    {"Var2", Into(&TDeviceDef::Var2)},
    {"Var3", Into(&TDeviceDef::Var3)},
    {"Damage", SetDamage},
    {"Ammo", SetAmmoKind},
    {"Uses", SetUses},
    {"DecUses", Into(&TDeviceDef::DecUses)},
    {"Usable", Into(&TDeviceDef::Usable)},
    {"AnsiPic", Into(&TDeviceDef::AnsiPic)},
    {"EgaPic", Into(&TDeviceDef::EgaPic)},
};

// The record as the game stores it, with what only the reading of maps needs.
struct Terrain : TTerrainDef {
    ShortString<1> Key;  // stands for it in the maps
    Line KeyLine;
};

// Keys given twice show up only after the whole table is read, so the line is kept for that
// message.
void SetKey(Terrain& terrain, Setting& setting) {
    setting.Into(terrain.Key);
    terrain.KeyLine = setting.Source();
}

/// A single bit needs no value; a group of bits takes its number.
auto IntoFlags(int mask) {
    return [mask](Terrain& terrain, Setting& setting) {
        // The lowest bit of the mask. For a mask of 0x30 the unit is 0x10 and the limit 3, so the
        // value 2 sets 0x20. The bits of a group must be adjacent. A value given to a single bit
        // is left untaken, and Apply then fails.
        const int unit = mask & -mask;
        terrain.TerrainFlags |= mask == unit ? mask : setting.Number(0, mask / unit) * unit;
    };
}

const Fields<Terrain> TerrainFields = {
    {"Name", Into(&Terrain::TerrainName)},
    {"Key", SetKey},
    {"Symbol", Into(&Terrain::MapSymbol)},
    {"Color", Into(&Terrain::Color)},
    {"MapperColor", Into(&Terrain::MapperColor)},
    {"Danger", Into(&Terrain::Danger)},
    {"Passable", Into(&Terrain::Passable)},
    {"EnterCode", Into(&Terrain::EnterCode)},
    {"EVar", Into(&Terrain::EVar)},
    {"PicNum", Into(&Terrain::PicNum)},
    {"MineSite", IntoFlags(terrain_flag::MineSite)},
    {"FortressSite", IntoFlags(terrain_flag::FortressSite)},
    {"LandingSite", IntoFlags(terrain_flag::LandingSite)},
    {"LevelOrigin", IntoFlags(terrain_flag::LevelOrigin)},
    {"LevelStart", IntoFlags(terrain_flag::LevelStart)},
    {"WorldStart", IntoFlags(terrain_flag::WorldStart)},
    {"TransitionKind", IntoFlags(terrain_flag::TransitionKind)},
    {"BlendGroup", IntoFlags(terrain_flag::BlendGroup)},
    {"BlendsWithEntrances", IntoFlags(terrain_flag::BlendsWithEntrances)},
    {"BlendsWithMarked", IntoFlags(terrain_flag::BlendsWithMarked)},
    {"BlendMark", IntoFlags(terrain_flag::BlendMark)},
};

const Fields<TQuestDefinition> QuestFields = {
    {"Experience", Into(&TQuestDefinition::Experience)},
    {"Mask", Into(&TQuestDefinition::Mask)},
    {"Points", Into(&TQuestDefinition::Points)},
};

std::map<int, Terrain> ReadTerrain(const std::string& file) {
    return ReadRecords(file, TerrainFields, 0, TTerrainTable::Count - 1);
}

using Legend = std::map<char, int>;

// Terrain without a key is passed over and cannot be drawn on a map.
Legend ReadLegend(const std::string& terrainFile) {
    Legend legend;
    for (const auto& [number, terrain] : ReadTerrain(terrainFile)) {
        if (!terrain.Key.empty() && !legend.emplace(terrain.Key.view().front(), number).second)
            terrain.KeyLine.Fail("the key " + Quoted(terrain.Key) + " is given twice");
    }
    return legend;
}

TMapFile ReadMap(const std::string& file, const Legend& legend) {
    TMapFile map;
    // Blank lines and rows that begin with a semicolon are dropped as in any table, so a semicolon
    // cannot be the key of a row's first cell.
    const auto rows = ReadStatements(file);
    int y = 0;
    for (const Line& row : rows) {
        // Checked before any cell of the row is stored, which keeps both indexes within the map.
        if (++y > MaxMapSize || row.Text.size() > MaxMapSize) row.Fail("a map has at most 125 by 125 cells");
        if (row.Text.size() != rows.front().Text.size()) row.Fail("the row is not as long as the first");
        int x = 0;
        for (const char key : row.Text) {
            if (!legend.contains(key)) row.Fail("no terrain has the key " + Quoted({&key, 1}));
            // The column comes first, and both count from 1: the third character of the first row
            // goes to map[3][1].
            map[++x][y] = legend.at(key);
        }
    }
    return map;
}

}  // namespace

void MakeDevices(const FileNames& files) {
    TDeviceTable devices;
    std::ranges::fill(devices, NilDevice());
    std::map<int, TDeviceDef> records;
    // Passing the records on joins the files into one table, in which a number used by two files
    // is refused.
    for (const std::string& file : files) records = ReadRecords(file, DeviceFields, 0, MaxDevice, records);
    for (const auto& [number, device] : records) {
        // Copies the whole record, so the number has to be set afterwards. Slots without a record
        // keep the NilDevice they were filled with.
        devices[number] = device;
        devices[number].Num = number;
    }
    WriteDeviceFile(DevicesFileName, devices);
}

void MakeTerrain(const FileNames& files) {
    TTerrainTable table;
    // The assignment takes over only the stored part of a Terrain; its key and line stay behind.
    for (const auto& [number, terrain] : ReadTerrain(files.front())) table[number] = terrain;
    WriteTerrainFile(TerrainFileName, table);
}

void MakeQuests(const FileNames& files) {
    TQuestTable quests;
    // Quests count from 1, unlike devices and terrain, which start at 0.
    for (const auto& [number, quest] : ReadRecords(files.front(), QuestFields, 1, quests.Count))
        quests[number] = quest;
    os::ReplaceFile(QuestFileName, BytesOf(quests));
}

// The terrain table is read once for all the maps. Each map is written before the next is read, so
// a fault in one leaves the earlier ones in place.
void MakeMaps(const FileNames& files) {
    const Legend legend = ReadLegend(files.front());
    for (const std::string& file : std::span(files).subspan(1))
        WriteMapFile(OutputName(file, ".MAP"), ReadMap(file, legend));
}

}  // namespace mkworld
