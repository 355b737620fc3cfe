/*
 * Turns texts into numbered entries of an index and gathers their characters in one block of data.
 * AddString converts colour codes first, AddKethString does not; both go on to AddStringRaw, which
 * gives each text a new number, and Store, which decides where its characters lie. Equal texts can
 * share their characters, but not their number, so ranges of consecutive numbers stay possible.
 */
#include "compiler/string_pool.h"

#include "common/colors.h"
#include "common/strings.h"
#include "compiler/screen.h"

namespace compiler {
namespace {

constexpr int TextsPerRefresh = 50;

constexpr auto HashWordTable = [] {
    std::array<std::uint16_t, 256> table{0xABF9, 0x2607, 0xEA18, 0xF099, 0xB93B, 0x8F83, 0xC34A, 0x3C1A};
    std::uint32_t state = 1;
    // The entries behind the eight given ones are the upper halves of a running 32-bit state that
    // wraps around on overflow.
    for (std::size_t i = 8; i < table.size(); ++i) {
        state = state * 1664525 + 1013904223;
        table[i] = state >> 16;
    }
    return table;
}();

std::uint32_t HashString(std::string_view text) {
    std::uint32_t hash = 0;
    for (const unsigned char character : text) hash = hash << 1 ^ HashWordTable[character];
    return hash;
}

/// The square 0xFE would read as a colour, so it travels as a 0 byte.
char Printable(unsigned char character) {
    if (character == 0xFE) return '\0';
    return character >= 0xE2 || (character >= 0x01 && character <= 0x1F) ? '.' : character;
}

}  // namespace

std::string ConvertColourCodes(std::string_view text) {
    std::string converted;
    int colour = color::LightGray;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            converted += Printable(text[i]);
        } else if (i + 1 < text.size()) {
            // A known code takes two characters and gives one colour byte. After an unknown one
            // the colour in force is written again and the next character is kept; an ampersand at
            // the very end is dropped.
            if (const auto code = LeadingColorCode(text.substr(i))) {
                colour = *code;
                ++i;
            }
            converted += static_cast<char>(FirstColorByte + colour);
        }
    }
    return converted;
}

int StringPool::AddString(std::string_view text, const Source& source) {
    return AddStringRaw(ConvertColourCodes(text), source.Where());
}

int StringPool::AddKethString(std::string_view text, std::string_view fileName) {
    return AddStringRaw(text, fileName);
}

int StringPool::AddStringRaw(std::string_view text, std::string_view where) {
    if (NextTextNumber() > MaxTextNumber)
        FatalStop("Too many strings: a data set holds at most " + IntToStr(MaxTextNumber + 1) + ".", where);
    // Cut after the conversion, since Store writes the length into a single byte.
    index_.push_back(Store(text.substr(0, MaxStringLength)));
    if (LastTextNumber() % TextsPerRefresh == 0) ShowStatus();
    return LastTextNumber();
}

TStringIndexEntry StringPool::Store(std::string_view text) {
    // An empty text takes up a number but no data.
    if (text.empty()) {
        ++nilCount_;
        return {};
    }
    Bucket& bucket = stringHashTable_[HashString(text) % stringHashTable_.size()];
    // Different texts can fall into one bucket, so the text itself is compared.
    if (bucket.Text == text) {
        ++bucket.UseCount;
        ++duplicateCount_;
        return bucket.Entry;
    }
    const auto entry = TStringIndexEntry::At(data_.size());
    data_.append(1, static_cast<char>(text.size())).append(text);
    // A bucket remembers one text. A text met once gives way to a newcomer; one met twice stays,
    // and the newcomer is stored without being remembered.
    if (bucket.UseCount < 2) bucket = {std::string(text), entry, 1};
    return entry;
}

void StringPool::Extend(TextRange& range, std::string_view text, const Source& source) {
    range.Last = AddString(text, source);
    // First 0 marks an empty range: a text numbered 40 makes it 40 to 40, and the next one 40 to
    // 41.
    if (range.First == 0) range.First = range.Last;
}

TextRange StringPool::ReadTextRange(Source& source, std::string_view terminator) {
    const int first = NextTextNumber();
    // The closing line is read but not stored; with an empty terminator, reading goes on to the
    // end of the file.
    while (source.Next() && (terminator.empty() || !EqualsIgnoringCase(Trim(source.Line()), terminator))) {
        AddString(source.Line() + "|", source);
    }
    return {first, LastTextNumber()};
}

void StringPool::ShowStatus() const { RefreshStatus(LastTextNumber(), duplicateCount_, nilCount_); }

std::string StringPool::StringIndex() const {
    return std::string(BytesOf(TStringIndexHeader{.LastTextNumber = LastTextNumber()}))
        .append(BytesOfAll(index_));
}

}  // namespace compiler
