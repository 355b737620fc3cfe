/*
 * Finds a topic in the lines of a help file and shows it in a window. ShowHelp looks the number up
 * with FindHelpTopic, which tests line after line with TitleFor until a header lists it, so the
 * first match wins. The window then runs as a layer until it is closed.
 */
#include "platform/textui/help.h"

#include <charconv>

#include "platform/textui/application.h"
#include "platform/textui/text_window.h"

namespace ui {
namespace {

/// The title, if the line opens that topic.
std::optional<std::string> TitleFor(std::string_view line, int topic) {
    if (!line.starts_with('@')) return {};
    bool listed = false;
    const char* at = line.data();
    const char* const end = at + line.size();
    // Each ++at skips one character, first the '@' and then the separator after a number. In "@3
    // 12 Files" it reads 3 and 12 and fails at the F, where the title begins.
    for (int number = 0; at != end && ++at != end;) {
        const auto read = std::from_chars(at, end, number);
        if (read.ec != std::errc{}) break;
        // A match does not end the loop, which still has to find the title.
        listed |= number == topic;
        at = read.ptr;
    }
    return listed ? std::optional(std::string(at, end)) : std::nullopt;
}

class HelpWindow : public TextWindow {
public:
    explicit HelpWindow(const HelpText& text)
        : TextWindow("Help: " + text.Title, Indented(text.Lines), 0, Role::Help), lines_(text.Lines.size()) {}

    bool OnKey(Key key) override {
        if (key != key::Escape && key != key::Enter) return TextWindow::OnKey(key);
        Close();
        return true;
    }

private:
    static std::vector<std::string> Indented(std::vector<std::string> lines) {
        for (std::string& line : lines) line.insert(line.begin(), ' ');
        return lines;
    }

    Rect FirstBounds(Rect desktop) const override {
        const int width = std::min(HelpWidth + 4, desktop.Width);
        // Ten lines on a desktop of 80 by 23 give a window of 72 by 12, set in by 4 columns and 5
        // rows.
        const int height = std::min(lines_ + 2, desktop.Height - 2);
        return {desktop.X + (desktop.Width - width) / 2, desktop.Y + (desktop.Height - height) / 2, width,
                height};
    }

    int lines_;
};

}  // namespace

std::optional<HelpText> FindHelpTopic(const std::vector<std::string>& file, int topic) {
    for (auto line = file.begin(); line != file.end(); ++line) {
        const auto title = TitleFor(*line, topic);
        if (!title) continue;
        HelpText text{*title, {}};
        while (++line != file.end() && !line->starts_with('@')) text.Lines.push_back(*line);
        while (!text.Lines.empty() && text.Lines.back().empty()) text.Lines.pop_back();
        // The inner loop may have taken line to the end, so the outer one must not go on from
        // here.
        return text;
    }
    return {};
}

void ShowHelp(const std::vector<std::string>& file, int topic) {
    auto text = FindHelpTopic(file, topic);
    if (!text) text = FindHelpTopic(file, 0);
    HelpWindow window(text.value_or(HelpText{"None", {"There is no help on this subject."}}));
    Application::Current().RunLayer(window);
}

}  // namespace ui
