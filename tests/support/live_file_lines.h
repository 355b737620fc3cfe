// The live files that a program checks before it starts, and the line that names each when it is damaged.
#pragma once

struct LiveFileLine {
    const char* File;
    const char* Line;
};

/// In the order of the checks. A damaged mail index is named itself, not as the texts that it points to.
inline constexpr LiveFileLine LiveFileLines[] = {
    {"USERS.DAT", "Error - USERS.DAT has been corrupted!"},
    {"CLONES.DAT", "Error - CLONES.DAT has been corrupted!"},
    {"OBJECTS.DAT", "Error - OBJECTS.DAT is corrupted!"},
    {"BASES.DAT", "Error - BASES.DAT has been corrupted!"},
    {"USERIDX.DAT", "Error - USERIDX.DAT has been corrupted!"},
    {"MDATA.DAT", "Error - MDATA.dat has been corrupted."},
    {"TEAMS.DAT", "Error - Teams.Dat has been corrupted."},
    {"MSGIDX.DAT", "Error - MSGIDX.DAT is corrupted!"},
};
