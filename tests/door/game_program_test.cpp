// The real GAME on the bundled world, at the end of the lines that boards hand over.
#include <fcntl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

#include "common/exit_chain.h"
#include "common/strings.h"
#include "platform/os/files.h"
#include "tests/door/door_test.h"
#include "tests/support/child.h"
#include "tests/support/paths.h"
#include "tests/support/session.h"

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Gives each test its own copy of the world, a control file and a drop file, so a test may damage
// or erase them freely.
class GameProgram : public ScratchTest {
protected:
    /// The first bytes that a caller with ANSI gets.
    static constexpr std::string_view Greeting = "\x1B[0;37m\x1B[40m";

    GameProgram() {
        CopyFolder(BuildPath("world"));
        PutFile("GAME.CTL", "BBSTYPE DOORSYS\nSYSOPFIRST Ida\nSYSOPLAST Marsh\n");
        Call("COM1", 45);
    }

    // Writes the drop file, replacing an earlier one, so a test can change the port or the minutes
    // after the constructor has run. Its lines end in a bare line feed here, not in the CR LF that
    // DropLines uses by default.
    static void Call(const std::string& port, int minutes) {
        PutFile("door.sys",
                DropLines({{1, port}, {5, "115200"}, {10, "Ann Vos"}, {19, IntToStr(minutes)}, {20, "GR"}},
                          "\n"));
    }
};

// Runs nine visits: three kinds of line, each ended by a hang-up, SIGHUP and SIGTERM.
TEST_F(GameProgram, AHangUpOrASignalEndsTheVisitOnEveryKindOfLine) {
    // Holds functions and not sessions, because each ending needs a newly started game.
    const std::function<Session()> lines[] = {
        [] {
            return Session::OverSocket("GAME", {"/SERHAND5", "/CHECK"});
        },
        [] {
            return Session::OverStandardStreams("GAME", {"/SERHAND0", "/CHECK"});
        },
        [] { return Session::OverDevice("GAME", {"/CHECK"}, "COM1"); },
    };
    for (const auto& open : lines) {
        // 0 is no signal here; it stands for the caller hanging up.
        for (const int signal : {0, SIGHUP, SIGTERM}) {
            Session caller = open();
            // The greeting proves that the visit has begun. Without this wait the node lock might
            // not exist yet when it is looked for.
            ASSERT_TRUE(caller.Expect(Greeting));
            EXPECT_TRUE(os::FileExists("ZARINUSE.1"));
            signal ? caller.Signal(signal) : caller.HangUp();
            EXPECT_EQ(caller.Finish(), 0);
            EXPECT_THAT(caller.Received(), StartsWith(Greeting));
            EXPECT_THAT(caller.Received(), Not(HasSubstr("Carrier Dropped")));
            EXPECT_FALSE(os::FileExists("ZARINUSE.1")) << "the exit chain removes the node lock";
        }
    }
}

TEST_F(GameProgram, ThePortRunsAtTheRateOfTheDropFile) {
    Session caller = Session::OverDevice("GAME", {}, "COM1");
    ASSERT_TRUE(caller.Expect(Greeting));
    // Opens the port a second time while the game still holds it, to read the settings that the
    // game made. O_NOCTTY keeps the port from becoming the controlling terminal of the test.
    const int port = open("COM1", O_RDWR | O_NOCTTY);
    termios settings{};
    ASSERT_EQ(tcgetattr(port, &settings), 0);
    close(port);
    EXPECT_EQ(cfgetospeed(&settings), speed_t{B115200});
}

TEST_F(GameProgram, ATerminalOnTheStandardStreamsIsRawForTheVisitOnly) {
    // With no minutes left the visit ends by itself, so the test needs no keys.
    Call("COM0:", 0);
    Session caller = Session::InTerminal("GAME", {"/SERHAND0"});
    EXPECT_EQ(caller.Finish(), 0);
    EXPECT_THAT(caller.Received(), StartsWith(Greeting));
    EXPECT_THAT(caller.Received(), HasSubstr("(*** Time limit exceeded ***)\r\n\r\n"));
    EXPECT_TRUE(caller.TerminalIsSane());
}

