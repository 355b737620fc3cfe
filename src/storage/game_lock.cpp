#include "storage/game_lock.h"

#include <optional>

#include "platform/os/lock.h"
#include "platform/os/process.h"

namespace {

std::optional<os::Lock> directoryLock;
int depth = 0;
bool savesHeldBack = false;

}  // namespace

GameFilesLock::GameFilesLock() {
    if (depth == 0) directoryLock = os::Lock::Acquire(".", os::Lock::Mode::Exclusive);
    ++depth;
    // A save that broke off halfway, as when its node died, is finished before anything else is read or
    // written.
    if (!savesHeldBack) os::FinishInterruptedReplacement();
}

GameFilesLock::~GameFilesLock() {
    if (--depth == 0) directoryLock.reset();
}

bool GameFilesLock::IsHeld() { return depth > 0; }

void GameFilesLock::HoldInterruptedSaves() { savesHeldBack = true; }

void GameFilesLock::FinishInterruptedSaves() {
    if (!IsHeld()) os::Abort("a save left halfway is finished without the game lock");
    savesHeldBack = false;
    os::FinishInterruptedReplacement();
}
