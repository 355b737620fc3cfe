// The bottom row: keys that give a command wherever the user is, some of them on show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/textui/canvas.h"
#include "platform/textui/input.h"

namespace ui {

struct Shortcut {
    Key Trigger;
    int Command;
    std::string Caption{};  // empty: not shown
};

class StatusLine {
public:
    explicit StatusLine(std::vector<Shortcut> shortcuts) : shortcuts_(std::move(shortcuts)) {}

    void Paint(Canvas row) const;
    std::optional<int> CommandOfKey(Key key) const;
    std::optional<int> CommandAt(int column) const;

private:
    std::vector<Shortcut> shortcuts_;
};

}  // namespace ui
