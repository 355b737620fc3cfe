// What a sound game record holds, so that an MDATA.DAT overwritten with other bytes is refused before use.
#pragma once

#include "common/records/game_state.h"

/// False for what no game writes: a flag other than 0 or 1, a name longer than its field, a count or a sum
/// below 0, more terrain changes than there is room for, a maintenance stamp that is no date.
bool HoldsSoundValues(const TMDataRecord& game);
