// TUNER: changes the settings inside a compiled GAME.DEF, without its sources.
#include "common/exit_chain.h"
#include "editors/shared/setup_app.h"
#include "storage/game_def.h"

namespace {

GameDefFile OpenDefinitions() {
    // Replacing the file would get round its protection, and the sysop should hear of that before he starts.
    os::File::Open(GameDefName, os::File::Access::ReadWrite);
    GameDefFile file;
    if (!file.LocatesSetupBlock()) FatalStartupError("Error - the directory of GAME.DEF is malformed.");
    return file;
}

TMiscSetup ReadSetupBlock() { return OpenDefinitions().ReadStoredSetup(); }

/// Into the file as it is by now: COMPILE may have run meanwhile.
void WriteSetupBlock(const TMiscSetup& setup) { OpenDefinitions().ReplaceSetup(setup); }

}  // namespace

int main() {
    TMiscSetup setup = ReadSetupBlock();
    TSetupApp("ZAR Setup Tuner 5.01", "Changes the settings inside GAME.DEF\nwithout compiling it anew.",
              setup)
        .RunEditor();
    WriteSetupBlock(setup);
    Halt();
}
