/*
 * Runs the ARTLIB program as a child process in a scratch directory and checks its output, its
 * exit code and the bytes it leaves in ANSI.DEF. The fixture's helpers put a picture on disk and
 * hand it to the tool, while reading back goes through AnsiLibrary, so tool and game code are held
 * to one file format. Each test builds up its own library, and the later steps of a test rely on
 * what the earlier ones stored.
 */
#include "common/strings.h"
#include "platform/os/files.h"
#include "storage/ansi_library.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

using testing::EndsWith;
using testing::HasSubstr;

class ArtLib : public ScratchTest {
protected:
    // The exit code is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The output is attached to the failure message.
    static std::string Run(const std::vector<std::string>& arguments, int exitCode = 0) {
        const Outcome outcome = RunProgram("ARTLIB", arguments);
        EXPECT_EQ(outcome.ExitCode, exitCode) << outcome.Output;
        return outcome.Output;
    }

    static std::string Add(const std::string& file, std::string_view picture) {
        PutFile(file, picture);
        return Run({"add", file});
    }

    /// As the game reads it.
    static std::optional<std::string> Stored(std::string_view name) {
        // A name that is not in the library gives nullopt, which is how the tests recognise a
        // deleted picture.
        const auto library = AnsiLibrary::Open();
        const auto entry = library->Find(name);
        return entry ? library->Read(*entry) : std::nullopt;
    }
};

TEST_F(ArtLib, WithoutACommandItExplainsItselfAndLeavesAnEmptyLibrary) {
    EXPECT_THAT(Run({}), HasSubstr("Syntax: ARTLIB COMMAND [FILENAME]"));
    EXPECT_EQ(os::ReadFile("ANSI.DEF"), std::string(19475, '\0'));
    EXPECT_THAT(Run({"LIST"}), EndsWith("       0                0       0\n\n"));
}

TEST_F(ArtLib, PicturesAreListedInOrderAndComeBackUnchanged) {
    // The explicit length keeps the bytes after the embedded zero, which would otherwise end the
    // literal.
    const std::string zed("\x1B[1m\0\xFF\x1A\r\n", 9);
    EXPECT_THAT(Add("Art/zed.ans", zed), EndsWith("Adding ZED\n"));
    Add("alpha.ans", Repeat('x', 91));
    EXPECT_EQ(os::ReadFile("ANSI.DEF").substr(0, 25),
              std::string("\6HEADER\0\0\0\0\0\0\2\0\0\0\0\0\5ALPHA", 25));
    const std::string list = Run({"list"});
    // The directory is sorted by name, but the data stays in order of arrival. ZED came first and
    // its 9 bytes take 10, so ALPHA starts at 19475 + 10 = 19485. Together 12 stored bytes stand
    // for 100, hence 12.00%.
    EXPECT_THAT(list, HasSubstr("\nALPHA       19485       2      91   15743\nZED "));
    EXPECT_THAT(list, EndsWith("       2               12     100\n\nCompression ratio: 12.00%\n"));
    EXPECT_THAT(Run({"show", "zed"}), EndsWith(zed));
    EXPECT_THAT(Run({"extract", "zed"}), EndsWith("Extracted to ZED.OUT\n"));
    EXPECT_EQ(os::ReadFile("ZED.OUT"), zed);

    EXPECT_THAT(Run({"del", "zed.ans"}), EndsWith("ZED deleted.\n"));
    EXPECT_EQ(Stored("ZED"), std::nullopt);
    EXPECT_EQ(Stored("ALPHA"), Repeat('x', 91));
    // Deleting closes the gap: the directory's 19475 bytes plus the 2 that ALPHA needs.
    EXPECT_EQ(os::ReadFile("ANSI.DEF").size(), 19477u);
}

TEST_F(ArtLib, ALongNameIsReplacedAndALongFileIsCutWithAWord) {
    Add("longpicture.ans", "old");
    const std::string before = os::ReadFile("ANSI.DEF");
    std::string picture;
    for (int i = 0; i < 70000; ++i) picture += static_cast<char>(i);
    const std::string said = Add("longpicture.ans", picture);
    EXPECT_THAT(said, HasSubstr("Replacing LONGPICT\n"));
    EXPECT_THAT(said, HasSubstr("first 64000 bytes"));
    EXPECT_EQ(Stored("LONGPICT"), picture.substr(0, 64000));
    EXPECT_EQ(AnsiLibraryImage(os::ReadFile("ANSI.DEF")).Entries().size(), 1u);
    EXPECT_EQ(os::ReadFile("ANSI.BAK"), before);
}

TEST_F(ArtLib, EveryCommandFindsALongNameByItsFirstEightLetters) {
    Add("art/longpicture.ans", "old");
    EXPECT_THAT(Run({"show", "longpicture"}), EndsWith("old"));
    EXPECT_THAT(Run({"extract", "longpicture"}), EndsWith("Extracted to LONGPICTURE.OUT\n"));
    EXPECT_EQ(os::ReadFile("LONGPICTURE.OUT"), "old");
    EXPECT_THAT(Run({"del", "longpicture.ans"}), EndsWith("LONGPICT deleted.\n"));
    EXPECT_EQ(Stored("LONGPICT"), std::nullopt);
}

TEST_F(ArtLib, WhatCannotBeDoneEndsWithOneAndChangesNothing) {
    // The entries P1 and P2 exist already, so the first two refusals come from the source file and
    // not from the full directory. Only MORE needs a new index.
    AnsiLibraryImage full(std::string(AnsiDirectorySize, '\0'));
    for (int i = 0; i < MaxPictures; ++i) full.Add("P" + IntToStr(i), "picture");
    PutFile("ANSI.DEF", full.Bytes());
    PutFile("P1.ANS", "");
    PutFile("MORE.ANS", "x");
    EXPECT_THAT(Run({"ADD", "p2.ans"}, 1), EndsWith("File P2.ANS not found.\n"));
    EXPECT_THAT(Run({"ADD", "P1.ANS"}, 1), EndsWith("is empty.\n"));
    EXPECT_THAT(Run({"ADD", "MORE.ANS"}, 1), EndsWith("File is too full! No available index.\n"));
    for (const char* command : {"DEL", "SHOW", "EXTRACT"})
        EXPECT_THAT(Run({command, "nonexistent"}, 1), EndsWith("Picture NONEXIST not found.\n"));
    Run({"POLISH", "NONE"}, 1);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole library.
    EXPECT_TRUE(os::ReadFile("ANSI.DEF") == full.Bytes());

    // A file shorter than the directory must be refused and left as it is, not replaced by a new
    // library.
    PutFile("ANSI.DEF", "short");
    Run({"ADD", "MORE.ANS"}, 1);
    EXPECT_EQ(os::ReadFile("ANSI.DEF"), "short");
}
