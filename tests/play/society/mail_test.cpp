#include "play/society/mail.h"

#include "play/maintenance/maintenance.h"
#include "play/society/mail_composer.h"
#include "tests/play_support/play_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class MailTest : public PlayTest {
protected:
    /// Types the keys behind the header of a public message, saves it, and gives its stored text.
    std::string BodyOf(const std::string& keys) {
        const std::size_t before = FileText("MSGBDY.DAT").size();
        screen = Visit("All\rHi\r\r" + keys + "s\r", [] { WriteMail(); });
        return FileText("MSGBDY.DAT").substr(before);
    }

    std::string screen;
};

std::string Times(int count, const std::string& text) {
    std::string all;
    while (count-- > 0) all += text;
    return all;
}

TEST_F(MailTest, TwoCallersCorrespondAndAThirdSeesOnlyThePublicMessages) {
    Visit(
        "all\rWater\rn\rFor sale.\r\rS\r"
        "grace hopper\rAmbush\ryes\rAt dawn.\r\rS\r"
        "all\rDraft\r\rNo.\r\rA\r"
        "all\rSalt\r\rWanted.\r\rS\r",
        [] {
            for (int letter = 0; letter < 4; ++letter) WriteMail();
        });

    visitor.Name = "GRACE HOPPER";
    EXPECT_THAT(
        Play("Y\rR\ry\rAgreed.\r\rS\rQ\rNQY"),
        AllOf(HasSubstr("3[2547]"), HasSubstr("[2507][2505]Grace Hopper\r\n[2506]Ambush\r\n[2509]At dawn."),
              HasSubstr("[2513]Ada Lovelace\r\n[2514]Re: Ambush")));
    EXPECT_EQ(StoredUser(2).LastMessageRead, 2);

    visitor.Name = "EVE SNOOP";
    const std::string seen = Play("Y\r2\rR\r4\rR\rP\r\rQ\rNQY");
    EXPECT_THAT(seen, AllOf(HasSubstr("2[2547]"), HasSubstr("For sale."), HasSubstr("Wanted."),
                            HasSubstr("[2500][2537]2[2538]4"), Not(HasSubstr("Ambush")),
                            Not(HasSubstr("Grace")), Not(HasSubstr("dawn"))));
    EXPECT_EQ(StoredUser(3).LastMessageRead, 1);

    visitor.Name = "ADA LOVELACE";
    Visit("R\r\r\rS\rQ\r", [] {
        CurrentUser.LastMessageRead = 900;
        CheckNewMail();
        EXPECT_EQ(Seen(), "[2534]");
        ReadMail();
        EXPECT_THAT(Seen(), HasSubstr("Agreed."));
        EXPECT_EQ(Messages().ReadMessageIndex(5).Subject, "Re: Ambush");
    });
}

TEST_F(MailTest, APrivateLetterCountsAsNewWhateverCaseTheStoredNamesHave) {
    Visit("N", [] {
        // As an editor may store them.
        CurrentUser.Alias = "Raven";
        CurrentUser.RealName = "Ada Lovelace";
        for (const char* to : {"RAVEN", "ada lovelace", "SOMEBODY"})
            Messages().AppendMessage(
                {{.From = "BO", .To = to, .MessageFlags = message_flag::Private}, {"psst"}});
        CheckNewMail();
        EXPECT_THAT(Seen(), HasSubstr("2[2547]"));
    });
}

