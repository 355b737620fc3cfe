// A data set in COMPILE's memory, and the steps that fill it from the sources.
#pragma once

#include <string>
#include <vector>

#include "compiler/string_pool.h"
#include "storage/game_def.h"

namespace compiler {

constexpr std::string_view DataSetFileName = "DATASET.TXT";
/// As both coordinates of a monster's origin: the origin cell of its level.
constexpr int AtLevelOrigin = 255;

struct DataSet {
    TTerrainTable Terrain;
    TDeviceTable Devices;
    StringPool Texts;
    TWorldRecord World;
    std::vector<std::string> TextPart;  // the lines of the text sections

    // Named by DATASET.TXT.
    std::string OutputName{GameDefName};
    Slots<std::string, LevelCount> MapFiles;
    std::vector<std::string> MonsterFiles, CombatFiles, TalkFiles;

    std::vector<TMenuRecord> Menus;
    std::vector<TMonsterData> Monsters;
    std::vector<TTalkEntry> TalkEntries;
    std::vector<TTalkIndex> TalkIndex;
    std::vector<TCombatTextClass> CombatClasses;
    std::string KethCode;
};

/// Reads the tables, then runs the steps below in their order, which fixes the number of every text.
void CompileSources(DataSet& set);

void CompileDataSet(DataSet& set);
void CheckSourceLists(const DataSet& set);
void CompileMenus(DataSet& set);
void CompileEvents(DataSet& set);
void CopyNpcForts(DataSet& set);
void CompileMonsters(DataSet& set);
void CompileTalk(DataSet& set);
void CompileCombat(DataSet& set);
void CompilePuritron(DataSet& set);

/// The whole of GAME.DEF. Notes in the world record where each part comes to lie.
std::string MergeGameDef(DataSet& set);

/// Stops unless the data set has the terrain.
int RequireTerrain(const DataSet& set, std::string_view name, const Source& source);

}  // namespace compiler
