// GAME: Zarvane in character mode.
#include <memory>

#include "common/exit_chain.h"
#include "door/start_door.h"
#include "engine/run_game.h"
#include "platform/console/grid_console.h"
#include "platform/os/process.h"
#include "programs/game/status_line.h"

// Console and status line are set up before RunGame, because the game runs inside that call and
// its waits for a key use the hook.
int main(int count, char** values) {
    const CommandLine arguments = os::Arguments(count, values);
    if (CallerIsOnStandardStreams(arguments)) console::Install(std::make_unique<console::GridConsole>());
    InstallStatusLine();
    RunGame(arguments);
    Halt();
}
