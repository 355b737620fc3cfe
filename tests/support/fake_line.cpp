/*
 * Plays a script of keys, pauses and actions as the door's line and collects what the door sends.
 * Listen takes steps from the script until one yields a key or a silence, and Receive hands the
 * key over. Both ways of reading the output flush first.
 */
#include "tests/support/fake_line.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "common/exit_chain.h"
#include "door/caller.h"
#include "door/serial_port.h"
#include "platform/console/grid_console.h"

FakeLine::FakeLine(std::string_view keys) {
    Type(keys);
    UseLine(this);
    AtExit(ComFlushOutput);
    console::Install(std::make_unique<console::GridConsole>());
    Caller.LocalMode = false;
    Caller.MinutesAllowed = 60;
    Caller.LogonTime = os::Monotonic();
}

FakeLine::~FakeLine() {
    // Flushed while this line is still the one in use.
    ComFlushOutput();
    UseLine(nullptr);
}

FakeLine& FakeLine::Type(std::string_view keys) {
    for (const char key : keys) script_.push_back({.Key = {key}});
    return *this;
}

FakeLine& FakeLine::Hesitate(int milliseconds) {
    script_.push_back({.Silence = os::Milliseconds(milliseconds)});
    return *this;
}

FakeLine& FakeLine::Then(std::function<void()> action) {
    script_.push_back({.Action = std::move(action)});
    return *this;
}

const std::string& FakeLine::Output() {
    ComFlushOutput();
    return output_;
}

std::string FakeLine::TakeOutput() {
    ComFlushOutput();
    return std::exchange(output_, {});
}

void FakeLine::Send(std::string_view bytes) {
    output_ += bytes;
    if (!Echo) return;
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

std::string FakeLine::Receive() { return std::exchange(arrived_, {}); }

int FakeLine::Listen() {
    while (arrived_.empty() && os::Monotonic() >= silentUntil_) {
        if (script_.empty()) {
            lost_ = true;
            break;
        }
        // Taken off the queue before it is used, since its action may add steps.
        const Step step = std::move(script_.front());
        script_.pop_front();
        arrived_ = step.Key;
        silentUntil_ = os::Monotonic() + step.Silence;
        // Runs after arrived_ is set, so that keys which the action types ahead are not
        // overwritten.
        if (step.Action) step.Action();
    }
    return -1;
}
