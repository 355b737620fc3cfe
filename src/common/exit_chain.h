// What must happen at every stop: handlers run in the reverse order of their registration.
#pragma once

#include <functional>
#include <string_view>

/// Each handler runs once. One that halts, or meets a file error, leaves the rest of the chain to run.
void AtExit(std::function<void()> handler);

/// The exit code of a program that a sysop runs by hand, when it could not do what was asked.
constexpr int ExitFailure = 1;

/// The exit code of a stop on a fault that is no file error, or on a lost carrier. Boards may rely on 0; a
/// run for the maintenance alone, which cron starts, tells it with ExitFailure.
inline int FaultExitCode = 0;
/// One line on standard error when FaultExitCode tells the fault: cron mails a sysop only that stream.
void ComplainOfFault(std::string_view line);

[[noreturn]] void Halt(int exitCode = 0);
