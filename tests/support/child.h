// Child processes: the way to run a real program, and code that halts or changes process-wide state.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct Outcome {
    int ExitCode = 0;  // 128 + the signal for a child that was killed
    std::string Output, Errors;
};

/// Runs the body in a forked child, which then halts with 0. An expectation that fails there fails the test.
Outcome RunInChild(const std::function<void()>& body, std::string_view input = {});

/// Runs one of the built programs in the current directory, without a terminal.
Outcome RunProgram(std::string_view name, const std::vector<std::string>& arguments = {},
                   std::string_view input = {});

/// For a child that has set up its own descriptors: turns into one of the built programs.
[[noreturn]] void BecomeProgram(std::string_view name, const std::vector<std::string>& arguments);
/// Waits for a child to end, and gives its exit code as Outcome does.
int AwaitExit(int child);
