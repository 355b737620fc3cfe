// A list of numbered items with one of them current, and a scroll bar in its last column.
#pragma once

#include <functional>
#include <string>

#include "platform/textui/scroll_bar.h"

namespace ui {

class ListBox : public Widget {
public:
    /// Items count from 0. Their texts are asked for whenever they are drawn.
    ListBox(Rect bounds, int count, std::function<std::string(int item)> textOf);

    int Current() const { return current_; }
    /// Beyond either end it goes to that end.
    void MoveTo(int item);

    void Paint(Canvas canvas) const override;
    bool TakesFocus() const override { return true; }
    bool OnKey(Key key) override;
    void OnMouse(const Mouse& mouse) override;

    /// Asked before another item becomes current.
    std::function<bool(int item)> MayMoveTo = [](int) { return true; };
    std::function<void()> OnDoubleClick = [] {};

private:
    int count_;
    std::function<std::string(int item)> textOf_;
    ScrollBar bar_;  // stands for the current item
    int current_ = 0, firstShown_ = 0;
};

}  // namespace ui
