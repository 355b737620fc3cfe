// The sources that stay text: game texts, menus, and files that are only converted.
#include <algorithm>
#include <map>

#include "common/strings.h"
#include "platform/os/files.h"
#include "storage/data_tables.h"
#include "storage/game_def.h"
#include "storage/text_file.h"
#include "tools/mkworld/commands.h"

namespace mkworld {
namespace {

/// STRINGS.TXT reaches at least this far, so that no text of another source takes a number that the game
/// prints.
constexpr int LastFixedText = 3199;

/// Of numbered things: the line that gave each number.
using Numbered = std::map<int, Line>;

void Claim(Numbered& numbered, const std::string& kind, int number, const Line& line) {
    const auto [entry, isNew] = numbered.emplace(number, line);
    if (!isNew) line.Fail(kind + " " + IntToStr(number) + " is already given at " + entry->second.Where);
}

/// COMPILE turns these into dots.
bool IsUnprintable(unsigned char glyph) { return glyph < ' ' || (glyph >= 0xE2 && glyph != 0xFE); }

/// The line of STRINGS.TXT for a wording.
std::string StringsLine(std::string_view wording, const Line& line) {
    if (wording.size() >= 2 && wording.front() == '"' && wording.back() == '"')
        wording = wording.substr(1, wording.size() - 2);
    std::string text(wording);
    if (text.ends_with(' ') || text.ends_with('~')) text += '~';
    if (text.size() > MaxStringsLine) line.Fail("the text is longer than 180 bytes");
    if (const auto glyph = std::ranges::find_if(text, IsUnprintable); glyph != text.end())
        line.Fail(std::string("a game text cannot hold the character ") + *glyph);
    return text;
}

/// Lines of "12 wording", "12-14 wording" or "+ wording".
void ReadTexts(const std::string& file, Numbered& texts) {
    int last = -1;
    for (const Line& line : ReadStatements(file)) {
        const std::string head = line.Text.substr(0, line.Text.find(' '));
        const auto bounds = Split(head, '-');
        const bool follows = head == "+" && last >= 0;
        const int first = follows ? last + 1 : line.Number(bounds.front(), 0, MaxTextNumber);
        last = follows ? first : line.Number(bounds.back(), first, MaxTextNumber);
        const Line worded{StringsLine(Trim(line.Text.substr(head.size())), line), line.Where};
        for (int number = first; number <= last; ++number) Claim(texts, "text", number, worded);
    }
}

void WriteStrings(const FileNames& files, const std::string& markerStart, const std::string& markerEnd) {
    Numbered texts;
    for (const std::string& file : files) ReadTexts(file, texts);
    texts.try_emplace(0);  // records refer to text 0 where they have none
    std::vector<std::string> lines;
    for (int number = 0; number <= std::max(LastFixedText, texts.rbegin()->first); ++number)
        lines.push_back(texts.contains(number) ? texts[number].Text
                                               : (markerStart + IntToStr(number)).append(markerEnd));
    os::ReplaceFile(StringsFileName, JoinLines(lines));
}

}  // namespace

void MakeTexts(const FileNames& files) { WriteStrings(files, "<unworded ", ">"); }

void MakeNumberedTexts(const FileNames& files) { WriteStrings(files, "[", "]"); }

void MakeMenus(const FileNames& files) {
    Numbered menus;
    std::vector<std::string> lines;
    for (const std::string& file : files) {
        lines.push_back("; ---- " + OutputName(file));
        for (const Line& line : ReadAllLines(file)) {
            const auto words = SplitWords(line.Text);
            if (words.size() >= 2 && (UpperCase(words[0]) == "MENU" || UpperCase(words[0]) == "DUPEMENU"))
                Claim(menus, "menu", line.Number(words[1], 1, MaxMenuNumber), line);
            lines.push_back(line.Text);
        }
    }
    os::ReplaceFile("MENU.TXT", JoinLines(lines));
}

void MakeCopies(const FileNames& files) {
    for (const std::string& file : files) {
        std::string content;
        for (const Line& line : ReadAllLines(file)) content.append(line.Text).append(LineEnd);
        os::ReplaceFile(OutputName(file), content);
    }
}

}  // namespace mkworld
