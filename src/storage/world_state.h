// The shared world as one value, and how the changes that two processes made to it are brought together.
#pragma once

#include "common/records/fortress.h"
#include "common/records/game_state.h"
#include "common/records/user.h"
#include "storage/object_store.h"

struct WorldState {
    TPlayerPositionTable Positions;
    ObjectStore Objects;
    TFortressTable Fortresses;
    TMDataRecord GameRecord;
    TTeamTable Teams;
};

// Each gives `theirs` with the changes that lead from `base` to `mine`. Amounts add up; where both sides set
// the same thing mine holds, but a part of the Puritron stays with whoever stored it first.
TPlayerPositionTable Merged(const TPlayerPositionTable& base, const TPlayerPositionTable& mine,
                            TPlayerPositionTable theirs);
ObjectStore Merged(const ObjectStore& base, const ObjectStore& mine, ObjectStore theirs);
TFortressTable Merged(const TFortressTable& base, const TFortressTable& mine, TFortressTable theirs);
TMDataRecord Merged(const TMDataRecord& base, const TMDataRecord& mine, TMDataRecord theirs);
TTeamTable Merged(const TTeamTable& base, const TTeamTable& mine, TTeamTable theirs);

/// A character takes mine of each field that I changed (of the pack and the equipment, each slot) and keeps
/// theirs of the others, so that two processes' changes to one character both stand. In his purse, his
/// accounts, his experience and his counts both sides' changes add up.
TUserRecord Merged(const TUserRecord& base, const TUserRecord& mine, TUserRecord theirs);
