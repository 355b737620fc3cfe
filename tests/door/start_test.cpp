/*
 * Starts the door from a control file, drop files and switches, and checks what StartDoor leaves
 * in the global Caller. The files have to be in place before Visit runs, since StartDoor reads
 * them inside it, and Caller is compared there too, within the same visit. Where a test runs a
 * table of boards, each pass rewrites GAME.CTL, whose BBSTYPE line selects the drop file format.
 * Text formats are built by line number, the PCBOARD.SYS records by byte offset.
 */
#include <filesystem>

#include "common/strings.h"
#include "door/start_door.h"
#include "platform/os/files.h"
#include "tests/door/door_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

class DoorStart : public DoorTest {
protected:
    // Flattens the caller into one line, so that a table can hold the expected result as a string.
    // The numbers are port, speed, security level and minutes: "JOHN/VANDYKE remote ansi 1 115200
    // 30 999" is a caller on COM1 at 115200 with security 30 and 999 minutes.
    static std::string Summary() {
        std::string text = Caller.UserFirstName + '/' + Caller.UserLastName +
                           (Caller.LocalMode ? " local" : " remote") +
                           (Caller.AnsiEnabled ? " ansi" : " plain");
        for (const int number :
             {Caller.ComPort, Caller.BaudRate, Caller.SecurityLevel, Caller.MinutesAllowed}) {
            text += ' ' + IntToStr(number);
        }
        return text;
    }

    // Lays fields over 128 blanks at offsets counted from 0. A field replaces as many bytes as it
    // has, so the record keeps its length as long as no field reaches past the end.
    static std::string Record(const std::map<int, std::string>& fields) {
        std::string record(128, ' ');
        for (const auto& [offset, bytes] : fields) record.replace(offset, bytes.size(), bytes);
        return record;
    }
};

TEST_F(DoorStart, TheControlFileSetsTheDoorAndHandsOnTheRest) {
    // Neither commented MAXTIME may count, not even the indented one. Keywords match in either
    // case, the word after 60 is ignored, and the blank behind "Mary Ann " is trimmed while the
    // one inside it stays.
    PutFile(
        "game.ctl",
        ";MAXTIME 1\n ;MAXTIME 2\n\n  maxtime 60 minutes\nSYSOPFIRST  Mary Ann \nbbstype sysop\nSTATUS off\n"
        "LOCKBAUD 9600\nSTATFORE x\nFOSSIL\nAnsiRank /srv/Board/Rank.ans  too\n");
    Visit([](FakeLine&) {
        std::vector<std::string> handed;
        // /NX carries no number, so the node comes from /n3. /b115200 wins over LOCKBAUD 9600 of
        // the control file.
        StartDoor(
            "GAME.CTL", {"/m", "/NX", "/n3", "/b115200", "/PC:\\Bbs", "/S"}, [&](const ControlLine& line) {
                handed.insert(handed.end(), {line.Keyword, line.Argument, line.ArgumentAsWritten, line.Rest});
            });
        // Only the keyword that StartDoor doesn't know itself reaches the callback; STATFORE and
        // FOSSIL do not. The argument ends at the first blank and comes both in upper case and as
        // written, while the rest of the line keeps its two blanks.
        EXPECT_THAT(handed, ElementsAre("ANSIRANK", "/SRV/BOARD/RANK.ANS", "/srv/Board/Rank.ans",
                                        "/srv/Board/Rank.ans  too"));
        // No SYSOPLAST is given, so the last name is the default one. The 60 minutes come from
        // MAXTIME.
        EXPECT_EQ(Summary(), "MARY ANN/SYSOP local ansi 0 0 255 60");
        EXPECT_FALSE(Caller.StatusLineOn);
        EXPECT_EQ(Caller.NodeNumber, 3);
        EXPECT_EQ(Caller.LockedBaud, 115200);
        // The path gets a closing backslash here; a path written with slashes gets a slash.
        EXPECT_EQ(Caller.DropFilePath, "C:\\Bbs\\");
    });
}

