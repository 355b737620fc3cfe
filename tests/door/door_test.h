// A scripted caller and a local screen in memory, in a process of their own.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/console/grid_console.h"
#include "tests/support/child.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_line.h"
#include "tests/support/scratch.h"

class DoorTest : public ScratchTest {
protected:
    /// The body must run to its end.
    static void Visit(const std::function<void(FakeLine& caller)>& body) {
        EXPECT_THAT(VisitThatStops(body, "<end>").Output, testing::EndsWith("<end>"));
    }

    /// The outcome's output is what the caller was sent.
    static Outcome VisitThatStops(const std::function<void(FakeLine& caller)>& body,
                                  const char* endMark = "<no stop>") {
        return RunInChild([&] {
            FakeClock clock;
            FakeLine caller;
            caller.Echo = true;
            body(caller);
            caller.Output();
            caller.Send(endMark);
        });
    }

    static console::GridConsole& Local() { return static_cast<console::GridConsole&>(console::Current()); }

    static void SysopTypes(std::string_view keys) {
        for (const char key : keys) Local().QueueKey(key);
    }

    static void SysopPresses(char scanCode) { SysopTypes(std::string{'\0', scanCode}); }
};

/// A drop file of 40 lines, of which the given ones matter.
inline std::string DropLines(const std::map<int, std::string>& lines, const char* lineEnd = "\r\n") {
    std::string content;
    for (int line = 1; line <= 40; ++line)
        content += (lines.contains(line) ? lines.at(line) : "77") + lineEnd;
    return content;
}
