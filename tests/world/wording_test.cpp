// The bundled world must word every game text that the engine's sources name.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "common/strings.h"
#include "platform/os/files.h"
#include "storage/text_file.h"
#include "tests/support/paths.h"

namespace {

/// In a table of mixed records, smaller numbers in braces are bits and slots.
constexpr int LowestTextInTables = 100;

/// Texts are written {12} and ranges {12, 14}: under their types, or bare in the features' tables.
std::set<int> TextsNamedIn(std::string_view source, bool hasTables) {
    std::set<int> texts;
    for (const auto& statement : Split(source, ';')) {
        const bool typed = Contains(statement, "TextId") || Contains(statement, "TextRange");
        for (const auto& opened : Split(statement, '{')) {
            const std::size_t closed = opened.find('}');
            if (closed == opened.npos) continue;
            const auto bounds = Split(opened.substr(0, closed), ',');
            if (bounds.empty() || bounds.size() > 2) continue;
            const auto first = ParseInteger(Trim(bounds.front())), last = ParseInteger(Trim(bounds.back()));
            if (!first || !last || !(typed || (hasTables && *first >= LowestTextInTables))) continue;
            for (auto number = *first; number <= *last; ++number) texts.insert(static_cast<int>(number));
        }
    }
    return texts;
}

}  // namespace

TEST(Wording, TheSearchFindsEveryWayOfNamingAText) {
    EXPECT_THAT(TextsNamedIn("constexpr TextId Yes{5},\n No{7}; constexpr TextRange Story{10, 12};"
                             "constexpr Offer Offers[] = {{3, {200}, {300, 301}}}; BitGroup Level{8, 9};",
                             true),
                testing::ElementsAre(5, 7, 10, 11, 12, 200, 300, 301));
}

TEST(Wording, EveryTextThatTheEngineNamesIsWorded) {
    const std::vector<std::string> wordings = ReadLines(BuildPath("world/STRINGS.TXT"));
    std::set<int> named;
    for (const std::string layer : {"gamedata", "script", "play", "engine"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(SourcePath("src/" + layer))) {
            if (!file.is_regular_file()) continue;
            for (const int number : TextsNamedIn(os::ReadFile(file.path().string()), layer == "play")) {
                named.insert(number);
                EXPECT_TRUE(number < std::ssize(wordings) && !Contains(wordings[number], "<unworded"))
                    << "text " << number << " of " << file.path();
            }
        }
    }
    EXPECT_GT(named.size(), 1500u);
}

// Each of these lines is one game text, and a person ends each of them with a line end of his own.
TEST(Wording, EveryLineThatAPersonSaysFitsTheScreen) {
    constexpr std::size_t Columns = 80;
    for (std::string line : ReadLines(SourcePath("world/sources/talk.txt"))) {
        if (line.empty() || !Contains("+!-@", line.substr(0, 1))) continue;
        line.erase(0, line.starts_with("+^") ? 2 : 1);
        EXPECT_LT(line.size(), Columns) << line;
    }
}
