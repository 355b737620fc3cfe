/*
 * Checks the mail store, which keeps an entry per letter in MSGIDX.DAT and the text in MSGBDY.DAT.
 * Letters are numbered from 1 in the order they are appended, and a deleted one keeps its number.
 * The tests cover reading back, damaged files and several processes that append at once.
 */
#include "storage/message_base.h"

#include <unistd.h>

#include "common/strings.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TMailMessage Letter(std::vector<std::string> lines) {
    TMailMessage message;
    message.From = lines.empty() ? "" : lines[0];
    message.Lines = std::move(lines);
    return message;
}

}  // namespace

using Mail = ScratchTest;

TEST_F(Mail, MessagesReadBackAndKeepTheirNumbers) {
    MessageBase base = MessageBase::Open();
    base.AppendMessage(Letter({}));
    base.AppendMessage(Letter({"one", "two"}));
    EXPECT_EQ(base.AppendMessage(Letter(std::vector<std::string>(120, "x"))), 3);
    // The second entry starts at byte 181. Its last two numbers, low byte first, say that the text
    // begins at 2 and takes 8 bytes.
    EXPECT_EQ(os::ReadFile("MSGIDX.DAT").substr(181 + 173, 8), std::string("\2\0\0\0\0\0\x08\0", 8));
    EXPECT_THAT(base.ReadMessage(1).Lines, IsEmpty());
    EXPECT_THAT(base.ReadMessage(2).Lines, ElementsAre("one", "two", ""));

    base.DeleteMessage(2);
    EXPECT_TRUE(base.ReadMessage(2).IsDeleted());
    EXPECT_THAT(base.ReadMessage(2).Lines, IsEmpty());
    // Of 120 lines the first 100 are kept.
    EXPECT_EQ(base.ReadMessage(3).Lines, std::vector<std::string>(100, "x"));
}

TEST_F(Mail, DamageReadsAsAnEmptyOrCutMessage) {
    const auto entry = [](int offset, int length) {
        return std::string(BytesOf(TMessageIndex{{}, offset, length}));
    };
    PutFile("MSGBDY.DAT", std::string(90, 'x') + std::string(120, '\r'));
    // The first entry spans all 210 bytes, the second starts before the file and the third ends at
    // 211, one byte too far.
    PutFile("MSGIDX.DAT", entry(0, 210) + entry(-5, 10) + entry(200, 11) + "a torn record");
    MessageBase base = MessageBase::Open();
    EXPECT_EQ(base.ReadMessage(1).LineCount, 100);
    EXPECT_EQ(base.ReadMessage(1).Lines[0].size(), 78);
    for (const int number : {0, 2, 3, 4}) EXPECT_THAT(base.ReadMessage(number).Lines, IsEmpty()) << number;
    // The torn record does not count as a letter, so the new one becomes number 4.
    EXPECT_EQ(base.AppendMessage(Letter({"new"})), 4);
    EXPECT_EQ(base.ReadMessage(4).From, "new");
}

TEST_F(Mail, LettersSentAtTheSameMomentAreAllWhole) {
    constexpr int Nodes = 4, Letters = 100;
    std::vector<int> nodes;
    for (int node = 0; node < Nodes; ++node) {
        nodes.push_back(fork());
        if (nodes.back() != 0) continue;
        MessageBase base = MessageBase::Open();
        for (int letter = 0; letter < Letters; ++letter)
            base.AppendMessage(Letter({IntToStr(node * 1000 + letter)}));
        // The child must leave here, or it would go on to run the parent's part of the test.
        _exit(0);
    }
    for (const int node : nodes) EXPECT_EQ(AwaitExit(node), 0);
    const MessageBase base = MessageBase::Open();
    ASSERT_EQ(base.MessageCount(), Nodes * Letters);
    for (int number = 1; number <= Nodes * Letters; ++number) {
        const TMailMessage message = base.ReadMessage(number);
        // Sender and text are the same string, so a mix of two letters would show.
        ASSERT_THAT(message.Lines, ElementsAre(message.From.str(), ""));
    }
}