TEST_F(DoorStart, EveryBoardsDropFileIsRead) {
    using namespace std::string_literals;
    const auto dorinfo = [](const char* port, const char* speed) {
        return DropLines(
            {{4, port}, {5, speed}, {7, "Ann"}, {8, "de Vos"}, {10, " 1 "}, {11, "30"}, {12, "45"}}, "\n");
    };
    const auto doorSys = [](const char* port) {
        return DropLines(
            {{1, port}, {5, "115200"}, {10, "John van Dyke"}, {15, "30"}, {19, "2400"}, {20, "GR"}});
    };
    // COM0 makes a caller local, and so does LOCAL in place of the speed. A file that is empty or
    // ends early is no error: what it lacks stays blank or 0. WWIV counts in seconds, so 5400.00
    // gives 90 minutes. In the PCB12 record 4096 - 512 = 3584 seconds are left, which is 59.7
    // minutes and must read as 60; its speed "19" means 19200, and FORCECOM 3 overrides COMPORT 2.
    const struct {
        std::string Type, File, Content, Expected;
    } cases[] = {
        {"RBBS", "dorinfo2.def", dorinfo("COM2", "38400 baud,N,8,1"),
         "ANN/DE VOS remote plain 2 38400 30 45"},
        {"QUICK\nCOLOR1", "dorinfo2.def", dorinfo("COM0", "9600 BAUD"), "ANN/DE VOS local ansi 0 9600 30 45"},
        {"RBBS", "dorinfo2.def", dorinfo("COM1", "LOCAL BAUD"), "ANN/DE VOS local plain 1 0 30 45"},
        {"RBBS", "dorinfo2.def", "", "/ remote plain 0 0 0 0"},
        {"DOORSYS", "door.sys", doorSys("COM1"), "JOHN/VANDYKE remote ansi 1 115200 30 999"},
        {"DOORSYS\nMAXTIME 60", "door.sys", doorSys("COM12:"), "JOHN/VANDYKE remote ansi 12 115200 30 60"},
        {"DOORSYS", "door.sys", doorSys("COM0:"), "JOHN/VANDYKE local ansi 0 115200 30 999"},
        {"DOORSYS", "door.sys", "COM3:\n", "/ remote plain 3 0 0 0"},
        {"WWIV", "chain.txt",
         DropLines(
             {{2, "Al Bo"}, {11, "9"}, {14, "1"}, {15, "1"}, {16, "   5400.00"}, {20, "2400"}, {21, "4"}}),
         "AL/BO remote ansi 4 2400 9 90"},
        {"PHOENIX", "INFO.BBS",
         DropLines(
             {{1, "Al\0Bo\0\0"s}, {2, "1200"}, {3, "2"}, {4, "9"}, {5, "false"}, {7, "20"}, {8, "TRUE"}}),
         "AL/BO remote ansi 2 1200 9 20"},
        {"WILDCAT", "CALLINFO.BBS",
         DropLines(
             {{1, "Al Bo"}, {4, "9"}, {5, "20"}, {6, "color"}, {28, "Remote"}, {29, "COM3"}, {31, "300"}}),
         "AL/BO remote ansi 3 300 9 20"},
        {"SPITFIRE", "SFDOORS.DAT",
         DropLines({{2, "Al Bo"}, {5, "300"}, {6, "1"}, {7, "20"}, {10, "true"}, {11, "9"}}),
         "AL/BO remote ansi 1 300 9 20"},
        {"2AM", "JUMPER.DAT",
         DropLines({{5, "Al"}, {6, "Bo"}, {8, "20"}, {9, "1"}, {10, "0"}, {15, "TRUE"}, {16, "FALSE"}}),
         "AL/BO local plain 1 0 0 20"},
        // Logged on at second 1024 with 4096 seconds allowed; it is now second 1536.
        {"PCB12\nCOMPORT 2\nFORCECOM 3", "pcboard.sys",
         Record({{10, "19"}, {14, "Al Bo\0"s}, {57, "1"}, {72, "\0\0\0\x8B\0\0\0\x8D\0\0\x40\x8B"s}}),
         "AL/BO remote ansi 3 19200 0 60"},
        {"pcb14", "pcboard.sys",
         Record({{11, "Y"}, {13, "9600"}, {25, "Al"}, {84, "Al de Bo"}, {109, "\x2C\x01"}, {125, "2"}}),
         "AL/DE BO remote ansi 2 9600 50 300"},
    };
    for (const auto& board : cases) {
        PutFile("GAME.CTL", "BBSTYPE " + board.Type);
        PutFile("Board/Node2/" + board.File, board.Content);
        Visit([&](FakeLine&) {
            // /N2 matters beyond the node number: the RBBS and QUICK cases are read from
            // dorinfo2.def, which has the node in its name.
            StartDoor("GAME.CTL", {"/N2", "/P" + scratch.Path() + "/Board/Node2"});
            EXPECT_EQ(Summary(), board.Expected) << board.Type;
        });
    }
}

