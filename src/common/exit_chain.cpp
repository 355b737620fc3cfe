/*
 * Keeps the exit handlers on a stack, which the exit hook empties from the top.
 */
#include "common/exit_chain.h"

#include <utility>
#include <vector>

#include "platform/os/process.h"

namespace {

std::vector<std::function<void()>> handlers;

void RunHandlers() {
    while (!handlers.empty()) {
        const auto handler = std::move(handlers.back());
        // Removed before it is called, so a handler that halts is not run a second time.
        handlers.pop_back();
        handler();
    }
}

}  // namespace

void AtExit(std::function<void()> handler) {
    handlers.push_back(std::move(handler));
    os::SetExitHook(RunHandlers);
}

void ComplainOfFault(std::string_view line) {
    if (FaultExitCode != 0) os::Complain(line);
}

void Halt(int exitCode) { os::Exit(exitCode); }
