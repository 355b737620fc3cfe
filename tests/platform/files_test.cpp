/*
 * Checks the file layer: names found in any case, replacements that happen wholly or not at all,
 * and locks. A save of several files writes temporaries and then the journal SAVING.JNL, from
 * which the next process finishes the save if the first one died. Failures are made with
 * InjectFaults, whose function gets a name at each step and returns an error number, or 0 to go
 * on. Such runs take place in a child, because a file error ends the process with that number as
 * its exit code.
 */
#include "platform/os/files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>

#include "common/strings.h"
#include "platform/os/lock.h"
#include "platform/os/process.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;

using Files = ScratchTest;

namespace {

/// The files that the journals of these tests may name.
constexpr std::string_view Journalled[] = {"A.DAT", "B.DAT", "R.DAT"};

}  // namespace

TEST_F(Files, AreFoundInAnyCaseAndKeepTheirSpelling) {
    PutFile("Board/node1/door.sys", "old");
    // Backslashes count as separators, and the file that exists under another spelling is replaced
    // instead of a second one being created beside it.
    os::ReplaceFile("BOARD\\Node1\\DOOR.SYS", "new");
    EXPECT_EQ(os::ReadFile("Board/node1/door.sys"), "new");
    EXPECT_FALSE(fs::exists("Board/node1/DOOR.SYS"));
    EXPECT_FALSE(os::FileExists("board/node1/door"));
}

TEST_F(Files, AFailedReplacementLeavesOnlyTheOldFile) {
    PutFile("A.DAT", "old");
    for (int failingStep = 1; failingStep <= 4; ++failingStep) {  // write, sync, close, rename
        const Outcome outcome = RunInChild([=, step = 0]() mutable {
            // The child works on its own copy of step, so the count starts at 0 in each round.
            os::InjectFaults([&](std::string_view) { return ++step == failingStep ? ENOSPC : 0; });
            os::ReplaceFile("A.DAT", "new");
        });
        EXPECT_EQ(outcome.ExitCode, ENOSPC);
        EXPECT_EQ(outcome.Errors, "A.DAT: No space left on device\n");
        EXPECT_EQ(os::ReadFile("A.DAT"), "old");
        // The temporary that held the new content must be gone as well.
        EXPECT_THAT(os::FindFiles(""), testing::ElementsAre("A.DAT"));
    }
}

TEST_F(Files, ReplacementsAndPatchesTogetherAreAllOldOrAllNewAtEveryStep) {
    const auto putOld = [] {
        PutFile("A.DAT", "old a");
        PutFile("B.DAT", "old b");
        PutFile("R.DAT", "0123456789");
    };
    const auto replace = [] {
        os::ReplaceFiles({{"A.DAT", "new a"}, {"B.DAT", "new b"}}, {{"R.DAT", 4, "xy"}});
    };
    const auto contents = [] {
        return os::ReadFile("A.DAT") + "|" + os::ReadFile("B.DAT") + "|" + os::ReadFile("R.DAT");
    };
    const std::string old = "old a|old b|0123456789", replaced = "new a|new b|0123xy6789";
    enum Fault { Fails, Dies };
    int steps = 0;
    for (const Fault fault : {Fails, Dies}) {
        // The loop has no fixed end: once failingStep lies past the last step, the child meets no
        // fault and exits with 0.
        for (int failingStep = 1;; ++failingStep) {
            SCOPED_TRACE(IntToStr(failingStep));
            putOld();
            const Outcome outcome = RunInChild([=, step = 0]() mutable {
                os::InjectFaults([&](std::string_view) {
                    if (++step != failingStep) return 0;
                    // _exit runs no cleanup, like a sudden death, so temporaries stay behind.
                    // Returning EIO lets the process fail in its own orderly way.
                    if (fault == Dies) _exit(99);
                    return EIO;
                });
                replace();
            });
            if (outcome.ExitCode == 0) break;
            EXPECT_EQ(outcome.ExitCode, fault == Dies ? 99 : EIO);
            // What the next process to take the lock does first.
            os::FinishInterruptedReplacement(Journalled);
            EXPECT_THAT(contents(), testing::AnyOf(old, replaced));
            // A dead process's temporaries wait for the maintenance.
            if (fault == Fails) {
                EXPECT_THAT(os::FindFiles(""), testing::ElementsAre("A.DAT", "B.DAT", "R.DAT"));
            }
            // Left in place, these would be counted among the files of later rounds.
            for (const std::string& name : os::MatchFiles(".*.tmp")) os::EraseFile(name);
            steps = failingStep;
        }
    }
    // Guards against a loop that ends early and has tried hardly any step.
    EXPECT_GE(steps, 14) << "two files, the journal, the patch, the renames and the journal's end";
    EXPECT_EQ(contents(), replaced);
}