// The numbers sit just beyond 16, 32 or 64 bits, where a plain conversion would wrap: 4294967296
// would turn into 0, and -2147483649 into a large positive number. Speed, security, node and
// locked speed must stop at 2147483647, and minutes must stay within 0 to 999.
TEST_F(DoorStart, ANumberTooLargeForItsFieldReadsAsTheLargestItHolds) {
    const auto doorSys = [](const char* speed, const char* security, const char* minutes) {
        return DropLines({{1, "COM1:"}, {5, speed}, {10, "Al Bo"}, {15, security}, {19, minutes}});
    };
    const struct {
        std::string Control, File, Content, Switch, Expected;
    } cases[] = {
        {"DOORSYS", "DOOR.SYS", doorSys("300", "9", "2147483648"), "/N2",
         "AL/BO remote plain 1 300 9 999 2 0"},
        {"DOORSYS", "DOOR.SYS", doorSys("300", "9", "65535"), "/N2", "AL/BO remote plain 1 300 9 999 2 0"},
        {"DOORSYS", "DOOR.SYS", doorSys("99999999999999999999", "4294967296", "-2147483649"), "/N2",
         "AL/BO remote plain 1 2147483647 2147483647 0 2 0"},
        {"DOORSYS\nMAXTIME 99999999999", "DOOR.SYS", doorSys("300", "9", "60"), "/B4294967296",
         "AL/BO remote plain 1 300 9 60 1 2147483647"},
        {"WWIV", "CHAIN.TXT",
         DropLines({{2, "Al Bo"}, {14, "0"}, {15, "1"}, {16, "99999999999.00"}, {21, "1"}}), "/N2",
         "AL/BO remote plain 1 77 77 999 2 0"},
        {"RBBS", "DORINFO3.DEF",
         DropLines({{4, "COM1"}, {5, "300 BAUD"}, {7, "Al"}, {8, "Bo"}, {10, "0"}, {12, "3000000000"}}),
         "/N3", "AL/BO remote plain 1 300 77 999 3 0"},
        {"LOCAL", "", "", "99999999999", "THE/SYSOP local ansi 0 0 255 120 2147483647 0"},
    };
    for (const auto& board : cases) {
        PutFile("GAME.CTL", "BBSTYPE " + board.Control);
        // The LOCAL case has no drop file; its switch is a bare number, which sets the node.
        if (!board.File.empty()) PutFile(board.File, board.Content);
        Visit([&](FakeLine&) {
            // The two Enters answer the name questions of the local logon in the LOCAL case.
            SysopTypes("\r\r");
            StartDoor("GAME.CTL", {board.Switch});
            EXPECT_EQ(Summary() + ' ' + IntToStr(Caller.NodeNumber) + ' ' + IntToStr(Caller.LockedBaud),
                      board.Expected)
                << board.Content;
        });
    }
}

TEST_F(DoorStart, ABoardHandsOverNoControlBytes) {
    // Only the control byte itself goes, and the harmless text behind it stays: "Iron", ESC and
    // "[2J" become IRON[2J. Tab, backspace, bell and DEL vanish too, so "The", tab and "Board"
    // join up, while 0x9B is kept. Caller names are put in upper case, but the names of the board
    // and its sysop keep their case, or their defaults where the format gives none.
    const struct {
        std::string Type, File, Content, Expected;
    } cases[] = {
        {"WWIV", "chain.txt",
         DropLines({{2, "Iron\x1B[2J \x1B]0;Wo\x7Flf\a"}, {22, "\x1B[5mThe\tBoard"}, {23, "Sy\x1B[m sop"}}),
         "IRON[2J/]0;WOLF|[5mTheBoard|Sy[m/sop"},
        {"RBBS", "dorinfo1.def", DropLines({{7, "\x1B[31mAnn"}, {8, "de\x1B\x9B Vos\x08"}}),
         "[31MANN/DE\x9B VOS|An Unnamed BBS|The/Sysop"},
    };
    for (const auto& board : cases) {
        PutFile("GAME.CTL", "BBSTYPE " + board.Type);
        PutFile(board.File, board.Content);
        Visit([&](FakeLine&) {
            StartDoor("GAME.CTL", {});
            EXPECT_EQ(Caller.UserFirstName + '/' + Caller.UserLastName + '|' + Caller.BbsName + '|' +
                          Caller.SysopFirstName + '/' + Caller.SysopLastName,
                      board.Expected)
                << board.Type;
        });
    }
}

