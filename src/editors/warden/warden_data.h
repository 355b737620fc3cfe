// The files that WARDEN works on, and what it keeps of them in memory.
#pragma once

#include "common/records/setup.h"
#include "storage/live_files.h"
#include "storage/message_base.h"

struct WardenData {
    TMiscSetup SetupRecord;
    TDeviceTable DefinitionTable;
    // Their records are read and written one at a time.
    UserFile Users;
    CloneFile Clones;
    MessageBase Messages;
    // These change in memory only, until SaveImages.
    WorldImages World;

    bool FortressesEdited = false, WorldStateEdited = false;
    /// The fortress editor reports every object that it changes.
    bool DebugMode = false;
};

/// Stops the program when a file is missing or damaged.
WardenData OpenGameDataFiles();
void SaveImages(WardenData& data);