TEST_F(Files, ADamagedJournalIsNamedAndCarriedOutInNoPart) {
    PutFile("A.DAT", "old a");
    // In a journal each name follows its length, as in 5:A.DAT. Even where single parts look
    // right, as in the second and third, the whole must be refused before the first step.
    for (const char* journal : {"garbage", "R5:A.DAT9:.A.DAT.1", "W5:A.DAT1:x1:y", ""}) {
        PutFile("SAVING.JNL", journal);
        const Outcome outcome = RunInChild([] { os::FinishInterruptedReplacement(Journalled); });
        EXPECT_EQ(outcome.ExitCode, EBADMSG) << journal;
        EXPECT_EQ(outcome.Errors, "SAVING.JNL: Bad message\n");
        EXPECT_EQ(os::ReadFile("A.DAT"), "old a");
    }
}

/// A replacement of A.DAT with a patch of R.DAT, whose process died past its journal, before any step.
void LeaveAJournal() {
    PutFile("A.DAT", "old a");
    PutFile("R.DAT", "0123456789");
    const Outcome died = RunInChild([journalSteps = 0]() mutable {
        os::InjectFaults([&](std::string_view name) {
            if (name == "SAVING.JNL") ++journalSteps;
            // The journal's own four steps are write, sync, close and rename. The sync of the
            // directory, named ".", may still pass, and the process dies at the next step, when
            // the journal is in place but A.DAT and R.DAT are unchanged.
            if (journalSteps == 4 && name != "SAVING.JNL" && name != ".") _exit(99);
            return 0;
        });
        os::ReplaceFiles({{"A.DAT", "new a"}}, {{"R.DAT", 4, "xy"}});
    });
    ASSERT_EQ(died.ExitCode, 99);
    ASSERT_EQ(os::ReadFile("R.DAT"), "0123456789");
}

std::map<std::string, std::string> FilesAndLinks() {
    std::map<std::string, std::string> files;
    for (const std::string& name : os::FindFiles("")) {
        std::error_code error;
        // Links are looked at first and shown by their target, since the later checks would follow
        // them, and a dangling one cannot be read.
        files[name] = fs::is_symlink(name)            ? "-> " + fs::read_symlink(name).native()
                      : fs::is_directory(name, error) ? "/"
                                                      : os::ReadFile(name);
    }
    return files;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    // A text that is not found must fail the test: the journal would stay as it was and no longer
    // be the case that was meant. The check below is still needed, because EXPECT_NE does not
    // return.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(Files, AJournalIsCarriedOutOnlyOverTheFilesThatItWasWrittenFor) {
    const std::string absolute = fs::absolute("R.DAT").native();
    using Journal = const std::string&;
    const auto put = [](const char* name, std::string_view content) {
        return [=](Journal, Journal) { PutFile(name, content); };
    };
    const auto journalWith = [](std::string from, std::string to) {
        // The replacement has to carry the right length, as in 8:GAME.CTL, so that the journal is
        // refused for the name and not for its form.
        return [=](Journal journal, Journal) { PutFile("SAVING.JNL", Replaced(journal, from, to)); };
    };
    // Each case changes one thing after the journal was left. Writing the same bytes again is
    // refused too, so equal content is not enough for a file to count as the one the journal was
    // written for.
    const struct {
        const char* Case;
        std::function<void(Journal journal, Journal temporary)> Make;
    } refused[] = {
        {"a backup put back", put("A.DAT", "backup a")},
        {"the same content written again", put("A.DAT", "old a")},
        {"a backup of the patched file", put("R.DAT", "01234567")},
        {"a later save of the patched record", put("R.DAT", "0123ab6789")},
        {"the patched record written again as it was", put("R.DAT", "0123456789")},
        {"a patch past the end", put("R.DAT", "012")},
        {"a missing file", [](Journal, Journal) { os::EraseFile("R.DAT"); }},
        {"a lost temporary", [](Journal, Journal temporary) { os::EraseFile(temporary); }},
        {"a file that is not live", journalWith("5:R.DAT", "8:GAME.CTL")},
        {"a path of its choice", journalWith("5:R.DAT", IntToStr(absolute.size()) + ":" + absolute)},
        {"a way out of the directory", journalWith("5:A.DAT", "8:../A.DAT")},
        {"a link",
         [](Journal, Journal) {
             // The journal behind the link is intact, so it is the link itself that is refused.
             fs::rename("SAVING.JNL", "ELSEWHERE");
             fs::create_symlink("ELSEWHERE", "SAVING.JNL");
         }},
        {"a dangling link",
         [](Journal, Journal) { fs::remove("SAVING.JNL"), fs::create_symlink("NOWHERE", "SAVING.JNL"); }},
        {"a directory",
         [](Journal, Journal) { fs::remove("SAVING.JNL"), fs::create_directory("SAVING.JNL"); }},
    };
    for (const auto& [name, make] : refused) {
        SCOPED_TRACE(name);
        for (const std::string& file : os::FindFiles("")) fs::remove_all(file);
        // It exists in the directory but is not among the names in Journalled, which is what the
        // case of a file that is not live needs.
        PutFile("GAME.CTL", "0123456789");
        LeaveAJournal();
        make(os::ReadFile("SAVING.JNL"), os::FindFiles(".A.DAT.").at(0));
        const auto before = FilesAndLinks();
        const Outcome outcome = RunInChild([] { os::FinishInterruptedReplacement(Journalled); });
        EXPECT_EQ(outcome.ExitCode, EBADMSG);
        EXPECT_EQ(outcome.Errors, "SAVING.JNL: Bad message\n");
        // Refusing leaves everything in place, the journal and the temporary included.
        EXPECT_TRUE(FilesAndLinks() == before);
    }
    for (const std::string& file : os::FindFiles("")) fs::remove_all(file);
    // The counterpart: an untouched journal is carried out. The patch at offset 4 turns 0123456789
    // into 0123xy6789, and journal and temporary are gone afterwards.
    LeaveAJournal();
    const std::string journal = os::ReadFile("SAVING.JNL"), temporary = os::FindFiles(".A.DAT.").at(0);
    os::FinishInterruptedReplacement(Journalled);
    EXPECT_EQ(os::ReadFile("A.DAT") + os::ReadFile("R.DAT"), "new a0123xy6789");
    EXPECT_THAT(os::FindFiles(""), testing::ElementsAre("A.DAT", "R.DAT"));

    // A copy of it that comes back after later saves would undo them, also those that put back what it knew.
    for (const auto& [a, r] : {std::pair{"later a", "zz"}, {"old a", "45"}}) {
        os::ReplaceFiles({{"A.DAT", a}}, {{"R.DAT", 4, r}});
        PutFile("SAVING.JNL", journal);
        // The temporary comes back too, so the refusal cannot be put down to its loss.
        PutFile(temporary, "new a");
        EXPECT_EQ(RunInChild([] { os::FinishInterruptedReplacement(Journalled); }).ExitCode, EBADMSG) << a;
        EXPECT_EQ(os::ReadFile("A.DAT") + os::ReadFile("R.DAT"), a + std::string("0123") + r + "6789");
        for (const std::string& name : {std::string("SAVING.JNL"), temporary}) os::EraseFile(name);
    }
}

