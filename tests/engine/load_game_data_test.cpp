/*
 * Starts the game's data loading in a child process and judges it by its exit code, its output and
 * the files it leaves. Most tests let one start create the live files, then damage, remove or swap
 * some of them and start again. What a child changes in the tables dies with it, so only what it
 * saved reaches the next start. A start that refuses must leave the files as it found them, which
 * is checked by comparing them before and after.
 */
#include "engine/load_game_data.h"

#include <cerrno>
#include <filesystem>
#include <map>
#include <random>
#include <span>
#include <tuple>

#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "storage/message_base.h"
#include "tests/support/child.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_line.h"
#include "tests/support/live_file_lines.h"
#include "tests/support/paths.h"
#include "tests/support/scratch.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Shown by a start that got through. Its absence has to be checked too, because many refusals end
// with exit code 0.
constexpr std::string_view Completed = "Startup completed";

class StartUp : public ScratchTest {
protected:
    void SetUp() override { PutFile("GAME.DEF", gameDef_); }

    // Runs afterwards in the child, on the loaded tables, and only if the loading returns.
    // Expectations and changes to the tables therefore belong in there, and checks of the files
    // and the outcome after it.
    static Outcome Load(const std::function<void()>& afterwards = [] {}) {
        return RunInChild([&] {
            FakeClock clock;
            FakeLine caller(" ");
            caller.Echo = true;
            LoadGameData();
            afterwards();
            // Comes last, so that what afterwards prints reaches the outcome as well.
            FlushOutput();
        });
    }

    // Works from the sound data set each time, so changes of two calls do not add up. The new line
    // takes the place of as many bytes as it is long, which leaves all that follows at its old
    // offset.
    void ChangeDirectory(const std::function<void(TSectionDirectory&)>& change) {
        TSectionDirectory directory = ParseDirectory(gameDef_);
        change(directory);
        const std::string line = FormatDirectory(directory);
        PutFile("GAME.DEF", line + gameDef_.substr(line.size()));
    }

    const std::string gameDef_ = os::ReadFile(BuildPath("world/GAME.DEF"));
};

// Comparing two of these finds a file that was made, erased or changed.
std::map<std::string, std::string> AllFiles() {
    std::map<std::string, std::string> files;
    for (const std::string& name : os::FindFiles("")) files[name] = os::ReadFile(name);
    return files;
}

std::string Noise(std::size_t size) {
    // Seeded with the size, so a failing case meets the same bytes in every run.
    std::mt19937 random(size);
    std::string noise(size, 0);
    for (char& byte : noise) byte = static_cast<char>(random());
    return noise;
}

}  // namespace

TEST_F(StartUp, TheFirstCreatesTheLiveFilesAndTheNextFindsWhatWasSaved) {
    PutFile("ZVER400.DAT", "old");
    Load([] {
        FortressTable[75].Name = "KEEP";
        // The start alone does not make this file, so tests that need the full set call SaveAll
        // first.
        EXPECT_FALSE(os::FileExists("TEAMS.DAT"));
        LiveWorld.SaveAll();
    });
    EXPECT_FALSE(os::FileExists("ZVER400.DAT"));
    // The positions are the first 1,020 bytes, as an older build read them.
    PutFile("USERIDX.DAT", os::ReadFile("USERIDX.DAT") + "more");
    const Outcome second = Load([] {
        EXPECT_EQ(FortressTable[75].Name, "KEEP");
        EXPECT_EQ(DataSetInfo.Name, "Zarvane");
        EXPECT_EQ(DefinitionTable[MoneyObjectNumber].Application, application::MoneyBag);
    });
    EXPECT_THAT(second.Output, HasSubstr(Completed));
}

