// A handful of devices, and a GAME.DEF that holds no more than the editors read.
#pragma once

#include "storage/data_tables.h"
#include "storage/game_def.h"
#include "tests/support/scratch.h"

namespace device {
constexpr int SmallMedkit = 1, LargeMedkit = 2, Knife = 3;
}

// Both medkits bear the same name, so tests tell them apart by their uses, 3 and 10. Slots not set
// here are nil.
inline TDeviceTable SmallDeviceTable() {
    TDeviceTable devices;
    std::ranges::fill(devices, NilDevice());
    devices[1] = {
        .Num = 1, .Application = application::Medical, .MaxUse = 3, .UsesLeft = 3, .Name = "MEDKIT"};
    devices[2] = {
        .Num = 2, .Application = application::Medical, .MaxUse = 10, .UsesLeft = 10, .Name = "MEDKIT"};
    devices[3] = {
        .Num = 3, .Var1 = 3008, .Application = application::CloseWeapon, .Name = "Knife", .Cost = 200};
    return devices;
}

// The directory fills the first 80 bytes and the device table follows it.
constexpr int SmallSetupOffset = 80 + sizeof(TDeviceTable);

// A setupSize below the full size shortens the block and the directory's entry for it alike; it
// must not exceed the full size.
inline void PutSmallGameDef(int setupSize = sizeof(TMiscSetup)) {
    std::string file = FormatDirectory({.DeviceOffset = 80,
                                        .SetupOffset = SmallSetupOffset,
                                        .SetupSize = setupSize,
                                        .DeviceTableSize = sizeof(TDeviceTable)});
    file.append(BytesOf(SmallDeviceTable())).append(BytesOf(TMiscSetup{}).substr(0, setupSize));
    // The asterisks stand right behind the block, so a write past its end shows up when files are
    // compared.
    PutFile("GAME.DEF", file + std::string(2000, '*'));
}
