// The full-screen editor of the level maps. Unlike the other editors it reads and writes its files itself.
#pragma once

#include "common/records/world.h"

void RunMapEditor(const TTerrainTable& terrain);
