/*
 * Converts between code page 437 bytes and Unicode through one table in which a glyph's position
 * is its byte. The UTF-8 functions go through a string character by character and leave the lookup
 * to ToUnicode and FromUnicode.
 */
#include "platform/console/code_page.h"

#include <bit>

namespace console {
namespace {

constexpr std::u32string_view Glyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(Glyphs.size() == 256);

constexpr char32_t FirstBeyondAscii = 0x80;

}  // namespace

// Where char is signed, bytes from 128 up would otherwise be negative positions.
char32_t ToUnicode(char glyph) { return Glyphs[static_cast<unsigned char>(glyph)]; }

std::optional<char> FromUnicode(char32_t character) {
    // ASCII keeps its value, so a carriage return stays 13. Searching for a space would find
    // position 0 instead of 32.
    const std::size_t code = character < FirstBeyondAscii ? character : Glyphs.find(character);
    if (code == std::u32string_view::npos) return {};
    return static_cast<char>(code);
}

std::string ToUtf8(std::string_view glyphs) {
    std::string text;
    for (const char glyph : glyphs) {
        const char32_t character = ToUnicode(glyph);
        constexpr unsigned char LeadMarks[] = {0x00, 0xC0, 0xE0};
        // The number of bytes after the lead: 1 for é (U+00E9), which becomes C3 A9, and 2 for ░
        // (U+2591).
        int following = (character >= FirstBeyondAscii) + (character >= 0x800);
        text += static_cast<char>(LeadMarks[following] | character >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
    }
    return text;
}

std::optional<std::string> FromUtf8(std::string_view text) {
    std::string glyphs;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = text[at++];
        const int length = std::countl_one(lead);
        // One leading 1 bit marks a stray continuation byte; four begin a character beyond U+FFFF,
        // where the table has none.
        if (length == 1 || length > 3) return {};
        char32_t character = lead & 0x7F >> length;
        for (int i = 1; i < length; ++i) {
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return {};
            character = character << 6 | (text[at++] & 0x3F);
        }
        const std::optional<char> glyph = FromUnicode(character);
        if (!glyph) return {};
        glyphs += *glyph;
    }
    return glyphs;
}

}  // namespace console
