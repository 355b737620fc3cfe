#include "engine/node_lock.h"

#include <optional>

#include "common/exit_chain.h"
#include "door/caller.h"
#include "door/output.h"
#include "gamedata/game_texts.h"
#include "gamedata/prompts.h"
#include "gamedata/run_state.h"
#include "gamedata/text_display.h"
#include "platform/os/files.h"
#include "platform/os/lock.h"
#include "storage/game_lock.h"
#include "storage/text_file.h"

namespace {

constexpr std::string_view LockPrefix = "ZARINUSE.";
constexpr std::string_view RefusalFile = "ZARLOK.TXT";

struct Holder {
    std::int64_t Node;
    std::string Name;
};

std::string OwnLockFile() { return std::string(LockPrefix) + IntToStr(Caller.NodeNumber); }

void RemoveInUseFile() {
    const GameFilesLock lock;
    os::EraseFile(OwnLockFile());
}

/// Tells a file of a running process from an old one when the board gives every node the same number.
std::optional<os::Lock> SignOfLife;

bool HolderIsRunning(std::string_view file) { return !os::Lock::TryAcquire(file, os::Lock::Mode::Exclusive); }

/// Nothing for a stale file: one that cannot be read, or that an earlier run on this node has left.
std::optional<Holder> ReadHolder(std::string_view file) {
    const std::vector<std::string> lines = SplitLines(os::TryReadFile(file).value_or(""));
    const std::optional<std::int64_t> node = lines.empty() ? std::nullopt : ParseInteger(Trim(lines[0]));
    if (!node || (node == Caller.NodeNumber && !HolderIsRunning(file))) return std::nullopt;
    return Holder{*node, lines.size() > 1 ? lines[1] : ""};
}

/// Gives the other holder when there is one.
std::optional<Holder> TryTakeLock() {
    const GameFilesLock lock;
    if (const std::vector<std::string> files = os::FindFiles(LockPrefix); !files.empty()) {
        if (std::optional<Holder> holder = ReadHolder(files.front())) return holder;
        os::EraseFile(files.front());
    }
    os::ReplaceFile(OwnLockFile(), JoinLines({IntToStr(Caller.NodeNumber), UpperCase(Caller.UserName())}));
    AtExit(RemoveInUseFile);
    SignOfLife = os::Lock::Acquire(OwnLockFile(), os::Lock::Mode::Exclusive);
    return std::nullopt;
}

}  // namespace

void CheckNodeInUse() {
    if (!NodeLockRequested) return;
    const std::optional<Holder> holder = TryTakeLock();
    if (!holder) return;
    const std::string refusal =
        ProperCase(holder->Name) + " is using Z.A.R. on node #" + IntToStr(holder->Node);
    PrintLine(refusal);
    ComplainOfFault(refusal);
    if (os::FileExists(RefusalFile)) ShowTextFile(RefusalFile, false);
    NewLine();
    WaitForKeyBeforeFault("Hit any key");
    Halt(FaultExitCode);
}
