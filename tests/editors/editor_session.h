// Drives one of the editors in a terminal, as a sysop at its keyboard and mouse would.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "common/fields.h"
#include "common/strings.h"
#include "platform/os/files.h"
#include "tests/support/scratch.h"
#include "tests/support/session.h"

namespace keys {
inline const std::string Tab = "\t", Enter = "\r", Escape = "\033", EraseField = "\025";
inline const std::string Up = "\033OA", Down = "\033OB", Right = "\033OC", Left = "\033OD", End = "\033OF";
inline const std::string PageUp = "\033[5~", PageDown = "\033[6~";
inline const std::string F1 = "\033OP", F5 = "\033[15~", AltF1 = "\033[1;3P", CtrlF5 = "\033[15;5~";

inline std::string Alt(char letter) { return Escape + letter; }
inline std::string Tabs(int count) { return Repeat('\t', count); }
}  // namespace keys

class Editor : public Session {
public:
    enum class Button { Left = 0, Right = 2 };

    explicit Editor(std::string_view program) : Session(InTerminal(program)) { ExpectOnScreen("Alt-X Exit"); }

    /// Types, and waits for the screen to show the text.
    void Type(const std::string& typed, std::string_view expected) {
        Send(typed);
        ExpectOnScreen(expected);
    }

    /// On the first place where the screen shows the text.
    void Click(std::string_view text, Button button = Button::Left) {
        ExpectOnScreen(text);
        const std::string screen = ScreenText(), before = screen.substr(0, screen.find(text));
        const std::string report = "\033[<" + IntToStr(static_cast<int>(button)) + ";" +
                                   IntToStr(before.size() - before.rfind('\n')) + ";" +
                                   IntToStr(std::ranges::count(before, '\n') + 1);
        Send(report + "M" + report + "m");
    }

    void Quit() {
        Send(keys::Alt('x'));
        EXPECT_EQ(Finish(), 0);
        EXPECT_TRUE(TerminalIsSane());
    }
};

/// The content of every file in the current directory.
inline std::map<std::string, std::string> AllFiles() {
    std::map<std::string, std::string> files;
    for (const std::string& name : os::FindFiles("")) files[name] = os::ReadFile(name);
    return files;
}

/// The names of the files that are new or differ from what they were.
inline std::vector<std::string> FilesChangedSince(const std::map<std::string, std::string>& before) {
    std::vector<std::string> names;
    for (const auto& [name, content] : AllFiles()) {
        if (!before.contains(name) || before.at(name) != content) names.push_back(name);
    }
    return names;
}
