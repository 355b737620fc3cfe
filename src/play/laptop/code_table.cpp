/*
 * Prints the door codes that the pylon types give away, one row for each. ShowCodeTable passes
 * over a code unless Reveals finds a pylon type for it, and PrintCode writes its symbols through
 * SymbolName, followed by where the door leads.
 */
#include "play/laptop/code_table.h"

#include "gamedata/data_set.h"
#include "gamedata/door_codes.h"
#include "gamedata/game_texts.h"
#include "gamedata/places.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextRange Searching{1908, 1913}, Heading{1914, 1915};
constexpr TextId LeadsTo{1922}, LeadsElsewhere{1923};
}  // namespace text

constexpr int CodeColumns = 5, ColumnWidth = 7, HeadingLines = 7, PageLines = 21;
constexpr int SearchMilliseconds = 1000;

bool Reveals(const TPylonType& pylon, const TDoorCode& code) {
    return pylon.Tag == code.Tag && pylon.PylonFlags & pylon_flag::TCode;
}

/// The name of the symbol's colour, or else the symbol itself.
std::string SymbolName(const TDoorCode& code, int column) {
    // A code with fewer symbols than the table has columns is filled up with <n/a>.
    const char symbol = column < std::ssize(code.Symbols) ? code.Symbols[column] : '\0';
    if (symbol == '\0') return "<n/a>";
    std::string name(1, symbol);
    for (const TPylonType& pylon : WorldData.PylonTypes) {
        if (!Reveals(pylon, code)) continue;
        for (int colour = 1; colour <= pylon.ColorCount && pylon.ColorKey.Has(colour); ++colour) {
            // Compared with symbol, not with name, which may already hold a colour's text. If
            // several entries match, the last one wins.
            if (pylon.ColorKey[colour] == symbol) name = FormatGameString(TextId{pylon.ColorText[colour]});
        }
    }
    return name;
}

void PrintCode(const TDoorCode& code) {
    for (int column = 0; column < CodeColumns; ++column) {
        Print(PadRight(SymbolName(code, column), ColumnWidth), "  ");
    }
    if (code.Kind == DoorKind::Teleport) {
        PrintLine(text::LeadsTo, CoordinatesText(code.Square));
    } else {
        Print(text::LeadsElsewhere);
    }
}

}  // namespace

void ShowCodeTable() {
    ClearScreen();
    Print(text::Searching);
    Pause(SearchMilliseconds);
    Print(text::Heading);
    int lines = HeadingLines;
    for (const TDoorCode& code : DoorCodeTable) {
        const auto reveals = [&](const TPylonType& pylon) { return Reveals(pylon, code); };
        if (std::ranges::none_of(WorldData.PylonTypes, reveals)) continue;
        if (++lines > PageLines) {
            PressKeyPrompt();
            lines = 1;
        }
        PrintCode(code);
    }
}
