#include "platform/os/files.h"

#include <cerrno>
#include <filesystem>

#include "platform/os/lock.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

namespace fs = std::filesystem;

using Files = ScratchTest;

TEST_F(Files, AreFoundInAnyCaseAndKeepTheirSpelling) {
    PutFile("Board/node1/door.sys", "old");
    os::ReplaceFile("BOARD\\Node1\\DOOR.SYS", "new");
    EXPECT_EQ(os::ReadFile("Board/node1/door.sys"), "new");
    EXPECT_FALSE(fs::exists("Board/node1/DOOR.SYS"));
    EXPECT_FALSE(os::FileExists("board/node1/door"));
}

TEST_F(Files, AFailedReplacementLeavesOnlyTheOldFile) {
    PutFile("A.DAT", "old");
    for (int failingStep = 1; failingStep <= 3; ++failingStep) {
        const Outcome outcome = RunInChild([=, step = 0]() mutable {
            os::InjectFaults([&](std::string_view) { return ++step == failingStep ? ENOSPC : 0; });
            os::ReplaceFile("A.DAT", "new");
        });
        EXPECT_EQ(outcome.ExitCode, ENOSPC);
        EXPECT_EQ(outcome.Errors, "A.DAT: No space left on device\n");
        EXPECT_EQ(os::ReadFile("A.DAT"), "old");
        EXPECT_THAT(os::FindFiles(""), testing::ElementsAre("A.DAT"));
    }
}

TEST_F(Files, APrivateFileIsCreatedOnceAndStaysPrivate) {
    EXPECT_TRUE(os::CreateFileIfMissing("A.DAT", "first", os::Privacy::Private));
    EXPECT_FALSE(os::CreateFileIfMissing("a.dat", "second"));
    EXPECT_EQ(os::ReadFile("A.DAT"), "first");
    os::ReplaceFile("A.DAT", "third");
    EXPECT_EQ(fs::status("A.DAT").permissions() & fs::perms::others_all, fs::perms::none);
}

TEST_F(Files, SharedLocksKeepOutAnExclusiveOneWhileTheyLive) {
    using enum os::Lock::Mode;
    {
        const os::Lock shared = os::Lock::Acquire(".", Shared);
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
        EXPECT_FALSE(os::Lock::TryAcquireBytes("users.dat", 19, 5));
        EXPECT_TRUE(os::Lock::TryAcquireBytes("USERS.DAT", 20, 10));
        EXPECT_TRUE(os::Lock::TryAcquire("USERS.DAT", os::Lock::Mode::Exclusive));
        // Another descriptor of the same file, opened and closed by this process, leaves it be.
        os::File::Open("USERS.DAT").Size();
        EXPECT_FALSE(os::Lock::TryAcquireBytes("USERS.DAT", 10, 1));
    }
    EXPECT_TRUE(os::Lock::TryAcquireBytes("USERS.DAT", 10, 1));
}
