/*
 * Stores each question as one line: 59 columns of question, shifted so that it can be turned back,
 * then the answer, changed with a key made from the question. EncodeTriviaLine builds such a line,
 * and its readers recover the question, show a hint or test an answer. A test transforms the guess
 * in the same way and compares, so the stored answer is never turned back. In the file, two header
 * lines stand before the questions.
 */
#include "storage/trivia.h"

#include <algorithm>

#include "common/strings.h"
#include "platform/os/files.h"
#include "storage/text_file.h"

namespace {

constexpr std::string_view FileName = "TRIVIA.DEF";
constexpr std::string_view FormatTag = "TRIV0001 - C";
constexpr int HeaderLines = 2;

constexpr std::size_t QuestionWidth = 59;
constexpr std::size_t LongestSourceLine = 128;
constexpr std::size_t KeyLength = 80;

// The scheme's constants. Changing one makes every compiled file unreadable.
constexpr int Shift = 96;
constexpr char KeyPrefix = '@';
constexpr int LowestCode = 1, HighestCode = 127;  // all of them are printable once shifted
constexpr int FallbackCode = '#';

/// Turns the codes above the blank in a ring, so that none becomes a blank or a line end.
std::string Shifted(std::string_view text, int amount) {
    // The ring holds the 223 codes from 33 to 255. 'A' (65) plus 96 becomes 161; on the way back,
    // (161 - 33 + 223 - 96) % 223 is 32, which gives 65 again. Adding Count keeps the sum from
    // going negative.
    constexpr int First = '!', Count = 256 - First;
    std::string shifted;
    for (const unsigned char code : text) {
        shifted += static_cast<char>(code < First ? code : First + (code - First + Count + amount) % Count);
    }
    return shifted;
}

std::string_view AnswerField(std::string_view line) {
    return line.substr(std::min(line.size(), QuestionWidth), KeyLength);
}

/// The question must not be empty.
std::string MakeKey(std::string_view question) {
    // "AB" gives 4142, which is doubled up to 128 characters and cut to 80. An empty key would
    // never grow, and the loop would not end.
    std::string key = question.size() % 2 == 1 ? std::string(1, KeyPrefix) : "";
    for (const char character : question) key += HexByte(character);
    while (key.size() < KeyLength) key += key;
    return Cut(key, KeyLength);
}

std::string TransformAnswer(std::string_view question, std::string_view answer) {
    const std::string key = MakeKey(question);
    std::string result = UpperCase(answer.substr(0, KeyLength));
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (IsTriviaSeparator(result[i])) continue;
        // With "AB" as both question and answer, 'A' | '4' is 117 and is stored as 213; 'B' & '1'
        // is 0, below the range, so '#' takes its place and is stored as 131.
        const unsigned char code = i % 2 == 0 ? result[i] | key[i] : result[i] & key[i];
        const bool accepted = code >= LowestCode && code <= HighestCode && !IsTriviaSeparator(code);
        result[i] = static_cast<char>((accepted ? code : FallbackCode) + Shift);
    }
    return result;
}

std::vector<std::string> ReadTriviaFile() { return SplitLines(os::TryReadFile(FileName).value_or("")); }

}  // namespace

bool IsTriviaSeparator(char character) {
    return std::string_view(" ,.;").find(character) != std::string::npos;
}

std::optional<std::string> EncodeTriviaLine(std::string_view source) {
    if (source.size() <= QuestionWidth || source.size() > LongestSourceLine) return {};
    if (source.starts_with(';') || source.starts_with('#')) return {};
    const std::string_view question = TrimRight(source.substr(0, QuestionWidth));
    const std::string_view answer = TrimRight(AnswerField(source));
    if (question.empty()) return {};

    std::string line = PadRight(Shifted(question, Shift), QuestionWidth) + TransformAnswer(question, answer);
    // A line is accepted only if its own answer passes the check that guesses will get.
    if (!CheckTriviaAnswer(line, answer)) return {};
    return line;
}

std::string DescrambleTriviaText(std::string_view line) {
    return Shifted(TrimRight(line.substr(0, QuestionWidth)), -Shift);
}

std::string MakeTriviaHint(std::string_view line) {
    std::string hint(AnswerField(line));
    // Transformed characters lie between 97 and 223, so none of them looks like a separator.
    std::ranges::replace_if(
        hint, [](char character) { return !IsTriviaSeparator(character); }, '-');
    return hint;
}

bool CheckTriviaAnswer(std::string_view line, std::string_view answer) {
    const std::string question = DescrambleTriviaText(line);
    return !question.empty() && TransformAnswer(question, answer) == AnswerField(line);
}

void WriteTriviaFile(const std::vector<std::string>& lines) {
    os::ReplaceFile(FileName, JoinLines({std::string(FormatTag), IntToStr(lines.size())}) + JoinLines(lines));
}

int TriviaQuestionCount() {
    const std::vector<std::string> lines = ReadTriviaFile();
    return lines.size() >= HeaderLines && lines[0] == FormatTag ? StrToLong(lines[1]) : 0;
}

std::optional<std::string> ReadTriviaLine(int number) {
    const std::vector<std::string> lines = ReadTriviaFile();
    // The limit is the lines really there, not the announced count. Without a file it is -2, and
    // no number passes.
    if (number < 1 || number > std::ssize(lines) - HeaderLines) return {};
    return lines[HeaderLines + number - 1];
}
