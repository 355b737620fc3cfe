/*
 * Holds the process-wide state for stopping and ending. A stop signal sets a flag for code that
 * asks and fills a pipe for code that waits. Complaints made while a terminal restorer is set are
 * held back, and both ways of ending restore the terminal before they are written.
 */
#include "platform/os/process.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace os {
namespace {

std::atomic<bool> stopRequested = false;
int stopPipe[2] = {-1, -1};
void (*exitHook)() = nullptr;
void (*terminalRestorer)() = nullptr;
std::string heldComplaints;

// The pipe does not block, so a full one cannot hang the handler. errno is put back because the
// interrupted code may be about to read it.
void OnStopSignal(int) {
    const int savedError = errno;
    stopRequested = true;
    [[maybe_unused]] const auto written = write(stopPipe[1], "!", 1);
    errno = savedError;
}

/// A message may quote a data file, whose control bytes must not steer the reader's terminal.
std::string HarmlessLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' ' || c == 0x7F; }, '?');
    return line + '\n';
}

void Put(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

void RestoreTerminal() {
    // The restorer is cleared before it runs, so it runs once and later complaints go straight to
    // standard error.
    if (const auto restore = std::exchange(terminalRestorer, nullptr)) restore();
    Put(stderr, std::exchange(heldComplaints, {}));
}

}  // namespace

std::vector<std::string> Arguments(int count, char** values) {
    // With a count of 0 the range is empty instead of starting past its end.
    return {values + std::min(count, 1), values + count};
}

void CatchStopSignals() {
    // A second call changes nothing, and without a pipe the signals keep their former handling.
    if (stopPipe[0] >= 0 || pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action {};
    // SA_RESTART is left out, so a blocking call that a signal interrupts can return with EINTR.
    action.sa_handler = OnStopSignal;
    for (const int number : {SIGHUP, SIGTERM, SIGINT}) sigaction(number, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

bool StopRequested() { return stopRequested; }

int StopDescriptor() { return stopPipe[0]; }

std::int32_t FreeMemory() {
    // Multiplied in 64 bits, then clamped: 1048576 pages of 4096 bytes give INT32_MAX, and a
    // failed count of -1 gives 0.
    const std::int64_t bytes = std::int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
    return std::clamp<std::int64_t>(bytes, 0, INT32_MAX);
}

void Say(std::string_view line) { Put(stdout, HarmlessLine(line)); }

void Complain(std::string_view line) {
    if (terminalRestorer) {
        heldComplaints += HarmlessLine(line);
    } else {
        Put(stderr, HarmlessLine(line));
    }
}

void SetExitHook(void (*hook)()) { exitHook = hook; }

void SetTerminalRestorer(void (*restore)()) { terminalRestorer = restore; }

void Exit(int code) {
    if (exitHook) exitHook();
    RestoreTerminal();
    std::exit(code);
}

void Abort(std::string_view reason) {
    // Comes first, since Complain would otherwise hold the reason back and it would be lost.
    RestoreTerminal();
    Complain(reason);
    std::abort();
}

}  // namespace os
