/*
 * Opens everything the editors work on, in an order that lets nothing be edited before it has been
 * checked, and writes the images in memory back on request. Definitions come first, then the
 * checks of the live files under the game's lock, and last the loading itself. A missing or
 * damaged file ends the program during opening, except for the game record, whose absence is only
 * reported.
 */
#include "editors/warden/warden_data.h"

#include <cerrno>

#include "editors/shared/editor_app.h"
#include "platform/os/process.h"
#include "storage/game_def.h"
#include "storage/game_lock.h"
#include "storage/live_file_check.h"

namespace {

TDeviceTable LoadDeviceDefinitions(const GameDefFile& definitions) {
    if (!definitions.HasWholeDeviceTable()) FatalStartupError("Error - Fubar in dev def");
    return definitions.ReadDevices().Table;
}

// The open is only a test, and its result is dropped at once. It asks for read and write access,
// so a file that can only be read fails here and not at the first store.
void RequireWritable(std::string_view name, std::string_view message) {
    if (!os::File::TryOpen(name, os::File::Access::ReadWrite)) FatalStartupError(message);
}

/// Every file has been checked before.
LoadResult Load(WorldImages& world, Image image, std::string_view name) {
    const LoadResult result = world.Load(image);
    // No system call has failed at this point, so ENODATA is supplied as the error. Callers are
    // left with Missing as the one failure to handle.
    if (result == LoadResult::Damaged) os::FailOnFile(name, ENODATA);
    return result;
}

void LoadTable(WorldImages& world, Image image, std::string_view name, std::string_view whenMissing) {
    if (Load(world, image, name) == LoadResult::Missing) FatalStartupError(whenMissing);
}

WorldImages LoadImages() {
    WorldImages world;
    LoadTable(world, Image::Objects, live_file::Objects,
              "Error - Cannot open object file. Please run GAME.EXE to create.");

    LoadTable(world, Image::Positions, live_file::Positions,
              "Error - trouble loading USERIDX.DAT - please initialize with GAME.EXE.");
    LoadTable(world, Image::Fortresses, live_file::Fortresses,
              "Error - cannot open BASES.DAT - please initialize with GAME.EXE.");

    // Unlike the three tables above, a missing game record does not stop the loading.
    if (Load(world, Image::GameRecord, live_file::GameRecord) == LoadResult::Missing)
        os::Say("Error - cannot open MDATA.DAT - please initialize with GAME.EXE.");
    return world;
}

}  // namespace

WardenData OpenGameDataFiles() {
    const GameDefFile definitions;
    const TMiscSetup setup = definitions.ReadSetup(BlankSetup());
    const TDeviceTable devices = LoadDeviceDefinitions(definitions);
    RequireWritable(live_file::Users, "Error - Cannot open user file. Please run GAME.EXE to create.");
    // Comes before the lock is made, so that interrupted saves are still held back while the
    // damage check runs. They are finished only after it has passed.
    GameFilesLock::HoldInterruptedSaves();
    // Held until the function returns, which covers the check, the finishing of saves and the
    // loading of the images.
    const GameFilesLock lock;
    // What the game refuses to start on, WARDEN refuses to open: an edit would write the damage back.
    if (const auto damage = FindDamagedLiveFile()) FatalStartupError(*damage);
    // Then a save that a node left halfway is finished, so that the editor shows the world as it is.
    GameFilesLock::FinishInterruptedSaves();
    UserFile users = UserFile::Open();
    WorldImages world = LoadImages();
    RequireWritable(live_file::Clones, "Error - cannot open CLONES.DAT - please initialize with GAME.EXE.");
    // The values follow the order of the members of WardenData; the three flags at its end are
    // left out and start as false.
    return {setup, devices, std::move(users), OpenCloneFile(), MessageBase::Open(), std::move(world)};
}

void SaveImages(WardenData& data) {
    // The objects are written on every call, the other two only when their flag is set. An editor
    // that changes fortresses or the game record must set it, or the change stays in memory. The
    // positions are loaded but never written here.
    std::vector<Image> images{Image::Objects};
    if (data.FortressesEdited) images.push_back(Image::Fortresses);
    if (data.WorldStateEdited) images.push_back(Image::GameRecord);
    data.World.Save(images);
}
