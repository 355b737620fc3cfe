/*
 * Gives one pane a frame of its own. A resize paints the whole client area grey and then places
 * the pane inside the margin, in that order because the grey covers the pane's area too. A refresh
 * draws the view and shows it at once.
 */
#include "programs/playwin/panel_window.h"

#include "common/colors.h"
#include "programs/playwin/pane.h"

namespace {

constexpr int Width = 307, Height = 207, Margin = 3;

class TPanelWindow : public TPMWindow {
public:
    TPanelWindow(DisplayState& state, ViewKind kind, std::string_view title,
                 const windows::ColorTable& colors)
        : frame_(windows::Frame::Kind::Panel, title, colors), pane_(state, frame_, 0, kind) {
        frame_.OnResize = [this] {
            const windows::Rect client = frame_.ClientArea();
            frame_.Draw(windows::Surface(client.Width, client.Height, color::LightGray), 0, 0);
            pane_.SetPlace(client.Shrunk(Margin));
        };
        frame_.Show(Width, Height);
    }

    windows::Frame& Frame() override { return frame_; }

    void Refresh() override {
        pane_.Update();
        pane_.Present();
    }

private:
    // Must stand before the pane, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    windows::Frame frame_;
    Pane pane_;
};

}  // namespace

std::unique_ptr<TPMWindow> OpenPanelWindow(DisplayState& state, ViewKind kind, std::string_view title,
                                           const windows::ColorTable& colors) {
    return std::make_unique<TPanelWindow>(state, kind, title, colors);
}
