// The live files that a program checks before it starts, and the line that names each when it is damaged.
#pragma once

struct LiveFileLine {
    const char* File;
    const char* Line;
    /// Bytes more than the sound file has, for a file of other bytes to be damaged whatever they are.
    int Excess = 0;
};

/// In the order of the checks. A damaged mail index is named itself, not as the texts that it points to.
/// USERIDX.DAT is not among them: any bytes of its size are read as a table.
inline constexpr LiveFileLine LiveFileLines[] = {
    {"USERS.DAT", "Error - USERS.DAT has been corrupted!"},
    {"CLONES.DAT", "Error - CLONES.DAT has been corrupted!"},
    {"OBJECTS.DAT", "Error - OBJECTS.DAT is corrupted!", 1},  // any whole records are objects
    {"BASES.DAT", "Error - BASES.DAT has been corrupted!"},
    {"MDATA.DAT", "Error - MDATA.dat has been corrupted."},
    {"TEAMS.DAT", "Error - Teams.Dat has been corrupted."},
    {"MSGIDX.DAT", "Error - MSGIDX.DAT is corrupted!"},
};
