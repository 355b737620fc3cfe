// The numbered texts of the data set, and Print, which shows them together with names and figures.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "common/colors.h"
#include "common/fields.h"
#include "common/strings.h"
#include "common/text_ids.h"
#include "door/output.h"

/// A change of colour among the pieces: Print(Ink{color::White}, name).
struct Ink {
    int Color;
};

/// One argument of Print, the log or the news: a game text, a range of them, a colour, a string, a character,
/// or a whole number, which may be a record's field.
struct TextPiece {
    TextPiece(TextId text) : Value(text) {}
    TextPiece(TextRange texts) : Value(texts) {}
    TextPiece(Ink ink) : Value(ink) {}
    TextPiece(char character) : Value(std::string(1, character)) {}
    TextPiece(bool) = delete;
    template <std::convertible_to<std::string_view> Text>
    TextPiece(const Text& text) : Value(std::string(std::string_view(text))) {}
    template <std::integral Number>
    TextPiece(Number number) : Value(IntToStr(number)) {}
    template <std::integral Number>
    TextPiece(Little<Number> field) : Value(IntToStr(field.get())) {}

    std::variant<TextId, TextRange, Ink, std::string> Value;
};
using TextPieces = std::initializer_list<TextPiece>;

void PrintPieces(TextPieces pieces);

/// No line end is added: a game text that ends a line carries its own "|".
template <typename... Pieces>
void Print(const Pieces&... pieces) {
    PrintPieces({TextPiece(pieces)...});
}

/// The pieces, then a new line.
template <typename... Pieces>
void PrintLine(const Pieces&... pieces) {
    Print(pieces...);
    NewLine();
}

/// In a game text "|" ends the line, and a byte from 239 on selects a colour.
void PrintGameString(TextId text);
/// Prints a text with up to five values, each cut to 35 characters, in place of "%1" to "%5".
void PrintGameStringWithMacros(TextId text, std::initializer_list<std::string_view> values);

/// As stored, or as a patch file replaces it.
std::string ReadGameStringRaw(TextId text);
/// With the macros applied.
std::string GameStringText(TextId text);

/// Texts made ready for a file: line ends as CR LF, colours as ANSI sequences or left out.
enum class Colors { Dropped, Kept };
std::string FormatGameString(TextId text, Colors colors = Colors::Dropped);
std::string FormatPieces(TextPieces pieces, Colors colors);

/// For as long as it lives, the pattern is replaced in every game text.
class StringMacro {
public:
    StringMacro(std::string_view pattern, std::string_view replacement);
    ~StringMacro();
    StringMacro(const StringMacro&) = delete;
};

/// Until this is called, with GAME.DEF open, only patched texts have a wording.
void InitGameStringCache();
/// Lines of a number, a blank and a text, which take the place of the data set's own.
void LoadGameStringPatch(std::string_view fileName);

// For the scripts' system values.
int HighestGameString();
int GameStringCacheBytes();
