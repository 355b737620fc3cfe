#include "storage/reset_list.h"

#include <string_view>

#include "common/records/user.h"
#include "common/strings.h"
#include "platform/os/files.h"

namespace {

/// Some of these only earlier versions of the game wrote.
constexpr std::string_view SharedFiles[] = {
    "REGISTRY.DAT", "USERS.DAT",    "USERIDX.DAT", "BASES380.DAT", "CASSTATS.DAT", "CLONES.DAT",
    "LOG.DAT",      "PTRON380.DAT", "OBJECTS.DAT", "DAYSTATS.DAT", "TEAMS.DAT",    "NEWDOOR.IDX",
    "NEWDOOR.BDY",  "ZAR.IDX",      "ZAR.BDY",     "MSGIDX.DAT",   "MSGBDY.DAT",   "BASES.DAT",
    "PURITRON.DAT", "ZVER400.DAT",  "MDATA.DAT"};

}  // namespace

void DeleteGameFiles() {
    for (const std::string_view name : SharedFiles) os::EraseFile(name);
    for (int user = 1; user <= MaxUsers; ++user) {
        os::EraseFile(IntToStr(user) + ".NTS");
        os::EraseFile("PNEWS." + IntToStr(user));
        os::EraseFile("ONEWS." + IntToStr(user));
    }
}
