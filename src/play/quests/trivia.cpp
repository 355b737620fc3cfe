/*
 * Derives the question, the hint and the check of the typed answer from a single stored line.
 */
#include "play/quests/trivia.h"

#include "door/input.h"
#include "door/output.h"
#include "gamedata/game_texts.h"
#include "storage/trivia.h"

namespace {

namespace text {
constexpr TextId YourAnswer{871};
}

constexpr int HintIndent = 13;  // it stands above the typed answer
constexpr int MaxAnswerLength = 60;

}  // namespace

bool AskTrivia(int number) {
    const std::optional<std::string> line = ReadTriviaLine(number);
    if (!line) return false;
    NewLine();
    // Only the displayed question is unscrambled here; the hint and the check are given the line
    // as it was stored.
    PrintLine(Ink{color::Green}, '"', DescrambleTriviaText(*line), '"');
    PrintLine(Ink{color::Yellow}, Repeat(' ', HintIndent), MakeTriviaHint(*line));
    Print(text::YourAnswer);
    return CheckTriviaAnswer(*line, ReadLineTrimmed(MaxAnswerLength));
}
