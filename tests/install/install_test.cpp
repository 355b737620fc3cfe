// Installing, and laying a newer build over a game directory that is in use.
#include <cstdlib>

#include "common/strings.h"
#include "platform/os/files.h"
#include "tests/support/paths.h"
#include "tests/support/scratch.h"

namespace {

// The exit status of the whole shell command decides, so a chain joined with && fails as soon as
// one part does.
bool Succeeds(const std::string& command) { return std::system(command.c_str()) == 0; }

// Quotes keep a path with spaces, such as my door, together as one word.
std::string ShellWord(const std::string& path) { return "'" + path + "'"; }

using InstallTest = ScratchTest;

TEST_F(InstallTest, MakesAGameThatRunsWhereverItIsMovedAndKeepsItsPlayers) {
    const std::string install = "cmake --install " + ShellWord(BuildPath("")) + " --prefix ";
    // The move after installing shows that no installed program depends on the prefix it was
    // given.
    ASSERT_TRUE(Succeeds(install + "first && mv first 'my door'"));
    for (const std::string_view name : Split("GAME PLAYWIN ZARPM.so CONTROLS.so WARDEN CUSTOM TUNER COMPILE "
                                             "PICLIB ARTLIB READER QUIZMAKE RESET",
                                             ' ')) {
        EXPECT_TRUE(os::FileExists("my door/" + std::string(name))) << name;
    }
    ASSERT_TRUE(Succeeds("cd 'my door' && echo NOAUTOMAINT >>GAME.CTL && ./GAME /M </dev/null >/dev/null"));
    EXPECT_TRUE(os::FileExists("my door/MREPORT.TXT"));

    // By now the game has run and GAME.CTL was changed. Installing over it again must leave the
    // directory as it was, which diff -r confirms.
    ASSERT_TRUE(Succeeds("cp -r 'my door' before && " + install + "'my door'"));
    EXPECT_TRUE(Succeeds("diff -r before 'my door'"));
}

TEST_F(InstallTest, ANewerBuildReplacesOnlyWhatTheSysopLeftAlone) {
    const std::vector<std::string> names{"GAME.CTL", "SYSOP.DOC", "GAME.DEF", "MISC.BIN", "USERS.DAT"};
    const auto build = [&](std::string_view version, const std::string& game) {
        for (const std::string& name : names) PutFile("world/" + name, version);
        ASSERT_TRUE(Succeeds(ShellWord(SourcePath("scripts/lay-out-game")) + " world " + game));
    };
    // Results are listed in the order of names, with - for a file that is not there. GAME.DEF and
    // MISC.BIN go together: when one was edited, the other stays old too.
    const std::pair<std::string, std::string> editsAndResults[] = {
        {"USERS.DAT", "new new new new mine "}, {"GAME.CTL", "mine new new new - "},
        {"GAME.DEF", "new new mine old - "},    {"MISC.BIN", "new new old mine - "},
        {"game.ctl", "mine new new new - "},
    };
    for (const auto& [edited, expected] : editsAndResults) {
        const std::string game = "game" + IntToStr(os::FindFiles("game").size()) + "/";
        build("old", game);
        os::EraseFile(game + edited);
        PutFile(game + edited, "mine");
        // Two newer builds follow, so an edit has to outlast more than one, and untouched files
        // must move on each time.
        build("newer", game);
        build("new", game);
        std::string found;
        for (const std::string& name : names) found += os::TryReadFile(game + name).value_or("-") + " ";
        EXPECT_EQ(found, expected) << edited;
    }
}

}  // namespace
