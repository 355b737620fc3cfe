#include "play/society/news.h"

#include "door/caller.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"
#include "platform/os/files.h"
#include "storage/game_lock.h"
#include "storage/text_file.h"

namespace {

namespace text {
constexpr TextId NoNews{2844};
}

constexpr int NewsPageLines = 24, LogPageLines = 23;

/// All of it is filed before any is shown, since other nodes add news while this one waits for keys.
/// Nothing when the player has neither file.
std::optional<std::string> CollectNews(int user) {
    const GameFilesLock lock;
    if (LiveWorld.GameHasEnded()) return {};
    const std::string pendingFile = live_file::PendingNews(user), oldFile = live_file::OldNews(user);
    if (const auto pending = os::ReadFileIfPresent(pendingFile)) {
        os::AppendToFile(oldFile, JoinLines(SplitLines(*pending)), os::Privacy::Private);
        os::EraseFile(pendingFile);
    }
    return os::ReadFileIfPresent(oldFile);
}

/// Entries are indented; what is not heads a visit or a day.
int LogLineColor(std::string_view line) {
    return line.size() > 2 && !line.starts_with(' ') ? color::Green : color::White;
}

bool ReaderStops() {
    Print(Ink{color::LightCyan}, "[C]ontinue,[S]top ? ");
    const char answer = GetUpperKey();
    ErasePrompt();
    return answer == 'S';
}

}  // namespace

std::string StripAnsi(std::string_view line) {
    constexpr std::string_view Introducer = "\x1B[", FinalLetters = "ABCDHJKfkmsu";
    std::string plain(line);
    for (std::size_t start; (start = plain.find(Introducer)) != std::string::npos;) {
        const std::size_t last = plain.find_first_of(FinalLetters, start);
        plain.erase(start, last == std::string::npos ? last : last + 1 - start);
    }
    return plain;
}

void ShowNews(int user) {
    ClearScreen();
    SetColor(color::LightGray);
    const std::optional<std::string> news = CollectNews(user);
    if (!news) {
        Print(text::NoNews);
        NewLineWaitForKey();
        return;
    }
    int shown = 0;
    for (const std::string& line : SplitLines(*news)) {
        WriteLine(Cut(Caller.AnsiEnabled ? line : StripAnsi(line), MaxStringLength));
        // The line's own sequences have changed the colour behind SetColor's back.
        CurrentColor = UnknownColor;
        if (++shown % NewsPageLines == 0) NewLineWaitForKey();
    }
    if (shown % NewsPageLines != 0) NewLineWaitForKey();
}

void ShowLog() {
    int shown = 0;
    for (const std::string& line : ReadLinesIfPresent(live_file::Log)) {
        PrintLine(Ink{LogLineColor(line)}, Cut(line, MaxStringLength));
        if (++shown % LogPageLines == 0 && ReaderStops()) break;
    }
    NewLineWaitForKey();
}
