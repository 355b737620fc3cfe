// A page of labels, aligned on the right, with their values beside them.
#include "programs/playwin/views/text_pages.h"

namespace {

// Layout writes the labels once, and Update then writes just the values that differ from drawn_.
// Layout must run before the first Update, because it gives drawn_ the length of the page.
class TTextView : public TPanelView {
public:
    TTextView(DisplayState& state, ViewKind kind) : TPanelView(state), kind_(kind) {}

    void Update() override {
        const std::vector<PageLine> page = TextPage(state_, kind_);
        for (std::size_t i = 0; i < page.size(); ++i) {
            // Whole lines are compared, so a new colour alone also causes a redraw. After Layout
            // the entries of drawn_ have no value, so even an empty text counts as a change.
            if (!page[i].Value || page[i] == drawn_[i]) continue;
            WriteText(labelWidth_, i * state_.PanelFont.Height(), *page[i].Value, page[i].Color);
            drawn_[i] = page[i];
        }
    }

private:
    void Layout() override {
        const windows::Font& font = state_.PanelFont;
        const std::vector<PageLine> page = TextPage(state_, kind_);
        drawn_.assign(page.size(), {});
        labelWidth_ = 0;
        for (const PageLine& line : page) {
            if (!line.FullWidth) labelWidth_ = std::max(labelWidth_, font.Width(line.Label));
        }
        int top = 0;
        for (const PageLine& line : page) {
            const int right = line.FullWidth ? picture_.Width() - 1 : labelWidth_;
            // A heading wider than the picture starts at the left edge.
            WriteText(std::max(right - font.Width(line.Label), 0), top, line.Label, color::Black);
            top += font.Height();
        }
    }

    ViewKind kind_;
    int labelWidth_ = 0;
    std::vector<PageLine> drawn_;
};

}  // namespace

std::unique_ptr<TPanelView> NewTextView(DisplayState& state, ViewKind kind) {
    return std::make_unique<TTextView>(state, kind);
}
