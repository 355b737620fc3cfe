// The background between the menu bar and the status line, and the windows that lie on it.
#pragma once

#include <memory>
#include <vector>

#include "platform/textui/window.h"

namespace ui {

class Desktop : public Layer {
public:
    /// It becomes the active window.
    void Open(std::unique_ptr<Window> window);
    /// The one on top; null on an empty desktop.
    Window* ActiveWindow() const { return windows_.empty() ? nullptr : windows_.back().get(); }
    /// Brings the lowest window to the top.
    void NextWindow();
    void Tile();
    void Cascade();
    void RemoveClosedWindows();

    void Paint(Canvas screen) const override;
    bool OnKey(Key key) override { return ActiveWindow() && ActiveWindow()->OnKey(key); }
    void OnMouse(const Mouse& mouse) override;
    void Fit(Rect desktop) override;
    int HelpTopic() const override { return ActiveWindow() ? ActiveWindow()->HelpTopic() : 0; }

private:
    void Raise(int index);
    void MarkActiveWindow();

    std::vector<std::unique_ptr<Window>> windows_;  // the lowest first
    Rect area_;
};

}  // namespace ui
