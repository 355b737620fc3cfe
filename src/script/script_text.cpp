/*
 * Fetches script strings from the game texts and splits output at its colour codes. Screen and log
 * share WriteInColors, so a log line sets colours too, though its text omits the codes.
 */
#include "script/script_text.h"

#include "common/colors.h"
#include "common/numbers.h"
#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/game_log.h"
#include "gamedata/game_texts.h"
#include "script/core_builtins.h"

namespace {

void WriteInColors(std::string_view text, const auto& write) {
    // A code takes two characters, so a single last one is plain text.
    for (std::size_t at = 0; at + 1 < text.size();) {
        const auto color = LeadingColorCode(text.substr(at));
        if (!color) {
            ++at;
            continue;
        }
        if (at > 0) write(text.substr(0, at));
        SetColor(*color);
        text.remove_prefix(at + 2);
        at = 0;
    }
    write(text);
}

}  // namespace

std::string ScriptGameString(int number) {
    // String 1 is text FirstKethText itself.
    return ReadGameStringRaw(TextId{CompToLong(std::int64_t{number} + WorldData.FirstKethText - 1)});
}

void ScriptPrint(std::string_view text) { WriteInColors(text, WriteText); }

void LogArgumentLine() {
    std::string line;
    for (const std::string& text : PopArgumentTexts()) {
        WriteInColors(text, [&](std::string_view piece) { line += piece; });
    }
    LogLine(line);
}
