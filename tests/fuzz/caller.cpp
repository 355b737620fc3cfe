// Fuzzes the whole engine with what a caller types. Whatever he does, the next start must find sound files.
#include "common/exit_chain.h"
#include "platform/os/process.h"
#include "storage/live_files.h"
#include "tests/fuzz/harness/busy_world.h"

namespace {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds(200);
    for (std::string& seed : seeds) seed = RandomCall(250);
    return seeds;
}

void CheckSavedWorld() {
    WorldImages world;
    for (const Image image : AllImages) {
        if (world.Load(image) == LoadResult::Damaged) os::Abort("The call has left a damaged file.");
    }
}

void Run(std::string_view bytes) {
    AtExit(CheckSavedWorld);
    PlayCall(Input(bytes));
}

}  // namespace

const FuzzTarget Target{LayOutBusyWorld, Seeds, Run, IsLiveFile, CallerWords};