TEST_F(MailTest, PrivateLettersEndWithTheCharacterTheyWereForAndPublicOnesStay) {
    Visit(
        "raven\rSecret plan\ry\rthe gold is buried at 1,2\r\rS\r"
        "all\rMarket day\rn\rStalls open.\r\rS\r"
        "grace hopper\rAmbush\ry\rAt dawn.\r\rS\r",
        [] {
            AddPlayer(2, "GRACE HOPPER", {1, 1, 1});
            TUserRecord raven = AddPlayer(4, "RAVEN", {1, 1, 1});
            raven.Alive = false;
            raven.DaysAway = 1000;
            SaveUserRecord(4, raven);
            for (int letter = 0; letter < 3; ++letter) WriteMail();
            TMailMessage sent{{.From = "RAVEN", .To = "GRACE HOPPER", .Subject = "Meet me"},
                              {"At the well."}};
            sent.MessageFlags = message_flag::Private;
            Messages().AppendMessage(sent);
            RunMaintenance();
            EXPECT_TRUE(LoadUserRecord(4).IsFree());
        });

    // A newcomer who takes the alias, in another record, finds only the public letter.
    visitor.Name = "RAVEN";
    EXPECT_THAT(Play("Y\r1\r\r\rQ\rNQY"), AllOf(HasSubstr("1[2547]"), HasSubstr("Stalls open."),
                                                Not(HasSubstr("Secret")), Not(HasSubstr("gold"))));
    EXPECT_TRUE(StoredUser(3).Alive);
    // What the old Raven sent is Grace's still, and no longer his namesake's.
    Visit([] { EXPECT_FALSE(IsMessageVisible(Messages().ReadMessageIndex(4))); });
    visitor.Name = "GRACE HOPPER";
    Visit([] { EXPECT_TRUE(IsMessageVisible(Messages().ReadMessageIndex(4))); });

    // Nor does the character he makes anew in his record after a death.
    visitor.Name = "ADA LOVELACE";
    Visit("raven\rNew plan\ry\rDig at noon.\r\rS\r", [] { WriteMail(); });
    visitor.Name = "RAVEN";
    Visit([] { CurrentUser.Alive = false; });
    visitor.LogOnKeys = "CY ";
    Visit([] {
        EXPECT_TRUE(CurrentUser.Alive);
        const auto deleted = [](int number) { return Messages().ReadMessageIndex(number).IsDeleted(); };
        EXPECT_EQ((std::vector{deleted(1), deleted(2), deleted(3), deleted(4), deleted(5)}),
                  (std::vector{true, false, false, false, true}));
    });
}

TEST_F(MailTest, LettersStayWhenAnotherCharacterHoldsTheSameAlias) {
    Visit("raven\rSecret plan\ry\rStill here.\r\rS\r", [] {
        TUserRecord gone = AddPlayer(4, "RAVEN", {1, 1, 1});
        gone.Alive = false;
        gone.DaysAway = 1000;
        SaveUserRecord(4, gone);
        TUserRecord twin = AddPlayer(5, "CORVUS", {1, 1, 1});
        twin.Alias = "RAVEN";
        SaveUserRecord(5, twin);
        WriteMail();
        RunMaintenance();
        EXPECT_TRUE(LoadUserRecord(4).IsFree());
        EXPECT_FALSE(Messages().ReadMessageIndex(1).IsDeleted());
    });
}

TEST_F(MailTest, TheReaderPagesLongMessagesAndWithholdsDeletedOnes) {
    BodyOf("gone\r\r");
    BodyOf(Times(9, "early\r") + "late\r\r");
    Visit("R\rN\rsQ\r", [] {
        Messages().DeleteMessage(1);
        ReadMail();
        EXPECT_THAT(Seen(), AllOf(HasSubstr("[2501]"), Not(HasSubstr("[2512]")), HasSubstr("[1791]"),
                                  Not(HasSubstr("late"))));
    });
}

TEST_F(MailTest, TheEditorWrapsRevisesAndKeepsControlKeysOut) {
    const auto letters = [](int count) { return std::string(count, 'x'); };
    const std::pair<std::string, std::string> cases[] = {
        {letters(80) + "\r\r", letters(73) + "\r" + letters(7) + "\r\r"},
        {letters(60) + " wrapped_words\r\r", letters(60) + "\rwrapped_words\r\r"},
        {letters(59) + ' ' + letters(13) + "\r", letters(59) + ' ' + letters(13) + "\r"},
        {"\ba\x1B[2J\t\x7F\x9B\x82z\b\r\r", "a[2J\x82\r\r"},
        {"one\rtwo\rthree\r\rd\r1\r", "two\r\rthree\r\r"},
        {"one\r\ri\r1\r a\tb \re\r2\rnew\rc\rlast\r\r", "a b\rnew\rlast\r\r"},
        {"one\r\rD\r2\rE\r0\rI\rx\rwhat\rL\r", "one\r\r"},
        {"\rD\rE\rI\r", ""}};
    for (const auto& [keys, body] : cases) EXPECT_EQ(BodyOf(keys), body);
    EXPECT_THAT(screen, HasSubstr("[2525]No lines in message to delete."));
}

TEST_F(MailTest, AFullMessageTakesNoMoreLinesAndReadsBackWhole) {
    BodyOf(Times(98, "x\r") + "end\rC\rI\r1\rfirst\rI\rC\r");
    EXPECT_THAT(screen, testing::ContainsRegex(R"(99:end..\[2510\].*\[2510\].*\[2519\].*\[2519\])"));
    Visit([] {
        const std::vector<std::string> lines = Messages().ReadMessage(1).Lines;
        ASSERT_EQ(lines.size(), 100u);
        EXPECT_THAT((std::vector{lines.front(), lines.back()}), ElementsAre("first", "end"));
    });
}

}  // namespace