TEST_F(StartUp, ADamagedLiveFileGivesItsMessageAndIsLeftUntouched) {
    // Sizes just beside the right ones: 256 records of 795 bytes for USERS.DAT, give or take one
    // byte, and for CLONES.DAT one record of 91 too few or one byte too many. USERIDX.DAT is
    // refused only when short, at 1019 of its 1020 bytes, and then with an error code.
    const struct {
        std::string File;
        int Size, ExitCode;
        std::string_view Message;
    } cases[] = {
        {"OBJECTS.DAT", 49, 0, "Error - OBJECTS.DAT is corrupted!"},
        {"OBJECTS.DAT", 0, 0, "Error - OBJECTS.DAT is corrupted!"},
        {"BASES.DAT", 45001, 0, "Error - BASES.DAT has been corrupted!"},
        {"MDATA.DAT", 0, 0, "Error - MDATA.dat has been corrupted."},
        {"TEAMS.DAT", 459, 0, "Error - Teams.Dat has been corrupted."},
        {"USERIDX.DAT", 1019, ENODATA, "USERIDX.DAT"},
        {"MSGIDX.DAT", 181 + 90, 0, "Error - MSGIDX.DAT is corrupted!"},
        {"USERS.DAT", 256 * 795 - 1, 0, "Error - USERS.DAT has been corrupted!"},
        {"USERS.DAT", 256 * 795 + 1, 0, "Error - USERS.DAT has been corrupted!"},
        {"CLONES.DAT", 255 * 91, 0, "Error - CLONES.DAT has been corrupted!"},
        {"CLONES.DAT", 256 * 91 + 1, 0, "Error - CLONES.DAT has been corrupted!"},
    };
    Load();
    for (const auto& [file, size, exitCode, message] : cases) {
        PutFile(file, std::string(size, 'x'));
        const Outcome outcome = Load();
        EXPECT_EQ(outcome.ExitCode, exitCode) << file;
        EXPECT_THAT(outcome.Errors, HasSubstr(message));
        EXPECT_THAT(outcome.Output, Not(HasSubstr(Completed)));
        EXPECT_EQ(os::ReadFile(file), std::string(size, 'x')) << file;
        // Otherwise the next case would meet this damage as well as its own.
        os::EraseFile(file);
    }
}

TEST_F(StartUp, AFileOfOtherBytesStopsItBeforeAnyFileIsMadeOrWritten) {
    Load([] { LiveWorld.SaveAll(); });
    MessageBase::Open().AppendMessage({{.From = "LOBO"}, {"a letter"}});
    const std::span files = LiveFileLines;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [file, line, excess] = files[i];
        // The next one is missing: the start would make it.
        const char* missing = files[(i + 1) % files.size()].File;
        const std::string sound = os::ReadFile(file), kept = os::ReadFile(missing);
        const std::size_t size = sound.size() + excess;
        for (const std::string& damage : {std::string(size, '\xFF'), Noise(size)}) {
            PutFile(file, damage);
            os::EraseFile(missing);
            // Taken after the damage and the erasing, so that equality below means the missing
            // file was not made either.
            const auto before = AllFiles();
            const Outcome outcome = Load();
            EXPECT_EQ(outcome.ExitCode, 0) << file;
            EXPECT_THAT(outcome.Errors, HasSubstr(line));
            EXPECT_THAT(outcome.Output, Not(HasSubstr(Completed)));
            EXPECT_TRUE(AllFiles() == before) << file << " with " << missing << " missing";
        }
        PutFile(file, sound);
        // The next round damages this very file and reads its sound content first, so it must be
        // back by then.
        PutFile(missing, kept);
    }
}

TEST_F(StartUp, ADamagedFileIsFoundBeforeASaveThatANodeLeftHalfwayIsFinished) {
    Load([] { LiveWorld.SaveAll(); });
    const Outcome died = Load([] {
        FortressTable[75].Name = "NEWER";
        ObjectTable[1] = {.Device = 5, .X = 1, .Y = 1, .MapLevel = 1};
        // Dies at the first rename after its journal.
        os::InjectFaults([journalSteps = 0](std::string_view name) mutable {
            if (name == "SAVING.JNL") ++journalSteps;
            // Four steps on the journal must be over before a step on another file kills the
            // process. The journal is then complete while the live files are still the old ones,
            // and "." is passed over as it is none of them.
            if (journalSteps == 4 && name != "SAVING.JNL" && name != ".") _exit(99);
            return 0;
        });
        LiveWorld.SaveAll();
    });
    ASSERT_EQ(died.ExitCode, 99);
    ASSERT_TRUE(os::FileExists("SAVING.JNL"));
    // BASES.DAT loses 10 bytes, USERS.DAT exactly one record, so that 255 whole ones remain.
    for (const auto& [file, cut, message] :
         {std::tuple{"BASES.DAT", 10, "Error - BASES.DAT has been corrupted!"},
          {"USERS.DAT", 795, "Error - USERS.DAT has been corrupted!"}}) {
        // Put aside whole, so that the journal still finds it as it knew it.
        const std::string sound = os::ReadFile(file);
        std::filesystem::rename(file, "SOUND");
        PutFile(file, sound.substr(0, sound.size() - cut));
        const auto before = AllFiles();
        EXPECT_THAT(Load().Errors, HasSubstr(message));
        // This takes in the journal too: the waiting save was not even begun.
        EXPECT_TRUE(AllFiles() == before) << file;
        std::filesystem::rename("SOUND", file);
    }
    // With both files whole again, the start finishes the save before it loads, and so finds the
    // new name and the object.
    Load([] {
        EXPECT_EQ(FortressTable[75].Name, "NEWER");
        EXPECT_EQ(HighestObjectSlot, 1);
    });
    EXPECT_FALSE(os::FileExists("SAVING.JNL"));
}

