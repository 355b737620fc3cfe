/*
 * Carries values between the game's hooks and the scripts that answer them. The parameters of a
 * hook lie in shared variables, which one group of built-ins copies into the script's own
 * variables; another group stores the script's answer in a result variable.
 */
#include "script/hooks.h"

#include "engine/builtins/tables.h"

namespace {

void GetSquare(Place square, Word& level, Word& x, Word& y) {
    level = square.Level;
    x = square.X;
    y = square.Y;
}

void GetMove(Word& level, Word& x, Word& y, Byte& probe) {
    GetSquare(MoveOkSquare, level, x, y);
    probe = MoveOkProbe;
}

void GetEntry(Word& kind, Word& number) {
    kind = EnterEntryKind;
    number = EnterEntryNumber;
}

void SetEnterString(std::string_view text) {
    // The target is a pointer that may be null; the text is then dropped without a message.
    if (EnterStringTarget) *EnterStringTarget = text;
}

constexpr Builtin Table[] = {
    {150, Plain<GetMove>},
    {153, [](std::uint8_t result) { MoveOkResult = result; }},
    {159, [](Word& level, Word& x, Word& y) { GetSquare(EnterSquare, level, x, y); }},
    {160, Plain<GetEntry>},
    {179, Plain<SetEnterString>},
    {190, [](std::uint8_t result) { WarpInCombatResult = result; }},
    {197, [](AddressField& variable) { variable = CheckEmWarpRecord; }},
    {198, [](std::uint8_t result) { CheckEmWarpResult = result; }},
};

}  // namespace

BuiltinTable HookBuiltins() { return Table; }
