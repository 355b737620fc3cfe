// One line of editable text, which scrolls when it is longer than its box.
#pragma once

#include <string>

#include "platform/textui/widget.h"

namespace ui {

/// On gaining the focus all of the text is selected, so that typing replaces it.
class InputLine : public Widget {
public:
    InputLine(Rect bounds, int maxLength) : Widget(bounds), maxLength_(maxLength) {}

    const std::string& Text() const { return text_; }
    /// The text is taken whole, even beyond the length that can be typed.
    void SetText(std::string text);

    void Paint(Canvas canvas) const override;
    bool TakesFocus() const override { return true; }
    void OnFocus() override;
    bool OnKey(Key key) override;
    void OnMouse(const Mouse& mouse) override;

private:
    int Length() const { return text_.size(); }
    void MoveCursor(int position);
    void Type(char character);
    void Erase(int position);

    std::string text_;
    int maxLength_;
    int cursor_ = 0, firstShown_ = 0;
    bool allSelected_ = false, overwriting_ = false;
};

}  // namespace ui
