// RESET: throws the current game away, once the sysop has confirmed it.
#include <cerrno>
#include <iostream>
#include <string>

#include "common/strings.h"
#include "platform/os/files.h"
#include "platform/os/lock.h"
#include "storage/game_lock.h"
#include "storage/live_files.h"
#include "storage/reset_list.h"

namespace {

// Capitals do not matter, and the quotes shown in the question may be typed or left out. Input
// that has ended gives an empty answer, which counts as a refusal.
bool Confirmed() {
    std::cout << "RESET.EXE: Reset Zarvane Game\r\n\r\n"
                 "Executing this operation will reset the current game, erasing all\r\n"
                 "current players. \r\n\r\n"
                 "If you are sure you want to do this, then type \"YES\" ? ";
    std::string answer;
    std::getline(std::cin, answer);
    // getline takes away only the line feed, so a carriage return before it would spoil the
    // comparison.
    if (answer.ends_with('\r')) answer.pop_back();
    return UpperCase(answer) == "YES" || UpperCase(answer) == "\"YES\"";
}

/// Every running node holds a shared lock on the user file.
std::optional<os::Lock> KeepNodesOut() {
    // Without a user file there is nothing to lock, and the reset goes on with an empty result.
    if (!os::FileExists(live_file::Users)) return {};
    auto lock = os::Lock::TryAcquire(live_file::Users, os::Lock::Mode::Exclusive);
    if (lock) return lock;
    std::cout << "\r\nA node is playing, or WARDEN is open: nothing was changed.\r\n" << std::flush;
    os::FailOnFile(live_file::Users, EBUSY);
}

}  // namespace

int main() {
    if (!Confirmed()) {
        std::cout << "\r\nReset ABORTED.\r\n";
        return 0;
    }
    // Both locks are named variables so that they last until main ends and cover the deletion.
    const GameFilesLock noNodeIsStarting;
    const auto lock = KeepNodesOut();
    std::cout << "\r\nResetting the game now... " << std::flush;
    DeleteGameFiles();
    std::cout << "Reset completed.\r\n";
}
