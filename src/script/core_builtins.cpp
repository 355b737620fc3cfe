/*
 * Offers the basic built-ins to scripts under fixed numbers. All that the print built-ins write
 * passes through one hook, and registering sets that hook back to the local screen, so another
 * hook has to be set afterwards.
 */
#include "script/core_builtins.h"

#include <charconv>

#include "common/random.h"
#include "common/strings.h"
#include "door/local_screen.h"
#include "platform/console/console.h"
#include "script/builtin.h"
#include "storage/text_file.h"

namespace {

void (*KethOutputHook)(std::string_view text) = LocalWrite;

void PrintArguments() {
    for (const std::string& text : PopArgumentTexts()) KethOutputHook(text);
}

void PrintArgumentLine() {
    PrintArguments();
    KethOutputHook(LineEnd);
}

void StoreString(ScriptAddress variable, std::string_view text, int size) {
    // Zero bytes fill the rest of the variable, at most up to KethStringSize, so nothing of a
    // longer old text remains.
    StoreScriptBytes(variable, PadRight(StringToBytes(text, size), std::min(size, KethStringSize), '\0'));
}

int RandomBelow(int limit) {
    if (limit < 0x10000) return Random(limit & 0xFFFF);
    const int high = Random(0x7FFF);
    // Two draws make one large number. As high stays below 0x7FFF, the sum fits an int: high 2 and
    // low 5 give 131077, and with a limit of 100000 the result is 31077.
    return (high * 0x10000 + Random(0xFFFF)) % limit;
}

/// Decimal, or hexadecimal after a "$"; 0 for any other text.
std::int32_t NumberFromText(std::string_view text) {
    std::string_view digits = TrimLeft(text);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    if (!digits.starts_with('$')) return StrToLong(text);
    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    // The digits must reach the end of the text: "-$1F" gives -31, but "$1G" gives 0. A number too
    // large for 32 bits leaves value at 0.
    if (std::from_chars(digits.data() + 1, last, value, 16).ptr != last) return 0;
    return negative ? -value : value;
}

// Scripts call by these numbers, so a number must keep its meaning. Comparing strings, number 4,
// gives -1, 0 or 1.
constexpr Builtin CoreBuiltins[] = {
    {1, Plain<PrintArgumentLine>},
    {2, Plain<PrintArguments>},
    {3, [](std::string_view text) { return text.size(); }},
    {4, [](std::string_view a, std::string_view b) { return (a > b) - (a < b); }},
    {5, Plain<StoreString>},
    {6, [](std::string_view a, std::string_view b) { return std::string(a).append(b); }},
    {7, Plain<RandomReal>},
    {8, Plain<RandomBelow>},
    {9, Plain<EndKethRun>},
    {10, [](AddressField& variable, std::uint16_t size) { variable = AllocateScriptBlock(size); }},
    {11, [] { return console::ReadLine().value_or(""); }},
    {12, Plain<NumberFromText>},
    {98, [](int number) { return IntToStr(number); }},
    {99, [](double real) { return Round(real); }},
};

}  // namespace

void RegisterCoreBuiltins() {
    SetKethOutputHook(LocalWrite);
    RegisterKethBuiltins(CoreBuiltins);
}

void SetKethOutputHook(void (*hook)(std::string_view text)) { KethOutputHook = hook; }

std::vector<std::string> PopArgumentTexts() {
    std::vector<std::string> texts;
    // A described argument counts as two, so a count of 6 yields three texts.
    for (int left = KethBuiltinArgCount / 2; left > 0; --left) texts.push_back(KethPopDescribed().Text());
    return texts;
}
