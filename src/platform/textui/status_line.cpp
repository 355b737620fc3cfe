#include "platform/textui/status_line.h"

#include "platform/textui/application.h"

namespace ui {
namespace {

int WidthOf(const Shortcut& shortcut) {
    return shortcut.Caption.empty() ? 0 : CaptionWidth(shortcut.Caption) + 2;
}

}  // namespace

void StatusLine::Paint(Canvas row) const {
    row.Clear(Role::Bar);
    int x = 1;
    for (const Shortcut& shortcut : shortcuts_) {
        const bool enabled = Application::Current().IsEnabled(shortcut.Command);
        row.WriteCaption({x, 0}, shortcut.Caption, enabled ? Role::Bar : Role::BarDisabled);
        x += WidthOf(shortcut);
    }
}

std::optional<int> StatusLine::CommandOfKey(Key key) const {
    const auto found = std::ranges::find(shortcuts_, key, &Shortcut::Trigger);
    return found == shortcuts_.end() ? std::nullopt : std::optional(found->Command);
}

std::optional<int> StatusLine::CommandAt(int column) const {
    for (const Shortcut& shortcut : shortcuts_) {
        column -= WidthOf(shortcut);
        if (column < 0) return shortcut.Command;
    }
    return {};
}

}  // namespace ui
