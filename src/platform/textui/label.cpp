/*
 * Draws text row by row, in a role that follows the focus of its Subject, and breaks it into lines
 * with WrapText.
 */
#include "platform/textui/label.h"

namespace ui {

void Label::Paint(Canvas canvas) const {
    const Role role = Subject && Subject->Focused ? Role::FocusedLabel : Role::Dialog;
    int y = 0;
    // A label of one row passes the text's whole length as the width, so blanks never break it.
    for (const std::string& line : WrapText(Text, Bounds.Height > 1 ? Bounds.Width : Text.size())) {
        const int spare = Bounds.Width - static_cast<int>(line.size());
        canvas.Write({align_ == Align::Center ? spare / 2 : 0, y++}, line, role);
    }
}

std::vector<std::string> WrapText(std::string_view text, int width) {
    // With a limit of 0 the loop could fail to shorten the text and never end.
    const std::size_t limit = std::max(width, 1);
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = std::min(text.find('\n'), text.size());
        // The blank may stand just past a full line: width 7 breaks "one two three" after "one
        // two". Without a blank the word is cut at the limit.
        if (end > limit) end = text.rfind(' ', limit);
        const bool splitsWord = end == std::string_view::npos;
        lines.emplace_back(text.substr(0, splitsWord ? limit : end));
        text.remove_prefix(splitsWord ? limit : std::min(end + 1, text.size()));
    }
    return lines;
}

}  // namespace ui
