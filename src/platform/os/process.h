// The running process: its arguments, its signals, its memory and its end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace os {

/// The command line without the program's name.
std::vector<std::string> Arguments(int count, char** values);

/// From here on SIGHUP, SIGTERM and SIGINT only set StopRequested and end the current wait; SIGPIPE is
/// ignored.
void CatchStopSignals();
bool StopRequested();
/// A descriptor that turns readable with the stop request; -1 while the signals are not caught.
int StopDescriptor();

/// The free memory that screens and scripts report.
std::int32_t FreeMemory();

/// One line on standard output.
void Say(std::string_view line);
/// One line on standard error. While a full-screen console is up, it waits until the terminal is restored.
void Complain(std::string_view line);

/// What Exit runs first. It is entered again when it calls Exit itself.
void SetExitHook(void (*hook)());
/// What gives the terminal back, after the exit hook; null when the terminal is not taken.
void SetTerminalRestorer(void (*restore)());
[[noreturn]] void Exit(int code);
/// Stops at a fault of the program itself, without the exit hook: its state is not fit to be saved.
[[noreturn]] void Abort(std::string_view reason);

}  // namespace os
