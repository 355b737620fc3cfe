#include "storage/game_lock.h"

#include <optional>

#include "platform/os/lock.h"
#include "platform/os/process.h"
#include "storage/live_files.h"

namespace {

/// What a save of several files writes, and so all that a journal may name.
constexpr std::string_view JournalledFiles[] = {
    live_file::Users,      live_file::Clones,     live_file::Positions, live_file::Objects,
    live_file::Fortresses, live_file::GameRecord, live_file::Teams};

std::optional<os::Lock> directoryLock;
int depth = 0;
bool savesHeldBack = false;

}  // namespace

GameFilesLock::GameFilesLock() {
    if (depth == 0) directoryLock = os::Lock::Acquire(".", os::Lock::Mode::Exclusive);
    ++depth;
    // A save that broke off halfway, as when its node died, is finished before anything else is read or
    // written.
    if (!savesHeldBack) os::FinishInterruptedReplacement(JournalledFiles);
}

GameFilesLock::~GameFilesLock() {
    if (--depth == 0) directoryLock.reset();
}

bool GameFilesLock::IsHeld() { return depth > 0; }

void GameFilesLock::HoldInterruptedSaves() { savesHeldBack = true; }

void GameFilesLock::FinishInterruptedSaves() {
    if (!IsHeld()) os::Abort("a save left halfway is finished without the game lock");
    savesHeldBack = false;
    os::FinishInterruptedReplacement(JournalledFiles);
}
