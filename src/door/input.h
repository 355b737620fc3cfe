// The player's keys, from a key macro, the caller or the local keyboard. While it waits for one, the door
// watches the carrier and the time limit, either of which may stop the program, and serves the sysop's keys.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace key {
constexpr char Backspace = 8, Tab = 9, Enter = 13, Escape = 27;
}

/// Ctrl-A to Ctrl-G stand for the player's key macros.
inline bool MacrosEnabled = true;
/// Tells whose macros those are; the engine sets it.
inline std::function<int()> MacroUserNumber = [] { return 0; };
/// The section of REGISTRY.DAT that holds a user's macros.
std::string KeyMacroSection(int user);
/// The caller's keys that arrived while a PICTEL packet waited for its reply; they are read first.
inline std::string TypeAheadBuffer;
inline bool LastKeyFromCaller = false;
/// One round of a key wait. A key, a hang-up or a signal ends it at once; only a modem's carrier and the time
/// limit have to be looked at.
constexpr std::chrono::milliseconds IdleTime{50};
/// Called in each round of a wait for a key; the rounds count from 0.
inline std::function<void(int round)> KeyWaitHook;
/// Called once as a wait for a key, a pause or a wait for a PICTEL terminal's reply begins, and once as it
/// ends: for what is done, or must hold, whenever the game waits for its caller, or he for it.
inline std::function<void()> KeyWaitCheck, KeyWaitOver;

/// Never 0.
char DoorReadKey();
/// DoorReadKey with a time limit; 0 takes only a key that is already there.
std::optional<char> ReadKeyWithin(int milliseconds);
/// Does not wait. It may be a sysop's key that waits, so prefer ReadKeyWithin to this and DoorReadKey.
bool KeyWaiting();
void DiscardWaitingKeys();
/// DoorReadKey, with a full stop for all but printable ASCII, backspace, tab and Enter.
char ReadKeyFiltered();

/// The line editor; it ends the line on the screen too.
std::string ReadLine(int maxLength, bool trim = false);
std::string ReadLine80();
std::string ReadLineTrimmed(int maxLength);
/// 0 for a line that is no number.
int ReadNumber();

/// Stops the program when the caller has gone, a signal asks for it, or a local visit's keyboard is closed.
void CheckCarrier();
void CheckTimeLimit();
