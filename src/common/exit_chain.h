// What must happen at every stop: handlers run in the reverse order of their registration.
#pragma once

#include <functional>

/// Each handler runs once. One that halts, or meets a file error, leaves the rest of the chain to run.
void AtExit(std::function<void()> handler);

/// The exit code of a program that a sysop runs by hand, when it could not do what was asked.
constexpr int ExitFailure = 1;

[[noreturn]] void Halt(int exitCode = 0);
