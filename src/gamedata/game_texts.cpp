/*
 * Finds the wording of numbered texts and sends it, mixed with names, figures and colours, to the
 * screen or into a string. The wording comes from the patch lines, or else through two page caches
 * over GAME.DEF, where an index entry gives the offset of the characters. Macros are applied next,
 * and Render then splits the result into runs of text and colour changes for one of two sinks. The
 * macros are shared state, so a living one also alters texts that are formatted into strings.
 */
#include "gamedata/game_texts.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "common/exit_chain.h"
#include "door/output.h"
#include "gamedata/data_set.h"
#include "storage/page_cache.h"
#include "storage/text_file.h"

namespace {

constexpr int EntrySize = sizeof(TStringIndexEntry), EntriesPerPage = 128, IndexPages = 8;
constexpr int TextPageSize = 1024, TextPages = 16;
// The limits of the format.
constexpr int TextNumberLimit = 129 * EntriesPerPage, TextOffsetLimit = 769 * TextPageSize;

constexpr char LineBreak = '|';
constexpr char SmallSquare = '\xFE';  // its own byte would select a colour, so texts hold a 0 for it

struct TextPool {
    int LastNumber;
    PageCache Index, Data;
};
std::optional<TextPool> Pool;
std::map<int, std::string> Patches;

struct Macro {
    std::string Pattern, Replacement;
};
std::vector<Macro> Macros;

[[noreturn]] void FailBeyondTables(int number) {
    LocalWrite("\a");
    ComplainOfFault("Game text " + IntToStr(number) + " lies beyond the text tables of GAME.DEF.");
    Halt(FaultExitCode);
}

/// A replacement may bring in patterns, even its own, so the passes are counted.
std::string ApplyStringMacros(std::string text) {
    bool changed = true;
    // Each pass replaces just the first match of each pattern, so a text with three times %1 needs
    // three passes and a fourth that finds nothing. The limit ends the work when a replacement
    // contains its own pattern.
    for (std::size_t pass = 0; changed && pass < MaxStringLength; ++pass) {
        changed = false;
        for (const auto& [pattern, replacement] : Macros) {
            const std::size_t at = text.find(pattern);
            if (pattern.empty() || at == std::string::npos) continue;
            text = Cut(text.replace(at, pattern.size(), replacement), MaxStringLength);
            changed = true;
        }
    }
    return text;
}

// The two places to which pieces go.

struct ScreenSink {
    void Text(std::string_view text) {
        if (!text.empty()) WriteText(text);
    }
    void Color(int color) { SetColor(color); }
};

struct StringSink {
    Colors Mode;
    std::string Result{};

    void Text(std::string_view text) { Result += text; }
    void Color(int color) {
        if (Mode == Colors::Kept) Result += ColorCode(color);
    }
};

void Render(TextId text, auto& sink) {
    std::string pending;
    for (const char character : GameStringText(text)) {
        // The byte must be unsigned, since a plain char from 128 on can be negative and would then
        // never reach the colour range. The text gathered so far goes out first, so that it keeps
        // the old colour.
        if (const unsigned char byte = character; byte >= FirstColorByte) {
            sink.Text(std::exchange(pending, {}));
            sink.Color(byte - FirstColorByte);
        } else if (character == LineBreak) {
            pending += LineEnd;
        } else {
            pending += character == '\0' ? SmallSquare : character;
        }
    }
    sink.Text(pending);
}

void Render(TextRange texts, auto& sink) {
    if (texts.First == 0) return;
    for (int number = texts.First; number <= texts.Last; ++number) Render(TextId{number}, sink);
}

void Render(Ink ink, auto& sink) { sink.Color(ink.Color); }

// Strings from the caller pass as they are: a | or a %1 in a name is neither a line end nor a
// macro.
void Render(const std::string& text, auto& sink) { sink.Text(text); }

void RenderPieces(TextPieces pieces, auto& sink) {
    for (const TextPiece& piece : pieces) std::visit([&](auto& value) { Render(value, sink); }, piece.Value);
}

}  // namespace

void InitGameStringCache() {
    const StringSection strings = GameDef().LocateStrings();
    const os::File& file = GameDef().File();
    Pool.emplace(TextPool{strings.LastTextNumber,
                          {file, strings.IndexStart, EntriesPerPage * EntrySize, IndexPages},
                          {file, strings.DataStart, TextPageSize, TextPages}});
}

void LoadGameStringPatch(std::string_view fileName) {
    for (const std::string& line : ReadLines(fileName)) {
        if (line.empty() || line[0] == ';') continue;
        const std::size_t blank = line.find(' ');
        const bool numbered = blank != std::string::npos;
        // The first line for a number wins, and a line without a blank becomes text 0.
        Patches.try_emplace(numbered ? StrToLong(line.substr(0, blank)) : 0,
                            line.substr(numbered ? blank + 1 : 0, MaxStringLength));
    }
}

int HighestGameString() { return Pool ? Pool->LastNumber : 0; }

int GameStringCacheBytes() { return Pool ? Pool->Index.Capacity() + Pool->Data.Capacity() : 0; }

std::string ReadGameStringRaw(TextId text) {
    // A patch is looked up before the limits are checked, so it may have a number that the tables
    // could not hold.
    if (const auto patch = Patches.find(text.Number); patch != Patches.end()) return patch->second;
    // From 16512 on the program halts; a number below that but above the last one is merely an
    // empty text.
    if (text.Number < 0 || text.Number >= TextNumberLimit) FailBeyondTables(text.Number);
    if (!Pool || text.Number > Pool->LastNumber) return {};
    const auto entry = RecordFrom<TStringIndexEntry>(Pool->Index.Read(text.Number * EntrySize, EntrySize));
    if (entry.empty()) return {};
    if (entry.Offset() >= TextOffsetLimit) FailBeyondTables(text.Number);
    const int length = RecordFrom<Byte>(Pool->Data.Read(entry.Offset(), 1));
    return Pool->Data.Read(entry.Offset() + 1, length);
}

std::string GameStringText(TextId text) { return ApplyStringMacros(ReadGameStringRaw(text)); }

StringMacro::StringMacro(std::string_view pattern, std::string_view replacement) {
    Macros.push_back({std::string(pattern), std::string(replacement)});
}

// This drops the newest macro, whichever object is ending, so macros must end in the reverse order
// of their making. Local objects and the elements of an array do so.
StringMacro::~StringMacro() { Macros.pop_back(); }

void PrintPieces(TextPieces pieces) {
    ScreenSink screen;
    RenderPieces(pieces, screen);
}

std::string FormatPieces(TextPieces pieces, Colors colors) {
    StringSink sink{colors};
    RenderPieces(pieces, sink);
    return sink.Result;
}

std::string FormatGameString(TextId text, Colors colors) { return FormatPieces({text}, colors); }

void PrintGameString(TextId text) { Print(text); }

void PrintGameStringWithMacros(TextId text, std::initializer_list<std::string_view> values) {
    constexpr int MaxValueLength = 35;
    std::optional<StringMacro> macros[5];
    for (std::size_t i = 0; i < std::size(macros); ++i) {
        const std::string_view value = i < values.size() ? values.begin()[i] : "";
        // Values that are not given become empty, so with two values %3 to %5 vanish from the
        // text.
        macros[i].emplace("%" + IntToStr(i + 1), Cut(value, MaxValueLength));
    }
    Print(text);
}