// The order of the cases matters: the first two need the control file of the constructor, and the
// later ones spoil it and then erase it.
TEST_F(GameProgram, FaultsOfTheSetUpGoToStandardErrorAndNotToTheCaller) {
    const auto expectFault = [](const std::vector<std::string>& arguments, const std::string& message) {
        const Outcome outcome = RunProgram("GAME", arguments);
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_EQ(outcome.Errors, message + '\n');
        // Reads the first argument, so a case must pass at least one.
        EXPECT_EQ(outcome.Output.empty(), arguments[0] != "/L") << "only a local run shows its screens";
    };
    expectFault({"/SERHAND99"}, "COM PORT INITIALIZATION FAILED");
    expectFault({"/SERHAND0", "/Pelsewhere"}, "ERROR: Cannot load DOOR.SYS");
    PutFile("GAME.CTL", "BBSTYPE  other\x1B\n");
    // The escape byte of the bad line comes back as a question mark, so it cannot act on the
    // terminal that shows the message.
    expectFault({"/SERHAND0"}, "ERROR: Invalid parameter in control file GAME.CTL: BBSTYPE  other?");
    os::EraseFile("GAME.CTL");
    expectFault({"/L"}, "ERROR: Configuration file, GAME.CTL, is missing!");
}

TEST_F(GameProgram, WithoutATerminalARemoteVisitWritesNoScreensAndALocalOneDoes) {
    const Outcome visit = RunInChild([] {
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        // The caller types his name and hangs up; what he is sent waits in the socket.
        ASSERT_EQ(write(ends[0], "Ann\r", 4), 4);
        // Closes just the sending half. The game meets the end of its input but can still write to
        // the caller.
        shutdown(ends[0], SHUT_WR);
        // The socket must sit at the descriptor number that the /SERHAND5 argument names.
        dup2(ends[1], Session::SocketDescriptor);
        BecomeProgram("GAME", {"/SERHAND5"});
    });
    EXPECT_EQ(visit.ExitCode, 0);
    // The screens went into the socket, so nothing may turn up on the standard output.
    EXPECT_EQ(visit.Output, "");
    EXPECT_EQ(visit.Errors, "");

    // Port 0 in the drop file: the sysop plays at the node, and a log of the run shows what he saw.
    Call("COM0:", 45);
    const Outcome local = RunProgram("GAME", {});
    EXPECT_EQ(local.ExitCode, 0);
    EXPECT_THAT(local.Output, HasSubstr("Welcome to Zarvane."));
}

// A failed maintenance run reports ExitFailure, whereas a visit that cannot be set up ends with 0.
// The sound run comes first, to show that the failure is due to the damaged BASES.DAT.
TEST_F(GameProgram, AMaintenanceRunThatStopsOnAFaultFails) {
    PutFile("GAME.CTL", "NOAUTOMAINT\n");
    const Outcome maintained = RunProgram("GAME", {"/M"});
    EXPECT_EQ(maintained.ExitCode, 0);
    EXPECT_THAT(maintained.Output, HasSubstr("A new day breaks over Zarvane.\n"));
    PutFile("BASES.DAT", std::string(45001, 'x'));
    const Outcome damaged = RunProgram("GAME", {"/M"});
    EXPECT_EQ(damaged.ExitCode, ExitFailure);
    EXPECT_THAT(damaged.Errors, HasSubstr("Error - BASES.DAT has been corrupted!"));
    os::EraseFile("GAME.CTL");
    EXPECT_EQ(RunProgram("GAME", {"/M"}).ExitCode, ExitFailure);
}

TEST_F(GameProgram, TheHelpScreenHasTwoPages) {
    Session sysop = Session::InTerminal("GAME", {"/?"});
    // One line from each page. A page has to be on the screen before the key is sent, or the key
    // could arrive too early to turn it.
    for (const char* line : {"/L      - Local mode, prompt for username", "/REMOTEDIAGS - Allow"}) {
        ASSERT_TRUE(sysop.ExpectOnScreen(line));
        sysop.Send(" ");
    }
    EXPECT_EQ(sysop.Finish(), 0);
    EXPECT_TRUE(sysop.TerminalIsSane());
}

TEST_F(GameProgram, TheSysopLogsOnSeesTheStatusLineAndChats) {
    Session sysop = Session::InTerminal("GAME", {"/L", "/N2"});
    ASSERT_TRUE(sysop.ExpectOnScreen("(or leave blank for Ida Marsh):"));
    // An empty name picks the sysop from GAME.CTL, which the status line then shows in capitals.
    sysop.Send("\r");
    ASSERT_TRUE(sysop.ExpectOnScreen(PadRight("IDA MARSH", 31) + PadRight("Zarvane - Node 2", 38) + "119:"));
    // Escape followed by c is how a terminal sends Alt-C, which opens the chat. The literal is
    // split because the c and the a are hex digits and would be taken into \x1B.
    sysop.Send(
        "\x1B"
        "canybody there");
    ASSERT_TRUE(sysop.ExpectOnScreen("anybody there"));
    ASSERT_TRUE(sysop.ExpectOnScreen(Repeat('\xC4', 79)));
    // The signal arrives in the middle of the chat, and the terminal must be restored from there
    // too.
    sysop.Signal(SIGTERM);
    EXPECT_EQ(sysop.Finish(), 0);
    EXPECT_TRUE(sysop.TerminalIsSane());
}