TEST_F(Files, AJournalWhoseStepsWereTakenIsErased) {
    LeaveAJournal();
    // Each step was taken, but the journal's end was not: by a node that died just before.
    const std::string temporary = os::FindFiles(".A.DAT.").at(0);
    // Takes the two steps by hand, the rename of the temporary and the patch. The journal must
    // then count as done and be erased, not refused for files that have changed.
    fs::rename(temporary, "A.DAT");
    PutFile("R.DAT", "0123xy6789");
    os::FinishInterruptedReplacement(Journalled);
    EXPECT_EQ(os::ReadFile("A.DAT") + os::ReadFile("R.DAT"), "new a0123xy6789");
    EXPECT_THAT(os::FindFiles(""), testing::ElementsAre("A.DAT", "R.DAT"));
}

TEST_F(Files, AfterAFileErrorAProcessStoresNothingMore) {
    // Step 10 puts the journal in place: before it nothing of the save is stored, after it all of it is,
    // by the next process. Either way the exit that follows stores nothing of what the process holds.
    for (const int failingStep : {1, 10, 11}) {
        SCOPED_TRACE(failingStep);
        PutFile("A.DAT", "old a");
        PutFile("B.DAT", "old b");
        PutFile("R.DAT", "0123456789");
        const Outcome outcome = RunInChild([failingStep, step = 0]() mutable {
            // The hook runs in the exit that the fault causes and tries each way of storing. None
            // may leave a trace, and storing must already count as stopped when it starts.
            os::SetExitHook([] {
                if (!os::StoringHasStopped()) os::Complain("storing");
                os::File::Open("R.DAT", os::File::Access::ReadWrite).Write(0, "half");
                os::AppendToFile("R.DAT", "more");
                os::ReplaceFile("C.DAT", "late");
                os::ReplaceFiles({{"A.DAT", "late a"}}, {{"R.DAT", 0, "late"}});
                os::FinishInterruptedReplacement(Journalled);
            });
            os::InjectFaults([&](std::string_view) { return ++step == failingStep ? EIO : 0; });
            os::ReplaceFiles({{"A.DAT", "new a"}, {"B.DAT", "new b"}});
        });
        EXPECT_EQ(outcome.ExitCode, EIO);
        EXPECT_THAT(outcome.Errors, testing::Not(testing::HasSubstr("storing")));
        EXPECT_EQ(os::ReadFile("R.DAT"), "0123456789");
        EXPECT_FALSE(os::FileExists("C.DAT"));
        // Only a failure at step 11 leaves a journal behind, from which the call below brings both
        // files to their new content.
        EXPECT_EQ(os::FileExists("SAVING.JNL"), failingStep > 10);
        os::FinishInterruptedReplacement(Journalled);
        EXPECT_EQ(os::ReadFile("A.DAT") + os::ReadFile("B.DAT"),
                  failingStep > 10 ? "new anew b" : "old aold b");
    }
}

