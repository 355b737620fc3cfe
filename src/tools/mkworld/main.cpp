// MKWORLD: turns the readable sources of a world into the files that COMPILE and the picture tools take.
#include "common/exit_chain.h"
#include "platform/os/process.h"
#include "tools/mkworld/commands.h"

namespace {

using namespace mkworld;

// MakeTerrain, MakeSetup, MakeQuests and MakeMaps use files.front() unchecked and rely on
// LeastFiles being 1 here.
constexpr struct {
    std::string_view Name, Operands;
    std::size_t LeastFiles;
    void (*Run)(const FileNames&);
} Commands[] = {
    {"devices", "TABLE...", 1, MakeDevices},
    {"terrain", "TABLE", 1, MakeTerrain},
    {"setup", "TABLE", 1, MakeSetup},
    {"quests", "TABLE", 1, MakeQuests},
    {"maps", "TERRAIN-TABLE MAP...", 1, MakeMaps},
    {"texts", "FILE...", 0, MakeTexts},
    {"numbered-texts", "FILE...", 0, MakeNumberedTexts},
    {"menus", "FILE...", 0, MakeMenus},
    {"pictures", "FILE...", 0, MakePictures},
    {"art", "PALETTE FILE...", 1, MakeArt},
    {"copy", "FILE...", 0, MakeCopies},
};

}  // namespace

int main(int argc, char** argv) {
    const auto arguments = os::Arguments(argc, argv);
    for (const auto& command : Commands) {
        // The arguments include the command's name, so "maps" with LeastFiles 1 needs two. The
        // size test comes first because front() needs an argument.
        if (arguments.size() <= command.LeastFiles || arguments.front() != command.Name) continue;
        command.Run({arguments.begin() + 1, arguments.end()});
        return 0;
    }
    // Reached without arguments, with too few files, or with a name that does not match exactly,
    // case included.
    os::Complain("Usage:");
    for (const auto& command : Commands)
        os::Complain("  MKWORLD " + std::string(command.Name) + " " + std::string(command.Operands));
    return ExitFailure;
}
