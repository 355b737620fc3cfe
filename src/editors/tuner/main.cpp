// TUNER: changes the settings inside a compiled GAME.DEF, without its sources.
#include "common/exit_chain.h"
#include "editors/shared/setup_app.h"
#include "platform/os/process.h"
#include "storage/game_def.h"

namespace {

GameDefFile OpenDefinitions() {
    // Replacing the file would get round its protection, and the sysop should hear of that before he starts.
    os::File::Open(GameDefName, os::File::Access::ReadWrite);
    GameDefFile file;
    if (!file.LocatesSetupBlock()) FatalStartupError("Error - the directory of GAME.DEF is malformed.");
    return file;
}

std::string ContentOf(const GameDefFile& file) { return file.ReadBytes("content", 0, file.File().Size()); }

struct ReadSettings {
    TMiscSetup Setup;
    std::string StoredSetup;  // the settings as they were read, to tell whether any was changed
    std::string FileContent;  // all of GAME.DEF as it was when the settings were read from it
};

ReadSettings ReadSetupBlock() {
    const GameDefFile file = OpenDefinitions();
    const TMiscSetup setup = file.ReadStoredSetup();
    return {setup, std::string(BytesOf(setup)), ContentOf(file)};
}

/// Only into the file that was read. COMPILE may have replaced it meanwhile, and its new settings are the
/// sysop's last word.
void WriteSetupBlock(const ReadSettings& settings) {
    if (BytesOf(settings.Setup) == settings.StoredSetup) return;
    const GameDefFile file = OpenDefinitions();
    if (ContentOf(file) != settings.FileContent) {
        os::Complain("GAME.DEF has changed since TUNER read it. The settings were not written.");
        Halt(ExitFailure);
    }
    file.ReplaceSetup(settings.Setup);
}

}  // namespace

int main() {
    ReadSettings settings = ReadSetupBlock();
    TSetupApp("ZAR Setup Tuner 5.01", "Changes the settings inside GAME.DEF\nwithout compiling it anew.",
              settings.Setup)
        .RunEditor();
    WriteSetupBlock(settings);
    Halt();
}
