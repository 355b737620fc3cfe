// The full-screen editor of the level maps. Unlike the other editors it reads and writes its files itself.
#pragma once

#include <string>
#include <vector>

#include "common/records/world.h"

using MapFileNames = Slots<std::string, LevelCount>;

/// From the lines of DATASET.TXT; empty for a level without a file.
MapFileNames LoadMapNames(const std::vector<std::string>& dataSet);

void RunMapEditor(const TTerrainTable& terrain);
