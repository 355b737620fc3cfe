// A scripted caller. His keys arrive one at a time, and only when the game waits for one; when it waits and
// the script has run out, the carrier is lost. That halts the process, so use him inside RunInChild.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/os/clock.h"
#include "platform/os/line.h"

/// It is the door's line for as long as it lives. It also installs a silent console and makes Caller a remote
/// visit of 60 minutes without ANSI, so that a test needs no StartDoor. Make a FakeClock before it.
class FakeLine : public os::Line {
public:
    explicit FakeLine(std::string_view keys = {});
    ~FakeLine() override;

    // Each adds to the script.
    FakeLine& Type(std::string_view keys);
    /// The caller lets the game wait that long.
    FakeLine& Hesitate(int milliseconds);
    /// Runs when the game waits for the key after those scripted so far. It may add to the script.
    FakeLine& Then(std::function<void()> action);

    /// Bytes that are there at once, whether the game waits or not.
    void TypeAhead(std::string_view keys) { arrived_ += keys; }
    bool ScriptDone() const { return script_.empty(); }

    /// All that the caller has been sent.
    const std::string& Output();
    /// The same, which is then forgotten.
    std::string TakeOutput();
    /// Also copies the output to standard output, where the parent of a child that halts finds it.
    bool Echo = false;

    void Send(std::string_view bytes) override;
    std::string Receive() override;
    State Status() override { return lost_ ? State::Lost : State::Connected; }
    int Listen() override;

private:
    struct Step {
        std::string Key{};
        os::Milliseconds Silence{0};
        std::function<void()> Action{};
    };

    std::deque<Step> script_;
    std::string arrived_, output_;
    os::Milliseconds silentUntil_{0};
    bool lost_ = false;
};
