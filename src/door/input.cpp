/*
 * Delivers keys from three sources in a fixed order: the rest of a key macro, the caller's line
 * with its type-ahead buffer, and the local keyboard. Reads that wait go through AwaitKey, which
 * checks carrier and time limit in each round, so a lost caller or spent time ends the program
 * from inside a read. The public functions add deadlines, a filter and line editing on top.
 */
#include "door/input.h"

#include <algorithm>

#include "common/exit_chain.h"
#include "common/strings.h"
#include "door/caller.h"
#include "door/chat.h"
#include "door/display.h"
#include "door/output.h"
#include "door/serial_port.h"
#include "door/system_info.h"
#include "platform/console/console.h"
#include "platform/console/events.h"
#include "platform/os/process.h"
#include "storage/registry.h"

namespace {

constexpr int MacroKeys = 7, MaxQueuedKeys = 32;
constexpr int BonusStep = 5;

/// The rest of a key macro.
std::string macroQueue;

char TakeFirst(std::string& keys) {
    const char key = keys.front();
    keys.erase(0, 1);
    return key;
}

/// Gives the key that the sysop's key stands for, or 0.
char ServeSysopKey(std::uint8_t scanCode) {
    namespace scan = console::scan;
    // The arrows become the digits of a numeric keypad. The other keys act at once and give 0, so
    // the read that is under way goes on waiting.
    switch (scanCode) {
        case scan::Up: return '8';
        case scan::Left: return '4';
        case scan::Right: return '6';
        case scan::Down: return '2';
        case scan::Home: Caller.BonusMinutes += BonusStep; break;
        case scan::End: Caller.BonusMinutes -= BonusStep; break;
        case scan::Alt('C'): Chat(); break;
        case scan::Alt('I'): ShowSystemInfo(); break;
    }
    return 0;
}

bool CallerKeyWaiting() {
    if (Caller.LocalMode) return false;
    // Many terminals send a NUL after Enter, and it is no key.
    if (TypeAheadBuffer.empty() && ComPeekByte() == '\0') ComReadByte();
    return !TypeAheadBuffer.empty() || ComPeekByte();
}

/// 0 when there is none.
char TakeTypedKey() {
    if (CallerKeyWaiting()) {
        LastKeyFromCaller = true;
        // The dereference relies on CallerKeyWaiting having just seen a byte.
        return TypeAheadBuffer.empty() ? *ComReadByte() : TakeFirst(TypeAheadBuffer);
    }
    console::Console& keyboard = console::Current();
    if (!keyboard.KeyPressed()) return 0;
    LastKeyFromCaller = false;
    // On a text console, 0 announces a special key whose scan code follows, so a second read must
    // fetch it.
    const char key = keyboard.ReadKey();
    // A window's keyboard gives no scan codes.
    return key == 0 && !HasLocalGraphics() && keyboard.KeyPressed() ? ServeSysopKey(keyboard.ReadKey()) : key;
}

char ExpandKeyMacro(char key) {
    // Codes 1 to 7, which are Ctrl-A to Ctrl-G, select MACRO_1 to MACRO_7. Without a stored macro
    // the key stands for itself.
    if (key < 1 || key > MacroKeys) return key;
    std::string keys =
        GetRegistryValue(KeyMacroSection(MacroUserNumber()), "MACRO_" + IntToStr(key)).value_or("");
    if (keys.empty()) return key;
    std::ranges::replace(keys, '|', key::Enter);
    // The first key is returned now and up to 32 more are queued: "ab|" gives a at once, then b
    // and Enter.
    macroQueue = keys.substr(1, MaxQueuedKeys);
    return keys.front();
}

/// Ends as soon as a key arrives.
void IdleWait(os::Milliseconds limit) {
    const int descriptor = Caller.LocalMode ? -1 : ComListen();
    // A key already in TypeAheadBuffer would not wake a wait on the descriptor, so the wait is cut
    // to nothing.
    if (CallerKeyWaiting()) limit = {};
    console::Current().Wait(limit, descriptor);
}

std::optional<char> AwaitKey(os::Milliseconds deadline) {
    // Macro keys come back before the hooks and the carrier and time checks below.
    if (MacrosEnabled && !macroQueue.empty()) return TakeFirst(macroQueue);
    if (KeyWaitCheck) KeyWaitCheck();
    for (int round = 0;; ++round) {
        CheckCarrier();
        CheckTimeLimit();
        if (KeyWaitHook) KeyWaitHook(round);
        if (const char key = TakeTypedKey()) return MacrosEnabled ? ExpandKeyMacro(key) : key;
        const os::Milliseconds now = os::Monotonic();
        // Tested after the look for a key, so a deadline already past still takes a waiting one.
        // DiscardWaitingKeys depends on this.
        if (now >= deadline) return {};
        // Waiting in slices of at most IdleTime brings the checks and the hook round again even
        // when nobody types.
        IdleWait(std::min(deadline - now, IdleTime));
    }
}

std::optional<char> ReadKeyBefore(os::Milliseconds deadline) {
    const std::optional<char> key = AwaitKey(deadline);
    if (KeyWaitOver) KeyWaitOver();
    if (key) ResetLineState();
    return key;
}

}  // namespace