TEST_F(StartUp, ALiveFileThatCannotBeOpenedIsNotReplaced) {
    Load();
    os::EraseFile("BASES.DAT");
    // Makes BASES.DAT a directory: it is there but cannot be opened, which must not pass for a
    // missing file that the start may create.
    PutFile("BASES.DAT/inside", "kept");
    EXPECT_EQ(Load().ExitCode, EISDIR);
    EXPECT_EQ(os::ReadFile("BASES.DAT/inside"), "kept");
}

TEST_F(StartUp, AMailIndexThatPointsPastTheTextsStopsIt) {
    Load();
    MessageBase::Open().AppendMessage({{.From = "LOBO"}, {"private"}});
    const std::string index = os::ReadFile("MSGIDX.DAT"), texts = os::ReadFile("MSGBDY.DAT");
    // Left so by a node that stopped while posting: the text is there, its record is not yet.
    PutFile("MSGBDY.DAT", texts + "half\r");
    EXPECT_THAT(Load().Output, HasSubstr(Completed));
    // Texts without any record are accepted too; only a record without its text stops the start.
    PutFile("MSGIDX.DAT", "");
    EXPECT_THAT(Load().Output, HasSubstr(Completed));
    PutFile("MSGIDX.DAT", index);
    // One byte too few is enough, since the record then reaches past the end of the texts.
    for (const std::string& fewer : {std::string(), texts.substr(1)}) {
        PutFile("MSGBDY.DAT", fewer);
        const Outcome outcome = Load();
        EXPECT_THAT(outcome.Errors, HasSubstr("Error - MSGBDY.DAT is corrupted!"));
        EXPECT_THAT(outcome.Output, Not(HasSubstr(Completed)));
        EXPECT_TRUE(os::ReadFile("MSGBDY.DAT") == fewer && os::ReadFile("MSGIDX.DAT") == index);
    }
    // With a letter in the index, a missing text file counts as damaged and is not made anew.
    os::EraseFile("MSGBDY.DAT");
    EXPECT_THAT(Load().Errors, HasSubstr("Error - MSGBDY.DAT is corrupted!"));
}

TEST_F(StartUp, LiveFilesOfAnOlderVersionAreRefused) {
    PutFile("USERS.DAT", "old");
    EXPECT_THAT(Load().Output, HasSubstr("Datafiles on disk are not up to date!"));
    // The refusal must not leave the new version's file beside the old data.
    EXPECT_FALSE(os::FileExists("ZVER500.DAT"));
}

TEST_F(StartUp, ADataSetOfAnotherVersionNeedsAPatchFile) {
    ChangeDirectory([](TSectionDirectory& directory) { directory.DataSetVersion = 5; });
    EXPECT_THAT(Load().Output, HasSubstr("was compiled for a later version\r\nof ZAR."));
    ChangeDirectory([](TSectionDirectory& directory) { directory.DataSetVersion = 3; });
    EXPECT_THAT(Load().Output, HasSubstr("was compiled for an earlier version"));
    // The patch replaces text 394, and with it the same data set of version 3 is accepted.
    PutFile("STR3TO4.PAT", "394 Aye\r\n");
    EXPECT_THAT(Load([] { Print(TextId{394}); }).Output, HasSubstr("Aye"));
}

TEST_F(StartUp, ABrokenDataSetStopsBeforeAnyLiveFileIsMade) {
    ChangeDirectory([](TSectionDirectory& directory) { --directory.DeviceTableSize; });
    EXPECT_THAT(Load().Errors, HasSubstr("Error - Fubar in dev def"));
    for (const auto& [heading, message] :
         {std::pair{section::NpcFort, "npcfort"}, {section::Misc, "dataset"}}) {
        // Turning the heading's first character into a semicolon hides the section without moving
        // a byte. The change is made on a copy, so each round breaks one section only.
        PutFile("GAME.DEF", std::string(gameDef_).replace(gameDef_.find(heading), 1, ";"));
        EXPECT_THAT(Load().Errors,
                    HasSubstr("Err: could not load " + std::string(message) + " from GAME.DEF."));
    }
    EXPECT_FALSE(os::FileExists("USERS.DAT"));
}
