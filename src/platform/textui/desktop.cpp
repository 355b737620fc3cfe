/*
 * Keeps the open windows in a stack whose last entry is on top and active. Opening, raising and
 * removing change that stack and must end in MarkActiveWindow, as OnMouse relies on the Active
 * flags. Fit stores the area that opening, tiling and cascading use, so it has to come before
 * them.
 */
#include "platform/textui/desktop.h"

namespace ui {

void Desktop::Open(std::unique_ptr<Window> window) {
    window->Fit(area_);
    windows_.push_back(std::move(window));
    MarkActiveWindow();
}

void Desktop::NextWindow() {
    if (!windows_.empty()) Raise(0);
}

/// Wide tiles suit lines of text, so a second column is begun only with the fourth window.
void Desktop::Tile() {
    const int count = windows_.size();
    int columns = 1;
    while ((columns + 1) * (columns + 1) <= count) ++columns;
    for (int column = 0; column < columns; ++column) {
        // Five windows in two columns give two tiles and then three. Neighbours compute their
        // common border by the same formula, so rounding leaves no gaps.
        const int first = count * column / columns, rows = count * (column + 1) / columns - first;
        const int left = area_.Width * column / columns, right = area_.Width * (column + 1) / columns;
        for (int row = 0; row < rows; ++row) {
            const int top = area_.Height * row / rows, bottom = area_.Height * (row + 1) / rows;
            windows_[first + row]->SetBounds({area_.X + left, area_.Y + top, right - left, bottom - top});
        }
    }
}

void Desktop::Cascade() {
    // With 23 rows there are 11 steps, so the twelfth window starts at the corner again.
    const int steps = std::max(area_.Height / 2, 1);
    for (int index = 0; index < std::ssize(windows_); ++index) {
        const int step = index % steps;
        windows_[index]->SetBounds(area_.Overlap(area_.MovedBy({2 * step, step})));
    }
}

void Desktop::RemoveClosedWindows() {
    // This destroys the windows, so a pointer got earlier from ActiveWindow may dangle.
    std::erase_if(windows_, [](const auto& window) { return window->Finished; });
    MarkActiveWindow();
}

void Desktop::Paint(Canvas screen) const {
    screen.Fill(area_, Role::Desktop, glyph::LightShade);
    for (const auto& window : windows_) window->Paint(screen);
}

void Desktop::OnMouse(const Mouse& mouse) {
    if (mouse.IsPress()) {
        int index = std::ssize(windows_) - 1;
        while (index >= 0 && !windows_[index]->Bounds().Contains(mouse.Where)) --index;
        // The first click on a lower window only raises it: its icons were not on show.
        if (index >= 0 && !windows_[index]->Active) return Raise(index);
    }
    // Drags and releases go to the active window even outside its bounds, as does a press that
    // hits no window.
    if (ActiveWindow()) ActiveWindow()->OnMouse(mouse);
}

void Desktop::Fit(Rect desktop) {
    area_ = desktop;
    for (const auto& window : windows_) window->Fit(desktop);
}

void Desktop::Raise(int index) {
    // The others keep their order: raising B in A B C D gives A C D B.
    std::rotate(windows_.begin() + index, windows_.begin() + index + 1, windows_.end());
    MarkActiveWindow();
}

void Desktop::MarkActiveWindow() {
    for (const auto& window : windows_) window->Active = window.get() == ActiveWindow();
}

}  // namespace ui
