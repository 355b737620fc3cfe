#include "storage/game_lock.h"

#include <optional>

#include "platform/os/lock.h"

namespace {

std::optional<os::Lock> directoryLock;
int depth = 0;

}  // namespace

GameFilesLock::GameFilesLock() {
    if (depth == 0) directoryLock = os::Lock::Acquire(".", os::Lock::Mode::Exclusive);
    ++depth;
    // A save that broke off halfway, as when its node died, is finished before anything else is read or
    // written; also within the process whose save broke off, before its exit chain stores anything.
    os::FinishInterruptedReplacement();
}

GameFilesLock::~GameFilesLock() {
    if (--depth == 0) directoryLock.reset();
}

bool GameFilesLock::IsHeld() { return depth > 0; }