TEST_F(DoorStart, ADropFileWithoutLineEndsIsReadOneLineFar) {
    PutFile("GAME.CTL", "BBSTYPE DOORSYS");
    // The device yields zero bytes without end and never a line end, so a reader that waited for
    // one, or for the end of the file, would not return.
    std::filesystem::create_symlink("/dev/zero", "DOOR.SYS");
    Visit([](FakeLine&) {
        StartDoor("GAME.CTL", {});
        // UserName joins first and last name with a blank, so a lone blank means that both are
        // empty.
        EXPECT_EQ(Caller.UserName(), " ");
        EXPECT_TRUE(Caller.LocalMode);
    });
}

TEST_F(DoorStart, TheLocalLogonAsksForWhatItLacks) {
    PutFile("GAME.CTL", "SYSOPFIRST Ida\nSYSOPLAST Marsh\n");
    // Enter alone accepts the sysop's name from the control file. A first answer of several words
    // gives the last name as well, so "a b c" is A BC and no second question follows.
    for (const auto& [typed, name] :
         {std::pair{"\r", "IDA MARSH"}, {"tom\rlee\r", "TOM LEE"}, {"a b c\r", "A BC"}}) {
        Visit([&](FakeLine& line) {
            SysopTypes(typed);
            StartDoor("GAME.CTL", {"4"});
            EXPECT_EQ(Caller.UserName(), name);
            EXPECT_EQ(Caller.NodeNumber, 4);
            // The logon happens at the local keyboard and screen, so nothing may go out on the
            // line.
            EXPECT_EQ(line.Output(), "");
        });
    }
    EXPECT_EQ(VisitThatStops([](FakeLine&) { StartDoor("GAME.CTL", {}); }).Output, "")
        << "no keyboard, no visit";
}

TEST_F(DoorStart, TheInformationScreenShowsWhatTheDropFileGaveAndThePathAsWritten) {
    const auto jumper = [](const char* line15, const char* line16) {
        return DropLines({{5, "Al"}, {6, "Bo"}, {10, "0"}, {15, line15}, {16, line16}}, "\n");
    };
    // Cuts the text after the given number of line ends. It must have that many: past the last one
    // find returns npos, npos + 1 is 0, and the scan would begin again at the top.
    const auto firstLines = [](const std::string& text, int count) {
        std::size_t end = 0;
        while (count-- > 0) end = text.find('\n', end) + 1;
        return text.substr(0, end);
    };
    const struct {
        std::string Content, Graphics;
    } cases[] = {
        {jumper("TRUE", "FALSE"), "2"},
        {jumper("FALSE", "FALSE"), "1"},
        {jumper("TRUE", "TRUE"), "3"},
        {jumper("TRUE", "YES"), "1"},
        {firstLines(jumper("TRUE", "FALSE"), 15), "0"},  // line 16 is missing
    };
    PutFile("GAME.CTL", "BBSTYPE 2AM");
    for (const auto& [content, graphics] : cases) {
        PutFile("Board/Node1/JUMPER.DAT", content);
        Visit([&](FakeLine&) {
            StartDoor("GAME.CTL", {"/PBoard/Node1"});
            std::vector<std::string> shown;
            for (int row = 1; row <= 25; ++row) shown.push_back(Local().Grid().RowText(row));
            // Contains compares whole rows, so a graphics number with a further digit would not
            // match.
            EXPECT_THAT(shown, testing::Contains(" Graphics: " + graphics)) << content;
            EXPECT_THAT(shown, testing::Contains("Drop Path: Board/Node1/"));
        });
    }
}
