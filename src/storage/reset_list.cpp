#include "storage/reset_list.h"

#include <string_view>

#include "platform/os/files.h"
#include "storage/live_files.h"

namespace {

/// Erased in this order. Those named outright were left by earlier versions of the game.
constexpr std::string_view SharedFiles[] = {
    live_file::Registry,
    live_file::Users,
    live_file::Positions,
    "BASES380.DAT",
    "CASSTATS.DAT",
    live_file::Clones,
    live_file::Log,
    "PTRON380.DAT",
    live_file::Objects,
    "DAYSTATS.DAT",
    live_file::Teams,
    "NEWDOOR.IDX",
    "NEWDOOR.BDY",
    "ZAR.IDX",
    "ZAR.BDY",
    live_file::MessageIndex,
    live_file::MessageBodies,
    live_file::Fortresses,
    "PURITRON.DAT",
    live_file::FormerVersion,
};

}  // namespace

void DeleteGameFiles() {
    for (const std::string_view name : SharedFiles) os::EraseFile(name);
    for (int user = 1; user <= MaxUsers; ++user) live_file::EraseFilesOf(user);
    // Last, so that a won game whose erasing is cut short is still won at the next start.
    os::EraseFile(live_file::GameRecord);
}