TEST_F(Files, AJournalWhoseDirectoryCannotBeSyncedIsNotCarriedOut) {
    // A file system that cannot sync a directory says so with EINVAL; only that is no error.
    for (const auto& [error, exitCode, patched] :
         {std::tuple{EIO, EIO, "0123456789"}, {EINVAL, 0, "0123xy6789"}}) {
        SCOPED_TRACE(std::strerror(error));
        PutFile("A.DAT", "old a");
        PutFile("R.DAT", "0123456789");
        const Outcome outcome = RunInChild([error] {
            // The first sync of the directory is the one that makes the journal's rename durable.
            os::InjectFaults([=, count = 0](std::string_view name) mutable {
                // Later syncs of the directory succeed, so the outcome depends on the first one
                // alone.
                return name == "." && ++count == 1 ? error : 0;
            });
            os::ReplaceFiles({{"A.DAT", "new a"}}, {{"R.DAT", 4, "xy"}});
        });
        EXPECT_EQ(outcome.ExitCode, exitCode);
        EXPECT_EQ(os::ReadFile("R.DAT"), patched);
        if (exitCode != 0) {
            EXPECT_EQ(outcome.Errors, fs::current_path().native() + ": Input/output error\n");
            EXPECT_EQ(os::ReadFile("A.DAT"), "old a");
            // The rename did take place, so the journal is found and the save is finished here
            // although the first process gave up.
            os::FinishInterruptedReplacement(Journalled);
        }
        EXPECT_EQ(os::ReadFile("R.DAT"), "0123xy6789");
        EXPECT_EQ(os::ReadFile("A.DAT"), "new a");
    }
}

TEST_F(Files, APrivateFileIsCreatedOnceAndStaysPrivate) {
    EXPECT_TRUE(os::CreateFileIfMissing("A.DAT", "first", os::Privacy::Private));
    // A name that differs only in case counts as the same file, so nothing is created and the
    // content stays.
    EXPECT_FALSE(os::CreateFileIfMissing("a.dat", "second"));
    EXPECT_EQ(os::ReadFile("A.DAT"), "first");
    // The new content arrives in a new file that is renamed over the old one, so the permissions
    // have to be carried over to it.
    os::ReplaceFile("A.DAT", "third");
    EXPECT_EQ(fs::status("A.DAT").permissions() & fs::perms::others_all, fs::perms::none);
}

TEST_F(Files, SharedLocksKeepOutAnExclusiveOneWhileTheyLive) {
    using enum os::Lock::Mode;
    {
        const os::Lock shared = os::Lock::Acquire(".", Shared);
        // This lock is a temporary and is released at the end of the statement; the refusal below
        // comes from the one held in shared.
        EXPECT_TRUE(os::Lock::TryAcquire(".", Shared));
        EXPECT_FALSE(os::Lock::TryAcquire(".", Exclusive));
    }
    EXPECT_TRUE(os::Lock::TryAcquire(".", Exclusive));
}

TEST_F(Files, ALockOnBytesKeepsOutOnlyThoseBytesUntilItsOwnFileCloses) {
    PutFile("USERS.DAT", std::string(30, ' '));
    {
        const std::optional<os::Lock> second = os::Lock::TryAcquireBytes("USERS.DAT", 10, 10);
        ASSERT_TRUE(second);
        // The lock covers bytes 10 to 19. A range from 19 shares one byte with it and is refused,
        // while the one from 20 only adjoins it.
        EXPECT_FALSE(os::Lock::TryAcquireBytes("users.dat", 19, 5));
        EXPECT_TRUE(os::Lock::TryAcquireBytes("USERS.DAT", 20, 10));
        // A lock on the whole file is of another kind and does not meet the locks on bytes.
        EXPECT_TRUE(os::Lock::TryAcquire("USERS.DAT", os::Lock::Mode::Exclusive));
        // Another descriptor of the same file, opened and closed by this process, leaves it be.
        os::File::Open("USERS.DAT").Size();
        EXPECT_FALSE(os::Lock::TryAcquireBytes("USERS.DAT", 10, 1));
    }
    EXPECT_TRUE(os::Lock::TryAcquireBytes("USERS.DAT", 10, 1));
}
