// TUNER: changes the settings inside a compiled GAME.DEF, without its sources.
#include "common/exit_chain.h"
#include "editors/shared/setup_app.h"
#include "storage/game_def.h"

namespace {

/// For writing from the start, so that the sysop learns of a protected file before he has done his work.
GameDefFile OpenDefinitions() {
    GameDefFile file(GameDefName, os::File::Access::ReadWrite);
    if (!file.LocatesSetupBlock()) FatalStartupError("Error - the directory of GAME.DEF is malformed.");
    return file;
}

TMiscSetup ReadSetupBlock() {
    return OpenDefinitions().ReadSetup(RecordFrom<TMiscSetup>(std::string(sizeof(TMiscSetup), '\0')));
}

void WriteSetupBlock(const TMiscSetup& setup) { OpenDefinitions().WriteSetup(setup); }

}  // namespace

int main() {
    TMiscSetup setup = ReadSetupBlock();
    TSetupApp("ZAR Setup Tuner 5.01", "Changes the settings inside GAME.DEF\nwithout compiling it anew.",
              setup)
        .RunEditor();
    WriteSetupBlock(setup);
    Halt();
}
