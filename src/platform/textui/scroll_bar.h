// A position between 0 and a maximum, shown as a thumb on a track between two arrows.
#pragma once

#include "platform/textui/widget.h"

namespace ui {

/// Lists and text views keep their own; set into a dialog by itself it is a slider.
class ScrollBar : public Widget {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollBar(Rect bounds, Direction direction) : Widget(bounds), direction_(direction) {}

    int Value() const { return value_; }
    void SetValue(int value) { value_ = Confine(value, 0, maximum_); }
    /// A page is the step of a click on the track.
    void SetRange(int maximum, int page);

    void Paint(Canvas canvas) const override;
    bool TakesFocus() const override { return true; }
    bool OnKey(Key key) override;
    void OnMouse(const Mouse& mouse) override;

    /// For an owner that passes on all of its mouse actions; tells whether this one was the bar's.
    bool Claim(const Mouse& mouse);

private:
    bool IsVertical() const { return direction_ == Direction::Vertical; }
    int Length() const { return IsVertical() ? Bounds.Height : Bounds.Width; }
    /// The cells that the thumb can move by.
    int Travel() const { return std::max(Length() - 3, 1); }
    int Thumb() const;
    Point CellAt(int offset) const { return IsVertical() ? Point{0, offset} : Point{offset, 0}; }

    Direction direction_;
    int value_ = 0, maximum_ = 0, page_ = 1;
    bool claimed_ = false, draggingThumb_ = false;
};

}  // namespace ui
