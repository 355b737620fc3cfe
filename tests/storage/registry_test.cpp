/*
 * Checks the registry, a text file of sections and keys behind a cache in memory. Setting a value
 * changes the cache, and a flush merges the changes into the file, while the two deletions write
 * the file themselves. The tests follow names, order and line ends through both ways, and cover
 * several processes and a full disk.
 */
#include "storage/registry.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "common/strings.h"
#include "platform/os/files.h"
#include "storage/game_lock.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

using testing::ElementsAre;
using testing::Optional;

class Registry : public ScratchTest {
protected:
    // The cache belongs to the process and not to the directory, so it is emptied before and after
    // each test; values would otherwise pass from one test to the next.
    Registry() { InitRegistryCache(); }
    ~Registry() override { InitRegistryCache(); }

    static std::string Content() { return os::ReadFile("REGISTRY.DAT"); }
};

TEST_F(Registry, AFlushKeepsTheOrderOfTheFileAndMatchesKeysWhole) {
    PutFile("registry.dat", "stray\n[Quest]\nCOUNTER 9\n count 1\nGONE x\n[USER1]\nMACRO_1 n|\n");
    EXPECT_THAT(GetRegistryValue(" quest ", "Count"), Optional(std::string("1")));
    // The start of COUNTER is not enough to match it.
    EXPECT_EQ(GetRegistryValue("QUEST", "COUNTE"), std::nullopt);
    SetRegistryValue("quest", "count", "2");
    SetRegistryValue("quest", "gone", "_DELETE$$$");
    SetRegistryValue("user1", "macro_2", "e");
    SetRegistryValue("new", "key", "a value");
    // The flush has to get through although this process already holds the lock.
    const GameFilesLock heldBySave;
    FlushRegistryIfDirty();
    // COUNT is rewritten where it stood, GONE and the stray first line are left out, and new keys
    // and sections go to the end.
    EXPECT_EQ(Content(),
              "[Quest]\r\nCOUNTER 9\r\nCOUNT 2\r\n\r\n[USER1]\r\nMACRO_1 n|\r\nMACRO_2 e\r\n\r\n[NEW]\r\nKEY "
              "a value\r\n");
}

TEST_F(Registry, OddNamesAndValuesStayApart) {
    const std::vector<std::string> names{"JOHN", "JOHN SMITH", "[X]", "", "A\r\n[B]"};
    for (const std::string& name : names)
        SetRegistryValue(name, name, "of " + HexByte(name.size()) + "\n[EVIL]");
    for (const std::string& name : names) SetRegistryValue("ALL", name, IntToStr(name.size()));
    FlushRegistry();
    // Without the emptied cache the values would come from memory and not from the file. The line
    // break in each value returns as a blank, so [EVIL] never starts a section.
    InitRegistryCache();
    for (const std::string& name : names) {
        EXPECT_EQ(GetRegistryValue(name, name), "of " + HexByte(name.size()) + " [EVIL]");
        EXPECT_EQ(GetRegistryValue("ALL", name), IntToStr(name.size()));
    }
}

TEST_F(Registry, AnUnchangedValueWritesNothing) {
    PutFile("REGISTRY.DAT", "[A]\nK 1\n");
    SetRegistryValue("A", "K", *GetRegistryValue("A", "K"));
    FlushRegistryIfDirty();
    // The bare line ends show that the file was not rewritten, since a flush would store \r\n.
    EXPECT_EQ(Content(), "[A]\nK 1\n");
}

TEST_F(Registry, DeletionsAlsoReachWhatWasNeverFlushed) {
    SetRegistryValue("USER1", "K", "1");
    SetRegistryValue("USER12", "K", "2");
    DeleteRegistrySection("user1");
    SetRegistryValue("USER12", "MACRO_1", "n");
    // Keys go by their beginning, so MACRO_1 is deleted, whereas a section must match whole and
    // USER12 outlives USER1.
    DeleteRegistryKeys("macro");
    EXPECT_EQ(GetRegistryValue("USER1", "K"), std::nullopt);
    // No flush was called: the deletion also stored the pending K of USER12.
    EXPECT_EQ(Content(), "[USER12]\r\nK 2\r\n");
}

TEST_F(Registry, DeletionsDropOnlyTheirLinesAndKeepTheRestWhereItStood) {
    PutFile("REGISTRY.DAT",
            "stray\n\n[USER1]\nK 1\n\n[OLD] [user1]\nmacro_1 x\n\n[USER12]\nMACRO_2 y\nK 2\n\n[Z]\n z 1\n");
    DeleteRegistryKeys("Macro");
    DeleteRegistrySection("user1");
    // The heading [OLD] [user1] counts as user1 and goes with its lines. Of the rest only the line
    // ends change.
    EXPECT_EQ(Content(), "stray\r\n\r\n[USER12]\r\nK 2\r\n\r\n[Z]\r\n z 1\r\n");
}

TEST_F(Registry, NodesThatWriteAtOnceLoseNothing) {
    constexpr int Nodes = 4, Keys = 40;
    std::vector<int> children;
    for (int node = 0; node < Nodes; ++node) {
        children.push_back(fork());
        if (children.back() != 0) continue;
        // Node 2 sets keys 80 to 119, so no two nodes share a key, and a missing one means that a
        // flush overwrote another's.
        for (int key = 0; key < Keys; ++key) SetRegistryValue("SHARED", IntToStr(node * Keys + key), "set");
        FlushRegistryIfDirty();
        _exit(0);
    }
    for (const int child : children) EXPECT_EQ(AwaitExit(child), 0);
    for (int key = 0; key < Nodes * Keys; ++key)
        EXPECT_EQ(GetRegistryValue("SHARED", IntToStr(key)), "set") << key;
}

TEST_F(Registry, AFullDiskLeavesTheOldFile) {
    PutFile("REGISTRY.DAT", "[A]\nK 1\n");
    const Outcome outcome = RunInChild([] {
        SetRegistryValue("A", "K", "2");
        os::InjectFaults([](std::string_view) { return ENOSPC; });
        FlushRegistry();
    });
    EXPECT_EQ(outcome.ExitCode, ENOSPC);
    EXPECT_EQ(Content(), "[A]\nK 1\n");
    // The failed flush leaves no second file behind.
    EXPECT_THAT(os::FindFiles(""), ElementsAre("REGISTRY.DAT"));
}
