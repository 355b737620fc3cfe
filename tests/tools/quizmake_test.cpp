/*
 * Compiles small quiz sources with QUIZMAKE and reads the result back through the game's trivia
 * functions, so writer and reader must agree on the scrambling. It also checks which source lines
 * are refused, that the bundled quiz compiles in full, and what happens without a source.
 */
#include "common/strings.h"
#include "platform/os/files.h"
#include "storage/text_file.h"
#include "storage/trivia.h"
#include "tests/support/child.h"
#include "tests/support/paths.h"
#include "tests/support/scratch.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using QuizMake = ScratchTest;

std::string Question(std::string_view question, std::string_view answer) {
    // The answer starts right behind 59 columns of question; the padding puts it there.
    return PadRight(question, 59) + std::string(answer);
}

}  // namespace

TEST_F(QuizMake, CompiledQuestionsAcceptOnlyTheirAnswers) {
    // A tab and bytes above 127 must survive scrambling and descrambling unchanged.
    const std::string oddBytes = "Tab\there; caf\x82, \xC0\xFF?";
    PutFile("trivia.txt", JoinLines({Question("Where is it?", "New York, usa  "), Question(oddBytes, "X")}));
    ASSERT_EQ(RunProgram("QUIZMAKE").ExitCode, 0);
    ASSERT_EQ(TriviaQuestionCount(), 2);
    EXPECT_THAT(os::ReadFile("TRIVIA.DEF"), Not(HasSubstr("Where")));

    const std::string line = ReadTriviaLine(1).value();
    EXPECT_EQ(DescrambleTriviaText(line), "Where is it?");
    // The hint turns letters into dashes and keeps blanks and punctuation; the blanks after the
    // answer are gone.
    EXPECT_EQ(MakeTriviaHint(line), "--- ----, ---");
    EXPECT_TRUE(CheckTriviaAnswer(line, "new york, USA"));
    // Case is ignored, but a missing comma or a doubled blank makes the answer wrong.
    for (const char* wrong : {"NEW YORK USA", "NEW  YORK, USA", "OLD TOWN, USA", ""}) {
        EXPECT_FALSE(CheckTriviaAnswer(line, wrong)) << wrong;
    }
    EXPECT_EQ(DescrambleTriviaText(ReadTriviaLine(2).value()), oddBytes);
    // Questions count from 1, so with two of them both 0 and 3 yield nothing.
    EXPECT_FALSE(ReadTriviaLine(0));
    EXPECT_FALSE(ReadTriviaLine(3));
    EXPECT_FALSE(CheckTriviaAnswer("", ""));
}

TEST_F(QuizMake, ReportsAndSkipsLinesThatAreNoQuestions) {
    // The comment lines would otherwise be valid questions, so only their first character rules
    // them out. Answers of 69 letters pass and 70 do not.
    PutFile("TRIVIA.TXT", JoinLines({Question("; Comment", "A"), Question("# Comment", "A"),
                                     Question("Short?", ""), Question("Longest?", Repeat('A', 69)),
                                     Question("Long?", Repeat('A', 70)), Question("", "NO QUESTION")}));
    const std::vector<std::string> output = SplitLines(RunProgram("QUIZMAKE").Output);
    // The first four lines are the program's heading.
    EXPECT_THAT(std::vector(output.begin() + 4, output.end()),
                ElementsAre("Line 1 not encrypted.", "Line 2 not encrypted.", "Line 3 not encrypted.",
                            "Line 5 not encrypted.", "Line 6 not encrypted.", "Done."));
    // A heading, the count and the one accepted question: 59 + 69 = 128 characters.
    EXPECT_THAT(ReadLines("TRIVIA.DEF"), ElementsAre("TRIV0001 - C", "1", testing::SizeIs(128)));
}

TEST_F(QuizMake, CompilesTheBundledQuizWithoutAMessage) {
    PutFile("TRIVIA.TXT", os::ReadFile(BuildPath("world/TRIVIA.TXT")));
    const Outcome outcome = RunProgram("QUIZMAKE");
    EXPECT_THAT(outcome.Output, testing::EndsWith("TRIVIA.DEF.\n\nDone.\n"));
    // Equal counts mean that no line of the bundled source was skipped.
    EXPECT_EQ(TriviaQuestionCount(), std::ssize(ReadLines("TRIVIA.TXT")));
}

TEST_F(QuizMake, FailsWithoutItsSource) {
    const Outcome outcome = RunProgram("QUIZMAKE");
    EXPECT_EQ(outcome.ExitCode, 1);
    EXPECT_THAT(outcome.Output, HasSubstr("TSAMP1.TXT"));
    EXPECT_FALSE(os::FileExists("TRIVIA.DEF"));
    EXPECT_EQ(TriviaQuestionCount(), 0);
}
