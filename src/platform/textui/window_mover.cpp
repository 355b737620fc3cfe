#include "platform/textui/window_mover.h"

#include "platform/textui/application.h"

namespace ui {
namespace {

class WindowMover : public Layer {
public:
    explicit WindowMover(Window& window) : window_(window), start_(window.Bounds()) {}

    void Paint(Canvas screen) const override {
        std::string hint = resizing_ ? "~Arrows~ Resize  " : "~Arrows~ Move  ";
        if (window_.IsResizable()) hint += resizing_ ? "~Space~ Move  " : "~Space~ Resize  ";
        Canvas line = screen.Part({0, screen.Height() - 1, screen.Width(), 1});
        line.Clear(Role::Bar);
        line.WriteCaption({1, 0}, hint + "~Enter~ Done  ~Esc~ Cancel", Role::Bar);
        screen.HideCursor();
    }

    bool OnKey(Key key) override {
        switch (key) {
            case key::Left: Step(-1, 0); break;
            case key::Right: Step(1, 0); break;
            case key::Up: Step(0, -1); break;
            case key::Down: Step(0, 1); break;
            case key::Space: resizing_ = !resizing_ && window_.IsResizable(); break;
            case key::Escape: window_.SetBounds(start_); [[fallthrough]];
            case key::Enter: Finished = true; break;
        }
        return true;
    }

    void OnMouse(const Mouse& mouse) override { Finished = mouse.IsPress(); }
    bool HidesStatusLine() const override { return true; }

private:
    void Step(int x, int y) {
        const Rect now = window_.Bounds();
        window_.SetBounds(resizing_ ? Rect{now.X, now.Y, now.Width + x, now.Height + y}
                                    : now.MovedBy({x, y}));
    }

    Window& window_;
    Rect start_;
    bool resizing_ = false;
};

}  // namespace

void MoveWithKeys(Window& window) {
    WindowMover mover(window);
    Application::Current().RunLayer(mover);
}

}  // namespace ui
