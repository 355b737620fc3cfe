// GAME: Zarvane in character mode.
#include <memory>

#include "common/exit_chain.h"
#include "door/input.h"
#include "door/output.h"
#include "door/start_door.h"
#include "platform/console/grid_console.h"
#include "platform/os/process.h"
#include "programs/game/status_line.h"

int main(int count, char** values) {
    const CommandLine arguments = os::Arguments(count, values);
    if (CallerIsOnStandardStreams(arguments)) console::Install(std::make_unique<console::GridConsole>());
    InstallStatusLine();
    // PENDING(road): RunGame(arguments); in place of the next three lines
    StartDoor("GAME.CTL", arguments);
    WriteLine("Zarvane");
    for (;;) ReadLine80();
    Halt();
}
