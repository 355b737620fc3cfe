/*
 * Shows items in columns and keeps their marks as bits of one 32-bit word, which limits a cluster
 * to 32 items. Keys and the mouse move current_, and Press changes the mark there. Painting and
 * clicking both ask ItemBounds, so they agree on where an item lies.
 */
#include "platform/textui/cluster.h"

#include <bit>

namespace ui {

void Cluster::SetMarks(std::uint32_t marks) {
    marks_ = marks;
    // Without marks countr_zero gives 32, which is no item, so current_ stays. Marks of 4 move it
    // to item 2.
    if (kind_ == Kind::RadioButtons && std::countr_zero(marks) < Count()) current_ = std::countr_zero(marks);
}

void Cluster::Paint(Canvas canvas) const {
    canvas.Clear(Role::Choice);
    for (int item = 0; item < Count(); ++item) {
        const bool marked = marks_ >> item & 1, focused = Focused && item == current_;
        const char* box = marked ? "[X] " : "[ ] ";
        if (kind_ == Kind::RadioButtons) box = marked ? "(*) " : "( ) ";
        Canvas cell = canvas.Part(ItemBounds(item));
        cell.Write({0, 0}, box + items_[item], focused ? Role::ChoiceFocused : Role::Choice);
        if (focused) cell.ShowCursor({1, 0});
    }
}

bool Cluster::OnKey(Key key) {
    const int across = Count() > Bounds.Height ? Bounds.Height : 1;
    int step = 0;
    switch (key) {
        case key::Space: Press(); return true;
        case key::Up: step = -1; break;
        case key::Down: step = 1; break;
        case key::Left: step = -across; break;
        case key::Right: step = across; break;
        default: return false;
    }
    // Adding Count() keeps the sum from going negative: with 7 items in 3 rows, Left from item 1
    // gives (1 - 3 + 7) % 7 = 5.
    current_ = (current_ + step + Count()) % Count();
    if (kind_ == Kind::RadioButtons) Press();
    return true;
}

void Cluster::OnMouse(const Mouse& mouse) {
    if (!mouse.IsPress()) return;
    for (int item = 0; item < Count(); ++item) {
        if (!ItemBounds(item).Contains(mouse.Where)) continue;
        current_ = item;
        Press();
    }
}

Rect Cluster::ItemBounds(int item) const {
    // Rounds up: 7 items in 3 rows need 3 columns.
    const int columns = (Count() + Bounds.Height - 1) / Bounds.Height;
    const int width = Bounds.Width / columns;
    return {item / Bounds.Height * width, item % Bounds.Height, width, 1};
}

void Cluster::Press() {
    const std::uint32_t bit = 1u << current_;
    marks_ = kind_ == Kind::RadioButtons ? bit : marks_ ^ bit;
}

}  // namespace ui
