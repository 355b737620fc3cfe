#include "play/society/news.h"

#include "gamedata/game_log.h"
#include "tests/play_support/play_test.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using NewsTest = PlayTest;

std::string NumberedLines(int count) {
    std::string lines;
    for (int line = 1; line <= count; ++line) lines += "line " + IntToStr(line) + "\r\n";
    return lines;
}

TEST(StripAnsi, RemovesTheSequencesAndNothingElse) {
    EXPECT_EQ(StripAnsi("\x1B[1;33mSalt \x1B[0mflat"), "Salt flat");
    EXPECT_EQ(StripAnsi("Salt\x1B[1;33 123"), "Salt");
    EXPECT_EQ(StripAnsi("\x1B[2J" + std::string(200, 'x')), std::string(200, 'x'));
}

TEST_F(NewsTest, PendingNewsBecomeOldAndAreColouredOnlyForAnsi) {
    const auto read = [] { ShowNews(1); };
    EXPECT_EQ(Visit(" ", read), "\f[2844]\r\n[25]\r\n");
    PutFile("ONEWS.1", "old\r\n");
    PutFile("PNEWS.1", "\x1B[1;33mnew");
    EXPECT_THAT(Play("Y QY"), HasSubstr("old\r\nnew\r\n\r\n[25]"));
    EXPECT_FALSE(os::FileExists("PNEWS.1"));
    visitor.Ansi = true;
    EXPECT_THAT(Visit(" ", read), HasSubstr("old\r\n\x1B[1;33mnew\r\n\r\n"));
}

TEST_F(NewsTest, WhatArrivesDuringTheReadingStaysPending) {
    Visit([] {
        PutFile("PNEWS.1", NumberedLines(25));
        Line().Then([] { PlayerNewsLine(1, "late"); }).Type("  ");
        ShowNews(1);
        EXPECT_THAT(Seen(), HasSubstr("line 24\r\n\r\n[25]\r\nline 25"));
    });
    EXPECT_EQ(FileText("ONEWS.1"), NumberedLines(25));
    EXPECT_EQ(FileText("PNEWS.1"), "late\r\n");
}

TEST_F(NewsTest, TheLogIsPagedAndMayBeMissing) {
    Visit(" xs ", [] {
        os::EraseFile("LOG.DAT");
        ShowLog();
        EXPECT_EQ(Seen(), "\r\n[25]\r\n");
        PutFile("LOG.DAT", NumberedLines(60));
        ShowLog();
        EXPECT_THAT(Seen(), AllOf(HasSubstr("line 23\r\n[C]ontinue"), HasSubstr("line 46\r\n[C]ontinue"),
                                  Not(HasSubstr("line 47"))));
    });
}

}  // namespace
