// The trivia file TRIVIA.DEF. Its questions are shifted and its answers kept only after a one-way transform,
// so that a caller who gets hold of the file learns little from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Separators keep their places in a stored answer, and show in the hint.
bool IsTriviaSeparator(char character);

/// The stored form of a line of TRIVIA.TXT; nothing when the line is no question.
std::optional<std::string> EncodeTriviaLine(std::string_view source);

/// The question of a stored line, in clear.
std::string DescrambleTriviaText(std::string_view line);
/// The shape of the answer: a dash for every character that is no separator.
std::string MakeTriviaHint(std::string_view line);
/// Letter case does not matter. No answer fits a line without a question.
bool CheckTriviaAnswer(std::string_view line, std::string_view answer);

void WriteTriviaFile(const std::vector<std::string>& lines);
/// 0 when there is no usable file.
int TriviaQuestionCount();
/// The stored line of a question, counted from 1; nothing when the file has no such line.
std::optional<std::string> ReadTriviaLine(int number);
