// Talks, taverns, trivia and the newsletter.
#include "play/quests/conversation.h"

#include "gamedata/items.h"
#include "play/quests/newsletter.h"
#include "play/quests/trivia.h"
#include "storage/text_file.h"
#include "tests/play_support/play_test.h"

using namespace testing;

namespace {

using Conversation = PlayTest;
constexpr int Trader = 2;

TEST_F(Conversation, TheLastKeywordInTheLineAnswersAndTopicsStandOut) {
    EXPECT_THAT(SplitLines(Visit("water or secret?\rwater\rmute\rwhat\rbye\r",
                                 [] { EXPECT_FALSE(TalkToPerson(Trader)); })),
                ElementsAre("What do you want?", "", "]water or secret?", "{evasion}",
                            "[1432]2[1433]200[1434]", "]water", "{WATERING is no SECRET, unlike saltwater}",
                            "", "]mute", "I have nothing to say about that.", "", "]what",
                            "I don't know about that.", "", "]bye", "Later dude.", ""));
}

TEST_F(Conversation, AnswersGiveFlagsAndGiftsOnceAndABadgeLoosensTongues) {
    const std::string seen = Visit("secret\rsecret\rgift\rgift\r\rgift\r\r", [] {
        CurrentUser.Inventory[1] = NewItem(application::Badge);
        TalkToPerson(Trader);
        EXPECT_EQ(CurrentUser.Experience, 200);
        EXPECT_TRUE(CurrentUser.Inventory[2].Is(application::Key));
        EXPECT_TRUE(CurrentUser.Inventory[3].empty());
        for (TItem& item : CurrentUser.Inventory) item = NewItem(application::Food);
        TalkToPerson(Trader);
    });
    EXPECT_THAT(seen, AllOf(HasSubstr("{truth}\r\n[1432]2[1433]200[1434]"), HasSubstr("[344]KEY[345]"),
                            HasSubstr("[346]KEY[347]"), HasSubstr("[343]")));
}

TEST_F(Conversation, TavernsListTheirPeopleUntilThePlayerLeaves) {
    const std::string seen = Visit("7\r1\rhello\r\rq\r \r", [] {
        ChooseTavernPerson(1);
        ChooseTavernPerson(9);
        ChooseTavernPersonAlt(9);
        TalkToPerson(999);
    });
    EXPECT_THAT(seen, AllOf(StartsWith("[702][703][704]   1> Hermit\r\n[713]7\r\n[702]"),
                            HasSubstr("{unknown word}"), HasSubstr("{goodbye}"), HasSubstr("[712]"),
                            HasSubstr("[2546][2547]error: unable to find dialog for person tag=999")));
}

using Trivia = PlayTest;

TEST_F(Trivia, AQuestionCompiledByQuizmakeIsAskedAndAnswered) {
    EXPECT_EQ(Visit([] { EXPECT_FALSE(AskTrivia(1)); }), "");
    PutFile("TRIVIA.TXT", PadRight("Which is the biggest animal?", 59) + "Blue whale\r\n");
    ASSERT_EQ(RunProgram("QUIZMAKE").ExitCode, 0);
    const std::string seen = Visit(" blue WHALE \rgrey shark\r", [] {
        EXPECT_TRUE(AskTrivia(1));
        EXPECT_FALSE(AskTrivia(1));
        EXPECT_FALSE(AskTrivia(2));
    });
    EXPECT_THAT(seen, StartsWith("\r\n\"Which is the biggest animal?\"\r\n             ---- -----\r\n[871]"));
}

using Newsletter = PlayTest;

TEST_F(Newsletter, ListsItsArticlesAndShowsTheChosenOne) {
    EXPECT_EQ(Visit(ShowNewsletter), "Newsletter file not present.\r\n");
    PutFile("NEWSLETT.TXT", "No index\r\n");
    EXPECT_EQ(Visit(ShowNewsletter), "Error in newsletter file!\r\n");
    PutFile("NEWSLETT.TXT",
            JoinLines({"# Comment", "NUMITEMS 2", "A First", "B Second", "@@A", "one", "@@B", "two"}));
    EXPECT_THAT(Visit("\r3\r2\r q\r", ShowNewsletter),
                AllOf(HasSubstr("1   First\r\n2   Second\r\n"), HasSubstr("two"), Not(HasSubstr("one"))));
}

}  // namespace
