// The editor of a data set's terrain definitions.
#pragma once

#include "common/records/world.h"
#include "editors/custom/code_names.h"

void RunTerrainEditor(TTerrainTable& table, const CodeNames& names);
