/*
 * Puts questions to the caller and turns his keys or lines into answers. Single keys come through
 * GetKey, which filters them, and the AskYesNo family ends in EchoAnswer, which prints the answer
 * as a word. A TextId with number 0 means that there is no text to print, so a screen that has
 * already shown its question can leave the argument out.
 */
#include "gamedata/prompts.h"

#include "door/caller.h"
#include "door/input.h"
#include "door/output.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory_display.h"
#include "gamedata/live_state.h"

namespace {

namespace text {
constexpr TextId PressKey{8}, WaitForKey{25}, Page{1791}, PressAnyKey{1792};
constexpr TextId Yes{394}, No{395};
}  // namespace text

constexpr char CtrlE = 5, CtrlF = 6;

void PrintIfAny(TextId prompt) {
    if (prompt.Number != 0) Print(prompt);
}

bool EchoAnswer(bool yes) {
    Print(yes ? text::Yes : text::No);
    ResetLineState();
    return yes;
}

// Expects the answer trimmed and in upper case. Under QuitOn::Empty a Q is an ordinary answer, and
// under QuitOn::Q an empty line is; AskSlot then goes on to test it like any other.
bool Quits(QuitOn quit, std::string_view answer) {
    return (answer.empty() && quit != QuitOn::Q) || (answer == "Q" && quit != QuitOn::Empty);
}

}  // namespace

char GetKey() {
    for (;;) {
        const char pressed = DoorReadKey();
        // Without the cast, characters from 128 up would be negative where char is signed, and be
        // swallowed like control keys.
        if (static_cast<unsigned char>(pressed) >= ' ') return pressed;
        if (pressed == key::Enter || pressed == key::Backspace || pressed == CtrlE || pressed == CtrlF) {
            return pressed;
        }
    }
}

char GetUpperKey() { return UpperChar(GetKey()); }

void ErasePrompt() {
    // One character goes for each column left of the cursor: at column 12 that makes 11.
    for (int column = WhereX(); column > 1; --column) RubOutCharacter();
}

void WaitForKey() {
    Print(text::WaitForKey);
    GetKey();
    NewLine();
}

void NewLineWaitForKey() {
    NewLine();
    WaitForKey();
}

void WaitForKeyBeforeFault(std::string_view prompt) {
    if (Caller.BbsType == BbsKind::Maintenance) return;
    WriteText(prompt);
    GetKey();
}

void PressKeyPrompt() {
    const int before = CurrentColor;
    Print(Ink{color::LightGray}, text::PressKey);
    // The colour returns before the wait, so what is printed next has it again; an unknown one
    // cannot be set and is left alone.
    if (before != UnknownColor) SetColor(before);
    GetKey();
    NewLine();
    NewLine();
}

void PressAnyKeyPrompt() {
    Print(text::PressAnyKey);
    GetKey();
    ErasePrompt();
}

char PagePrompt() {
    Print(text::Page, Ink{color::LightGray});
    const char answer = GetUpperKey();
    ErasePrompt();
    return answer;
}

bool AskYesNo(TextId question) {
    PrintIfAny(question);
    return EchoAnswer(GetUpperKey() == 'Y');
}

bool AskYesNoDefaultYes(TextId question) {
    PrintIfAny(question);
    const char answer = GetUpperKey();
    return EchoAnswer(answer == 'Y' || answer == ' ' || answer == key::Enter);
}

bool AskYesNoStrict(TextId question) {
    PrintIfAny(question);
    char answer = 0;
    while (answer != 'Y' && answer != 'N') answer = GetUpperKey();
    return EchoAnswer(answer == 'Y');
}

bool ConfirmKey(TextId yes, TextId no) {
    const bool confirmed = GetUpperKey() == 'Y';
    PrintIfAny(confirmed ? yes : no);
    return confirmed;
}

std::string AskUpperLine(TextId prompt) {
    PrintIfAny(prompt);
    return UpperCase(ReadLine80());
}

std::int32_t AskNumber(TextId prompt) { return StrToLong(AskUpperLine(prompt)); }

// A typed 0 and an answer that is no number look the same to the caller of this function.
std::int64_t AskAmount(TextId prompt) { return ParseInteger(Trim(AskUpperLine(prompt))).value_or(0); }

std::optional<int> AskSlot(const SlotPrompt& prompt) {
    for (;;) {
        if (prompt.Before) prompt.Before();
        if (prompt.NewLineFirst) NewLine();
        PrintIfAny(prompt.Prompt);
        const std::string answer = Trim(UpperCase(ReadLine(prompt.MaxLength)));
        if (Quits(prompt.Quit, answer)) return {};
        if (const auto slot = ParseInteger(answer); slot && *slot >= prompt.First && *slot <= prompt.Last) {
            return *slot;
        }
        if (answer == "?" || (answer == "L" && prompt.ListOnL)) {
            prompt.List ? prompt.List() : ShowInventory(CurrentUser);
        } else if (prompt.Other && prompt.Other(answer)) {
            // An answer that Other accepts returns the same empty result as quitting, so Other
            // itself must record what was chosen. When it returns false or is not set, the loop
            // asks again, starting with Before.
            return {};
        }
    }
}
