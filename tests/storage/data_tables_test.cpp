/*
 * Checks the device table's file and the search by name. One test writes a table, reads it back
 * under both rules for missing devices and then takes a longer file of zeros; the other looks
 * names up in a table filled by hand.
 */
#include "storage/data_tables.h"

#include "platform/os/files.h"
#include "tests/support/scratch.h"

using DataTables = ScratchTest;

TEST_F(DataTables, TheDeviceFileEndsAfterTheLastUsedDefinition) {
    TDeviceTable devices;
    std::ranges::fill(devices, NilDevice());
    devices[0].Cost = 7;
    devices[3].Stores.Set(39);
    devices[5].Name = "nil";
    WriteDeviceFile("DEVICES.BIN", devices);
    // Records 0 to 3 are stored, 4 * 71 = 284 bytes: the name alone does not make device 5 count
    // as used.
    EXPECT_EQ(os::ReadFile("DEVICES.BIN").size(), 4 * 71u);

    ASSERT_EQ(ReadDeviceFile("DEVICES.BIN", devices, MissingDevices::AreDeviceZero), TableStatus::Ok);
    EXPECT_EQ(devices[3].Num, 3);
    // A device behind the file's end takes device 0's Cost of 7, or 0 when missing ones are nil.
    EXPECT_EQ(devices[1024].Cost, 7);
    ASSERT_EQ(ReadDeviceFile("DEVICES.BIN", devices, MissingDevices::AreNil), TableStatus::Ok);
    EXPECT_EQ(devices[1024].Cost, 0);

    PutFile("DEVICES.BIN", std::string(1100 * 71, 0));
    EXPECT_EQ(ReadDeviceFile("DEVICES.BIN", devices, MissingDevices::AreNil), TableStatus::Ok);
}

TEST_F(DataTables, ASuffixTellsDevicesOfOneNameApart) {
    TDeviceTable devices;
    devices[1] = {.Var2 = 10, .Application = application::Ammunition, .Name = "Slugs"};
    devices[2] = {.Var2 = 50, .Application = application::Ammunition, .Name = "Slugs"};
    devices[3] = {.Application = application::Trap, .Name = "Mine"};
    devices[4] = {.Var2 = 1, .Application = application::Trap, .Name = "Mine"};
    devices[5] = {.Application = application::Armour, .MaxUse = 9, .Name = "A/V SUIT"};
    // A slash may belong to the name itself, as in A/V SUIT.
    const std::pair<const char*, int> cases[] = {{" slugs ", 1},  {"SLUGS/50", 2}, {"slugs/7", 0},
                                                 {"mine/arm", 4}, {"a/v suit", 5}, {"a/v suit/9", 5}};
    for (const auto& [name, number] : cases) EXPECT_EQ(FindDeviceByName(devices, name), number) << name;
}
