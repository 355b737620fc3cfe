/*
 * Checks how the live files are created, loaded and saved. A WorldImages holds its images in
 * memory, and changes to them reach the disk through Save or SaveAll, while user records go
 * through a UserFile that stays open. The tests pin down sizes and access rights, the packing of
 * objects and what a failed save leaves behind.
 */
#include "storage/live_files.h"

#include <sys/stat.h>

#include <cerrno>

#include "tests/support/child.h"
#include "tests/support/scratch.h"

namespace {

TItem Object(int device) {
    TItem item;
    item.Device = device;
    return item;
}

}  // namespace

using LiveFiles = ScratchTest;

TEST_F(LiveFiles, ANewGameHasItsSizesAndAdmitsNoStrangers) {
    UserFile::CreateIfMissing();
    CreateCloneFileIfMissing();
    CreateImageIfMissing(Image::Objects);
    WorldImages world;
    EXPECT_EQ(world.Load(Image::Teams), LoadResult::Missing);
    world.SaveAll();
    // USERS.DAT has 256 records of 795 bytes. OBJECTS.DAT is not empty even without objects: it
    // keeps one leading record of 24 bytes.
    const std::pair<const char*, int> sizes[] = {
        {"USERS.DAT", 203520}, {"CLONES.DAT", 23296}, {"OBJECTS.DAT", 24}, {"BASES.DAT", 45000},
        {"USERIDX.DAT", 1020}, {"MDATA.DAT", 2498},   {"TEAMS.DAT", 460}};
    for (const auto& [name, size] : sizes) {
        struct stat status {};
        ASSERT_EQ(stat(name, &status), 0) << name;
        EXPECT_EQ(status.st_size, size) << name;
        EXPECT_EQ(status.st_mode & S_IRWXO, 0) << name;
    }
    EXPECT_TRUE(LiveFilesAreOutdated());
    WriteVersionFile();
    EXPECT_FALSE(LiveFilesAreOutdated());
}

TEST_F(LiveFiles, UserRecordsCarryTheirNumberAndKeepResetAway) {
    UserFile::CreateIfMissing();
    UserFile users = UserFile::Open();
    TUserRecord record = users.Load(255);
    EXPECT_TRUE(record.IsFree());
    EXPECT_EQ(record.UserNumber, 255);
    record.RealName = "ANN";
    // Loaded as 255 but saved as 3: byte 714 of the stored record must follow the slot.
    users.Save(3, record);
    UserFile::CreateIfMissing();
    EXPECT_EQ(os::ReadFile("USERS.DAT")[3 * 795 + 714], 3);
    EXPECT_EQ(UserFile::Open().Load(3).RealName, "ANN");
    // The open users object keeps others from an exclusive lock.
    EXPECT_FALSE(os::Lock::TryAcquire("USERS.DAT", os::Lock::Mode::Exclusive));
}

TEST_F(LiveFiles, ObjectsLoadWithoutGapsUpToTheTablesSize) {
    // The leading record is skipped and the empty one closed up, so device n lands in slot n.
    // Device 1501 finds no room, and Create answers 0.
    std::string file = std::string(BytesOf(Object(9))) + std::string(BytesOf(Object(0)));
    for (int device = 1; device <= 1501; ++device) file += BytesOf(Object(device));
    PutFile("OBJECTS.DAT", file);
    WorldImages world;
    ObjectStore& objects = world.Objects;
    ASSERT_EQ(world.Load(Image::Objects), LoadResult::Loaded);
    EXPECT_EQ(objects.Table[1500].Device, 1500);
    EXPECT_EQ(objects.Create(Object(1)), 0);

    for (const int slot : {1499, 7, 3, 1500}) objects.Remove(slot);
    EXPECT_EQ(objects.HighestSlot, 1498);
    EXPECT_EQ(objects.Create(Object(1)), 3);
    world.Save({Image::Objects});
    // 1500 objects less four plus one are 1497, and the leading record makes 1498; the gap at slot
    // 7 is not stored.
    EXPECT_EQ(os::ReadFile("OBJECTS.DAT").size(), 24 * 1498);
}

TEST_F(LiveFiles, AFullDiskLeavesTheOldImage) {
    CreateImageIfMissing(Image::Fortresses);
    const Outcome outcome = RunInChild([] {
        WorldImages world;
        world.Fortresses[1].Active = true;
        os::InjectFaults([](std::string_view) { return ENOSPC; });
        world.Save({Image::Fortresses});
    });
    EXPECT_EQ(outcome.ExitCode, ENOSPC);
    EXPECT_EQ(os::ReadFile("BASES.DAT"), std::string(45000, '\0'));
}
