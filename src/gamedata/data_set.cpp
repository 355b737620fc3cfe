/*
 * Keeps GAME.DEF open for the run and turns the lines of its "&&&MISC" section into DataSetInfo
 * and MoneyObjectNumber. The meaning of a line lies in its position alone, so a line added or
 * dropped shifts all the values after it.
 */
#include "gamedata/data_set.h"

#include <optional>

#include "common/strings.h"
#include "platform/os/process.h"

namespace {

constexpr int PictureNameLength = 8;

// Empty until OpenGameDef, and GameDef aborts the process in that state instead of handing out a
// reference to nothing.
std::optional<GameDefFile> OpenFile;

}  // namespace

void OpenGameDef() { OpenFile.emplace(); }

const GameDefFile& GameDef() {
    if (!OpenFile) os::Abort("GAME.DEF is not open");
    return *OpenFile;
}

void LoadDatasetInfo(const std::vector<std::string>& lines) {
    // Line numbers count from 1, as in the section. A line past the end reads as empty text, so a
    // short section doesn't read outside the vector.
    const auto text = [&](std::size_t line) { return line <= lines.size() ? lines[line - 1] : ""; };
    const auto number = [&](int line) { return StrToLong(text(line)); };
    const auto picture = [&](int line) { return Cut(text(line), PictureNameLength); };
    const auto range = [&](int line) { return TextRange{number(line), number(line + 1)}; };
    DataSetInfo = {
        .Name = text(2),
        .Author = text(3),
        .Action179Text = range(4),
        .GoodsNames{{text(6), text(7), text(8)}},
        .BareFortressLocation = picture(9),
        .TavernLocations{{picture(10), picture(11)}},
        .SpecialLocation = picture(12),
        .TeleportNetworkLocation = picture(13),
        .TeleportArrivalLocation = picture(14),
        .RaidLocation = picture(15),
        .SuppliedFortressLocation = picture(16),
        .FortressInsideLocation = picture(17),
        .CombatLocation = picture(18),
        .FirstWords{{{text(19), text(20), text(21)}}},
        .SecondWords{{{text(22), text(23), text(24)}}},
        .Action178Text = range(28),
        .DeliveryFigure = number(30),
        .TrapPercent = static_cast<std::uint8_t>(number(31)),
        .PlayerCombatPictures{{{picture(32), picture(33), picture(34)}}},
    };
    MoneyObjectNumber = static_cast<std::uint16_t>(number(35));
}

// Loops run from 1 to this count and index QuestTable with it, so a larger figure in the setup
// must not get through.
int QuestCount() { return std::min<int>(SetupRecord.QuestCount, TQuestTable::Count); }
