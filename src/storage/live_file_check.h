// Whether the live files hold what a game can have written, so that a damaged one stops a program before it
// reads or writes any of them. The game and WARDEN both ask here.
#pragma once

#include <optional>
#include <string_view>

#include "common/records/game_state.h"

/// False for what no game writes: a name longer than its field, a count or a sum below 0, more terrain
/// changes than there is room for, a maintenance stamp that is no date.
bool HoldsSoundValues(const TMDataRecord& game);

/// The line that names the first live file whose size or content no game can have written: a name longer
/// than its field, a character's record without a name, a team or a line count past what there is, a letter
/// whose text lies outside MSGBDY.DAT. A missing file is sound, since it is made new. A file that cannot be
/// read, and a USERIDX.DAT cut short, end the program as a failed read does. Only reads.
std::optional<std::string_view> FindDamagedLiveFile();