std::string KeyMacroSection(int user) { return "USER" + IntToStr(user); }

// With the largest possible deadline the wait ends only with a key, so there is a value to
// dereference.
char DoorReadKey() { return *ReadKeyBefore(os::Milliseconds::max()); }

std::optional<char> ReadKeyWithin(int milliseconds) {
    // Makes 0 a mere poll: with no key waiting, the hooks are not run.
    if (milliseconds <= 0 && !KeyWaiting()) return {};
    return ReadKeyBefore(os::Monotonic() + os::Milliseconds(milliseconds));
}

bool KeyWaiting() {
    return (MacrosEnabled && !macroQueue.empty()) || CallerKeyWaiting() || console::Current().KeyPressed();
}

void DiscardWaitingKeys() {
    while (KeyWaiting()) ReadKeyWithin(0);
}

char ReadKeyFiltered() {
    const char typed = DoorReadKey();
    const bool kept =
        (typed >= ' ' && typed <= '~') || typed == key::Backspace || typed == key::Tab || typed == key::Enter;
    return kept ? typed : '.';
}

std::string ReadLine(int maxLength, bool trim) {
    std::string line;
    for (char typed = ReadKeyFiltered(); typed != key::Enter; typed = ReadKeyFiltered()) {
        // A full line ignores further characters but still obeys Backspace and Enter.
        if (typed != key::Backspace && std::ssize(line) < maxLength) {
            line += typed;
            WriteText({&typed, 1});
        } else if (typed == key::Backspace && !line.empty()) {
            line.pop_back();
            RubOutCharacter();
        }
    }
    NewLine();
    ResetLineState();
    return trim ? Trim(line) : line;
}

std::string ReadLine80() { return ReadLine(80); }

std::string ReadLineTrimmed(int maxLength) { return ReadLine(maxLength, true); }

int ReadNumber() { return StrToLong(ReadLineTrimmed(12)); }

void CheckCarrier() {
    // For a local caller, a closed keyboard stands for the lost carrier. A stop request ends the
    // program in either mode.
    const bool present = Caller.LocalMode ? !console::Current().KeyboardClosed() : ComCarrier();
    if (present && !os::StopRequested()) return;
    console::WriteLine();
    console::WriteLine("Carrier Dropped, returning to BBS.");
    ComplainOfFault("Carrier Dropped, returning to BBS.");
    Halt(FaultExitCode);
}

void CheckTimeLimit() {
    if (TimeLeft() > 0) return;
    WriteLine("(*** Time limit exceeded ***)");
    NewLine();
    // Running out of time is an ordinary end, so unlike a lost carrier it passes no fault code.
    Halt();
}
