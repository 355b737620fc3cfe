/*
 * Runs RESET on nine dummy files and looks at which of them are left. Six belong to the running
 * game and must go, three must stay, and without a clear yes or with the game in use all nine must
 * remain.
 */
#include <cerrno>

#include "platform/os/files.h"
#include "platform/os/lock.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

using testing::ElementsAre;
using testing::EndsWith;

class Reset : public ScratchTest {
protected:
    Reset() {
        for (const char* name : {"REGISTRY.DAT", "USERS.DAT", "mdata.dat", "255.NTS", "PNEWS.1", "ONEWS.17",
                                 "GAME.DEF", "WINNERS.ZAR", "ZVER500.DAT"}) {
            PutFile(name, "x");
        }
    }
};

TEST_F(Reset, ErasesTheGameAndKeepsTheRest) {
    // Quotes around the answer and small letters are accepted.
    const Outcome outcome = RunProgram("RESET", {}, "\"yes\"\n");
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_THAT(outcome.Output, EndsWith("Resetting the game now... Reset completed.\r\n"));
    EXPECT_THAT(os::FindFiles(""), ElementsAre("GAME.DEF", "WINNERS.ZAR", "ZVER500.DAT"));
}

TEST_F(Reset, AnythingButYesErasesNothing) {
    // A trailing blank spoils the answer, and the empty string stands for input that ends without
    // one.
    for (const char* answer : {"YES \n", "y\n", ""}) {
        EXPECT_THAT(RunProgram("RESET", {}, answer).Output, EndsWith("Reset ABORTED.\r\n"));
        EXPECT_EQ(os::FindFiles("").size(), 9u);
    }
}

TEST_F(Reset, ErasesNothingWhileANodePlays) {
    // The lock has to be held while the child runs, so it is a named variable that lives to the
    // end of the test.
    const os::Lock node = os::Lock::Acquire("USERS.DAT", os::Lock::Mode::Shared);
    const Outcome outcome = RunProgram("RESET", {}, "YES\n");
    EXPECT_EQ(outcome.ExitCode, EBUSY);
    EXPECT_THAT(outcome.Output,
                EndsWith("\"YES\" ? \r\nA node is playing, or WARDEN is open: nothing was changed.\r\n"));
    EXPECT_EQ(outcome.Errors, "USERS.DAT: Device or resource busy\n");
    EXPECT_EQ(os::FindFiles("").size(), 9u);
}
