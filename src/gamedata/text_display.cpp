#include "gamedata/text_display.h"

#include "door/input.h"
#include "gamedata/game_texts.h"
#include "gamedata/prompts.h"
#include "platform/os/files.h"
#include "storage/sectioned_document.h"
#include "storage/text_file.h"

namespace {

namespace text {
constexpr TextId BeforeMissingFile{1789}, AfterMissingFile{1790};
}

constexpr int PageLines = 24, SectionPageLines = 23;
constexpr char CtrlC = 3, CtrlK = 11, CtrlS = 19, EndOfText = 26;

class Pager {
public:
    /// A page may begin with lines counted already.
    explicit Pager(int pageLines, int counted = 0) : pageLines_(pageLines), shown_(counted) {
        SetColor(color::LightGray);
    }

    /// Asks when the page is full; false when the reader has had enough.
    bool GoesOn() {
        if (shown_ == pageLines_ && !nonStop_) {
            const char answer = PagePrompt();
            if (answer == 'S') return false;
            nonStop_ = answer == 'N';
            shown_ = 0;
        }
        return true;
    }

    /// The same before a line, which it counts.
    bool AllowsLine() {
        if (!GoesOn()) return false;
        ++shown_;
        return true;
    }

private:
    int pageLines_, shown_ = 0;
    bool nonStop_ = false;
};

bool ReaderAborts() {
    char pressed = ReadKeyWithin(0).value_or(0);
    if (pressed == CtrlS) pressed = DoorReadKey();
    return pressed == CtrlC || pressed == CtrlK;
}

enum class Ending { Finished, Stopped, Aborted };

/// A last line without a line end leaves the cursor behind it, where pictures put their prompt.
Ending ShowLines(const std::vector<std::string>& lines, Pager& pager, bool endLastLine) {
    for (const std::string& line : lines) {
        if (!pager.AllowsLine()) return Ending::Stopped;
        if (ReaderAborts()) {
            NewLine();
            return Ending::Aborted;
        }
        endLastLine || &line != &lines.back() ? WriteLine(line) : WriteText(line);
    }
    return Ending::Finished;
}

std::optional<std::string> ReadOrReport(std::string_view name) {
    std::optional<std::string> content = os::TryReadFile(name);
    if (content) return content->substr(0, content->find(EndOfText));
    Print(text::BeforeMissingFile, name, text::AfterMissingFile);
    NewLineWaitForKey();
    return {};
}

}  // namespace

void ShowTextFile(std::string_view name, bool pressKeyAtEnd) {
    const auto content = ReadOrReport(name);
    if (!content) return;
    const bool endsLastLine = content->ends_with('\n');
    Pager pager(PageLines);
    Ending ending = ShowLines(SplitLines(*content), pager, endsLastLine);
    // A file's pages end at its line feeds, so a last one that fills a page is followed by its prompt too.
    if (ending == Ending::Finished && endsLastLine && !pager.GoesOn()) ending = Ending::Stopped;
    if (pressKeyAtEnd && ending == Ending::Finished) PressAnyKeyPrompt();
}

void ShowTextSection(std::string_view name, std::string_view tag) {
    const auto content = ReadOrReport(name);
    if (!content) return;
    const auto section = FindSection(SplitLines(*content), tag);
    if (!section) {
        PrintLine("Error in file: ", name, "!");
        return;
    }
    // The first page is a line shorter than the others.
    Pager pager(SectionPageLines, 1);
    if (ShowLines(*section, pager, true) != Ending::Aborted) PressAnyKeyPrompt();
}

void ShowGameStringRange(TextRange texts, bool pressKeyAtEnd) {
    Pager pager(PageLines);
    for (int number = texts.First; texts.First != 0 && number <= texts.Last; ++number) {
        if (!pager.AllowsLine()) return;
        Print(TextId{number});
    }
    if (pressKeyAtEnd) PressAnyKeyPrompt();
}
