// A resizable window that is one text view, with its scroll bars on the frame.
#pragma once

#include "platform/textui/text_view.h"
#include "platform/textui/window.h"

namespace ui {

class TextWindow : public Window {
public:
    TextWindow(std::string title, std::vector<std::string> lines, int helpTopic, Role role = Role::Document)
        : Window(std::move(title), role, Sizing::Free, helpTopic), view_(Add<TextView>({}, role)) {
        view_.SetLines(std::move(lines));
    }

protected:
    void Arrange() override { view_.SetBounds({1, 1, Bounds().Width - 1, Bounds().Height - 1}); }

private:
    TextView& view_;
};

}  // namespace ui
