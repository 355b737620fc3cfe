// The terminal on standard input and output, taken over for full-screen use until the process exits.
#pragma once

#include <optional>

#include "platform/console/events.h"
#include "platform/console/screen.h"

namespace console::terminal {

/// False when the standard streams are no usable terminal. Catches the stop signals; os::Exit restores the
/// terminal.
bool Open();
void EnableMouse();
/// The screen whose text stays readable on the restored terminal; null: none.
void LeaveBehind(const Screen* screen);

/// Columns and rows.
Point Size();
void Show(const Screen& screen);
void Beep();

/// The next event, without waiting.
std::optional<Event> PollEvent();
/// What to wait on for events; -1 once the terminal has hung up.
int Descriptor();

}  // namespace console::terminal
