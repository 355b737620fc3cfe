#include "editors/warden/warden_data.h"

#include <cerrno>

#include "editors/shared/editor_app.h"
#include "platform/os/process.h"
#include "storage/game_def.h"

namespace {

TDeviceTable LoadDeviceDefinitions(const GameDefFile& definitions) {
    if (!definitions.HasWholeDeviceTable()) FatalStartupError("Error - Fubar in dev def");
    return definitions.ReadDevices().Table;
}

void RequireWritable(std::string_view name, std::string_view message) {
    if (!os::File::TryOpen(name, os::File::Access::ReadWrite)) FatalStartupError(message);
}

/// A table that is cut short has no message of its own.
void LoadTable(WorldImages& world, Image image, std::string_view name, std::string_view whenMissing) {
    const LoadResult result = world.Load(image);
    if (result == LoadResult::Missing) FatalStartupError(whenMissing);
    if (result == LoadResult::Damaged) os::FailOnFile(name, ENODATA);
}

WorldImages LoadImages() {
    WorldImages world;
    const LoadResult objects = world.Load(Image::Objects);
    if (objects == LoadResult::Missing)
        FatalStartupError("Error - Cannot open object file. Please run GAME.EXE to create.");
    if (objects == LoadResult::Damaged) FatalStartupError("Error - OBJECTS.DAT is corrupted!");

    LoadTable(world, Image::Positions, live_file::Positions,
              "Error - trouble loading USERIDX.DAT - please initialize with GAME.EXE.");
    LoadTable(world, Image::Fortresses, live_file::Fortresses,
              "Error - cannot open BASES.DAT - please initialize with GAME.EXE.");

    const LoadResult state = world.Load(Image::GameRecord);
    if (state == LoadResult::Missing)
        os::Say("Error - cannot open MDATA.DAT - please initialize with GAME.EXE.");
    if (state == LoadResult::Damaged) FatalStartupError("Error - MDATA.dat has been corrupted.");
    return world;
}

}  // namespace

WardenData OpenGameDataFiles() {
    const GameDefFile definitions;
    const TMiscSetup setup = definitions.ReadSetup(BlankSetup());
    const TDeviceTable devices = LoadDeviceDefinitions(definitions);
    RequireWritable(live_file::Users, "Error - Cannot open user file. Please run GAME.EXE to create.");
    if (!HasWholeUserFile()) FatalStartupError("Error - USERS.DAT has been corrupted!");
    UserFile users = UserFile::Open();
    WorldImages world = LoadImages();
    RequireWritable(live_file::Clones, "Error - cannot open CLONES.DAT - please initialize with GAME.EXE.");
    if (!HasWholeCloneFile()) FatalStartupError("Error - CLONES.DAT has been corrupted!");
    return {setup, devices, std::move(users), OpenCloneFile(), MessageBase::Open(), std::move(world)};
}

void SaveImages(WardenData& data) {
    std::vector<Image> images{Image::Objects};
    if (data.FortressesEdited) images.push_back(Image::Fortresses);
    if (data.WorldStateEdited) images.push_back(Image::GameRecord);
    data.World.Save(images);
}
