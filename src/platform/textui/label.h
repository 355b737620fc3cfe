// Fixed text in a dialog.
#pragma once

#include <string>
#include <vector>

#include "platform/textui/widget.h"

namespace ui {

class Label : public Widget {
public:
    enum class Align { Left, Center };

    /// Line feeds in the text start new rows.
    Label(Rect bounds, std::string text, Align align = Align::Left)
        : Widget(bounds), Text(std::move(text)), align_(align) {}

    void Paint(Canvas canvas) const override;

    std::string Text;
    /// The widget that it names: the label lights up with it, and a click on the label focuses it.
    Widget* Subject = nullptr;

private:
    Align align_;
};

/// Breaks at line feeds, and at blanks where a line would be too long.
std::vector<std::string> WrapText(std::string_view text, int width);

}  // namespace ui
