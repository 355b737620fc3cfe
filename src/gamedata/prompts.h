// The small dialogues that every screen uses: pauses, yes or no, and the choice of a numbered slot.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/records/user.h"
#include "common/text_ids.h"

/// A printable key, Enter, Backspace, Ctrl-E or Ctrl-F; other control keys are swallowed.
char GetKey();
char GetUpperKey();

/// Rubs out the line back to its first column.
void ErasePrompt();

void WaitForKey();
void NewLineWaitForKey();
/// Before the program stops on a fault: the caller reads the lines above until he presses a key. A
/// maintenance run has nobody to press one, and mostly no terminal, so there a wait would end as a lost
/// carrier: it waits for none.
void WaitForKeyBeforeFault(std::string_view prompt);
/// Keeps the current colour, and leaves two new lines.
void PressKeyPrompt();
/// Erases its prompt again, as PagePrompt does.
void PressAnyKeyPrompt();
/// Returns the key in upper case: S means stop, N non-stop.
char PagePrompt();

// Each prints the question, if there is one, and then the answer in words.
/// Only Y is yes.
bool AskYesNo(TextId question = {});
/// Enter and the space bar are yes too.
bool AskYesNoDefaultYes(TextId question = {});
/// Waits for Y or N.
bool AskYesNoStrict(TextId question = {});
/// Reads one key, of which only Y is yes, and prints the one text or the other.
bool ConfirmKey(TextId yes, TextId no);

/// Prints the prompt and reads a line of up to 80 characters, in upper case.
std::string AskUpperLine(TextId prompt = {});
/// What is not a number reads as 0.
std::int32_t AskNumber(TextId prompt = {});
/// The same for money, which has 64 bits.
std::int64_t AskAmount(TextId prompt = {});

enum class QuitOn { EmptyOrQ, Empty, Q };

/// The defaults ask for a slot of the player's inventory: AskSlot({.Prompt = text::WhichItem}).
struct SlotPrompt {
    TextId Prompt;
    int First = 1, Last = InventorySize;
    std::function<void()> List{};  // what "?" shows, when it is not the inventory
    bool ListOnL = true;
    QuitOn Quit = QuitOn::EmptyOrQ;
    bool NewLineFirst = false;
    int MaxLength = 80;
    std::function<void()> Before{};  // runs before each question
    /// Gets every other answer, such as "ALL" or a number out of range; true ends the question.
    std::function<bool(std::string_view answer)> Other{};
};

/// Asks until it has a number from First to Last; nothing when the player leaves the question.
std::optional<int> AskSlot(const SlotPrompt& prompt);
