/*
 * Saves a script's described arguments as one registry text, with a blank between values, and
 * reads such a text back into variables. Both directions take the arguments from the top of the
 * stack down, so a script must list its variables in the order in which it listed the values. The
 * text does not record kinds: the descriptor of each variable decides how its part is read.
 */
#include "script/parameters.h"

#include <charconv>
#include <utility>

#include "common/strings.h"
#include "door/output.h"
#include "script/builtin.h"
#include "storage/registry.h"

namespace {

constexpr int MaxIntegerLength = 16;

/// Those that follow the section and the key.
int DescribedCount() { return (KethBuiltinArgCount - 2) / 2; }

/// The shortest text that reads back as the same real.
std::string ExactText(double value) {
    char buffer[32];
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), value).ptr};
}

std::string StoredText(const DescribedValue& value) {
    switch (value.Kind) {
        case ArgKind::Integer:
        // The sign counts towards the 16 characters, so -1234567890123456 is stored without its
        // last digit.
        case ArgKind::PlainInteger: return Cut(IntToStr(WidenKethInteger(value.Slot())), MaxIntegerLength);
        case ArgKind::Real: return ExactText(RealFromBytes(value.Slot()));
        case ArgKind::Pointer:
            WriteLine("KETH programmer error: attempt to write pointer using putparam");
            return value.Text();
        default: return value.Text();
    }
}

void PutParameter(std::string_view section, std::string_view key) {
    std::string text;
    // An argument count of 6 means the section, the key and two described values.
    for (int left = DescribedCount(); left > 0; --left) {
        const DescribedValue value = KethPopDescribed();
        if (value.Kind <= ArgKind::PlainInteger) text += ' ' + StoredText(value);
    }
    // Removes the blank put before the first value. Without values, an empty text is stored.
    SetRegistryValue(section, key, text.erase(0, 1));
}

/// The last word stays in the text, so every further variable reads it again.
std::string NextWord(std::string& text) {
    const std::size_t blank = text.find(' ');
    std::string word = text.substr(0, blank);
    // "12 7" read into three integers gives 12, 7 and 7.
    if (blank != std::string::npos) text.erase(0, text.find_first_not_of(' ', blank));
    return word;
}

double RealFromWord(std::string_view word) { return ParseReal(word).value_or(0); }

std::string IntegerBytes(std::string_view word, TKethArgDescriptor variable) {
    // A word that is no integer is read as a real and rounded, so "2.7" gives 3; one that is
    // neither gives 0.
    const std::int64_t value = ParseInteger(word).value_or(Round(RealFromWord(word)));
    const bool narrowed =
        variable.Kind == ArgKind::Integer && variable.Size > 0 && variable.Size < KethSlotSize;
    // Narrowing moves the sign into the top bit of the shorter integer; the other way just keeps
    // the low bytes. For 200 in one byte that is 72 against 0xC8.
    return narrowed ? NarrowKethInteger(value, variable.Size) : Cut(BytesOf(Comp(value)), variable.Size);
}

/// The bytes for such a variable, from the front of the text.
std::string TakeValue(std::string& text, TKethArgDescriptor variable) {
    const auto [size, kind] = variable;
    switch (kind) {
        // A string takes all the text that is left, blanks included, so it has to be the last
        // variable. Those after it read an empty text.
        case ArgKind::String: return StringToBytes(std::exchange(text, {}), size);
        case ArgKind::Boolean: return {EqualsIgnoringCase(NextWord(text), "TRUE")};
        case ArgKind::Integer:
        case ArgKind::PlainInteger: return IntegerBytes(NextWord(text), variable);
        case ArgKind::Character: return PadRight(NextWord(text), 1, '\0');
        // For a size that no real has, no word is taken and the variable keeps its value.
        case ArgKind::Real: return IsRealSize(size) ? RealToBytes(RealFromWord(NextWord(text)), size) : "";
        case ArgKind::Pointer:
            WriteLine("KETH programmer error: attempt to read pointer using getparam");
            return Repeat('\0', size);
    }
    return {};
}

bool GetParameter(std::string_view section, std::string_view key) {
    const auto stored = GetRegistryValue(section, key);
    // A missing parameter still runs the loop: the arguments must leave the stack, and the
    // variables get values such as 0, FALSE or an empty string. Only the result tells this from a
    // stored empty text.
    std::string text = stored.value_or("");
    for (int left = DescribedCount(); left > 0; --left) {
        const TKethArgDescriptor descriptor = KethPopArgDescriptor();
        const ScriptAddress variable = KethPopPointer();
        StoreScriptBytes(variable, TakeValue(text, descriptor));
    }
    return stored.has_value();
}

constexpr Builtin ParameterBuiltins[] = {
    {191, Plain<PutParameter>},
    {192, Plain<GetParameter>},
    {193,
     [](std::string_view section, std::string_view key) { SetRegistryValue(section, key, DeletedValue); }},
    {194, [](std::string_view section,
             std::string_view key) { return GetRegistryValue(section, key).has_value(); }},
    {208, Plain<DeleteRegistryKeys>},
    {218, Plain<DeleteRegistrySection>},
};

}  // namespace

void RegisterParameterBuiltins() { RegisterKethBuiltins(ParameterBuiltins); }
