#include "storage/reset_list.h"

#include <string_view>

#include "platform/os/files.h"
#include "storage/live_files.h"

namespace {

constexpr std::string_view SharedFiles[] = {
    live_file::Registry,   live_file::Users,        live_file::Positions,    live_file::Clones,
    live_file::Log,        live_file::Objects,      live_file::Teams,        live_file::Fortresses,
    live_file::GameRecord, live_file::MessageIndex, live_file::MessageBodies};

constexpr std::string_view FilesOfEarlierVersions[] = {
    "BASES380.DAT", "CASSTATS.DAT", "PTRON380.DAT", "DAYSTATS.DAT", "NEWDOOR.IDX",
    "NEWDOOR.BDY",  "ZAR.IDX",      "ZAR.BDY",      "PURITRON.DAT", live_file::FormerVersion};

}  // namespace

void DeleteGameFiles() {
    for (const std::string_view name : SharedFiles) os::EraseFile(name);
    for (const std::string_view name : FilesOfEarlierVersions) os::EraseFile(name);
    for (int user = 1; user <= MaxUsers; ++user) {
        os::EraseFile(live_file::Notebook(user));
        os::EraseFile(live_file::PendingNews(user));
        os::EraseFile(live_file::OldNews(user));
    }
}
