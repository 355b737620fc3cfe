/*
 * Runs the READER program on documents made of a menu and tagged sections, once in a terminal for
 * the paging and otherwise with piped input. Input strings hold the whole dialogue: menu choices
 * end with Enter, and a blank answers the wait for a key. The tests cover paging, extraction to
 * files and the messages for broken or absent documents.
 */
#include "common/strings.h"
#include "platform/os/files.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"
#include "tests/support/session.h"

using testing::HasSubstr;
using testing::Not;

class Reader : public ScratchTest {
protected:
    Reader() {
        // The menu gives tags in lower case and the sections in upper case. The entry "gone" has
        // no section on purpose.
        std::string document =
            "# A comment\n\nNUMITEMS 3\nlong A long read\n../up Way out\ngone Lost\n@@LONG\n";
        for (int line = 1; line <= 80; ++line) document += "line " + IntToStr(line) + ".\n";
        PutFile("USERDOC.TXT", document + "@@../UP\nthe end\n");
    }
};

TEST_F(Reader, PagesASection) {
    const std::string prompt = "C]ontinue, S]top, N]onstop ?";
    Session reader = Session::InTerminal("READER");
    reader.ExpectOnScreen("Selection [1..4,Q=Quit] ?");
    reader.Send("4\r");
    reader.ExpectOnScreen(" 1  A long read");
    // The document has three items, so 4 and 0 are out of range and must not keep the 1 after them
    // from working.
    reader.Send("4\r0\r1\r");
    reader.ExpectOnScreen("line 24.\n" + prompt);
    reader.Send("c");
    reader.ExpectOnScreen("line 48.\n" + prompt);
    reader.Send("s");
    reader.ExpectOnScreen("line 48.\n- - - Hit Any Key - - -");
    reader.Send(" 1\rn");
    reader.ExpectOnScreen("line 80.\n- - - Hit Any Key - - -");
    reader.Send(" q\rq\r");
    EXPECT_EQ(reader.Finish(), 0);
    EXPECT_TRUE(reader.TerminalIsSane());
}

TEST_F(Reader, ExtractsOnlyIntoTheCurrentDirectory) {
    // The slash in the tag becomes an underscore, so ../up names a file here and not one in the
    // parent directory.
    EXPECT_THAT(RunProgram("READER", {}, "5\n2\n q\nq\n").Output, HasSubstr("Data extracted to: .._UP.EXT"));
    EXPECT_EQ(os::ReadFile(".._UP.EXT"), "the end\r\n");
}

TEST_F(Reader, ReportsWhatItCannotShowAndEndsWithItsInput) {
    // These inputs stop in the middle of the dialogue, so the program has to end by itself when
    // its input runs out.
    EXPECT_THAT(RunProgram("READER", {}, "2\n").Output, HasSubstr("File NEWSLETT.TXT not present."));
    EXPECT_THAT(RunProgram("READER", {}, "7\n").Output, HasSubstr("Can't open file!"));
    EXPECT_THAT(RunProgram("READER", {}, "4\n3\n").Output, HasSubstr("Error in file: USERDOC.TXT!"));
    PutFile("NEWSLETT.TXT", "NUMITEMS 0\n");
    EXPECT_THAT(RunProgram("READER", {}, "3\n").Output, HasSubstr("Error in file!"));
}

TEST_F(Reader, ASectionWhoseTagEndsTheFileIsEmpty) {
    // The tag is the last thing in the file, without even a line break. Choice 2 shows the section
    // and choice 3 extracts it.
    PutFile("NEWSLETT.TXT", "NUMITEMS 1\nlast The last\n@@LAST");
    const std::string output = RunProgram("READER", {}, "2\n1\n q\n3\n1\n q\nq\n").Output;
    EXPECT_THAT(output, Not(HasSubstr("Error in file")));
    EXPECT_THAT(output, HasSubstr("Data extracted to: LAST.EXT"));
    EXPECT_EQ(os::ReadFile("LAST.EXT"), "");
}
