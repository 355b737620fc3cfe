// The connection to the X display: its events, fonts and message boxes. Only Post is for other threads.
#pragma once

#include <functional>
#include <string_view>

#include "platform/os/clock.h"
#include "platform/windows/font.h"

namespace windows {

/// Without a display the process says so and exits. It does the same, through the exit hook, when the display
/// is lost later; the windows then do nothing any more. Catches the stop signals.
void OpenDisplay();
bool DisplayIsOpen();

/// The screen without the desktop's own bars.
Rect WorkArea();
/// The console typeface, which comes in heights of 12 to 24 pixels in steps of two, and of 28 and 32.
Font LoadFixedFont(int cellWidth, int cellHeight);

/// Serves the windows and runs what was posted, without waiting.
void PumpMessages();
/// Waits until there is something to pump or the limit has passed. True when instead the other descriptor
/// (-1: none) has input.
bool WaitForMessages(os::Milliseconds limit, int otherDescriptor);
/// Leaves a task for the main thread's next PumpMessages.
void Post(std::function<void()> task);

/// An open menu or message box holds the main thread. It closes unanswered when the process is asked to stop,
/// or when this condition holds.
void DismissWhen(std::function<bool()> condition);

void Beep();
void Tell(std::string_view caption, std::string_view text);
bool AskYesNo(std::string_view caption, std::string_view text);

}  // namespace windows
