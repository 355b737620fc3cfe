#include "platform/textui/text_view.h"

namespace ui {

TextView::TextView(Rect bounds, Role role) : Widget(bounds), role_(role) { SetBounds(bounds); }

void TextView::SetLines(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    widest_ = 0;
    for (const std::string& line : lines_) widest_ = std::max<int>(widest_, line.size());
    across_.SetValue(0);
    down_.SetValue(0);
    SetBounds(Bounds);
}

void TextView::SetBounds(Rect bounds) {
    Bounds = bounds;
    const Rect text = TextArea();
    across_.Bounds = {0, text.Height, text.Width, 1};
    across_.SetRange(widest_ - text.Width, text.Width);
    down_.Bounds = {text.Width, 0, 1, text.Height};
    down_.SetRange(static_cast<int>(lines_.size()) - text.Height, text.Height);
}

void TextView::Paint(Canvas canvas) const {
    Canvas text = canvas.Part(TextArea());
    text.Clear(role_);
    for (int y = 0; y < text.Height() && down_.Value() + y < std::ssize(lines_); ++y)
        text.Write({-across_.Value(), y}, lines_[down_.Value() + y], role_);
    across_.Paint(canvas.Part(across_.Bounds));
    down_.Paint(canvas.Part(down_.Bounds));
}

bool TextView::OnKey(Key key) {
    if (key == key::Home) across_.SetValue(0);
    return down_.OnKey(key) || across_.OnKey(key);
}

void TextView::OnMouse(const Mouse& mouse) {
    across_.Claim(mouse);
    down_.Claim(mouse);
    down_.SetValue(down_.Value() + mouse.WheelLines());
}

}  // namespace ui
