// A framed, titled rectangle of widgets, which the user can move and perhaps resize.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/textui/layer.h"
#include "platform/textui/widget.h"

namespace ui {

class Window : public Layer {
public:
    enum class Sizing { Fixed, Free };

    Window(std::string title, Role role, Sizing sizing, int helpTopic)
        : title_(std::move(title)), role_(role), sizing_(sizing), helpTopic_(helpTopic) {}

    /// Tab visits the widgets in the order of their adding; the first that can starts with the focus.
    template <typename T, typename... Arguments>
    T& Add(Rect bounds, Arguments&&... arguments) {
        auto widget = std::make_unique<T>(bounds, std::forward<Arguments>(arguments)...);
        T& added = *widget;
        widgets_.push_back(std::move(widget));
        if (!focused_) Focus(added);
        return added;
    }
    /// Does nothing for a widget that is hidden or takes no focus.
    void Focus(Widget& widget);
    /// To the next widget (1) or the one before (-1).
    void MoveFocus(int step);
    Widget* FocusedWidget() const { return focused_; }

    Rect Bounds() const { return bounds_; }
    /// Held to its smallest size and to the desktop.
    void SetBounds(Rect bounds);
    bool IsResizable() const { return sizing_ == Sizing::Free; }
    /// Fills the desktop, or goes back to where it was.
    void Zoom();
    /// What the close icon and Esc ask for.
    virtual void Close() { Finished = true; }

    void Paint(Canvas screen) const override;
    bool OnKey(Key key) override;
    void OnMouse(const Mouse& mouse) override;
    void Fit(Rect desktop) override;
    int HelpTopic() const override { return helpTopic_; }

    bool Active = true;

protected:
    /// Where it opens; unless overridden it fills the desktop.
    virtual Rect FirstBounds(Rect desktop) const { return desktop; }
    /// Lays the widgets out after a change of size.
    virtual void Arrange() {}

private:
    enum class Grip { None, Title, Corner };

    void PaintFrame(Canvas canvas) const;
    bool PressOnFrame(const Mouse& mouse);
    void PressOnWidget(const Mouse& mouse);
    void DragFrame(Point to);
    Widget* WidgetAt(Point point) const;
    Rect ZoomIcon() const { return {bounds_.Width - 5, 0, 3, 1}; }

    std::string title_;
    Role role_;
    Sizing sizing_;
    int helpTopic_;
    Rect bounds_, unzoomed_;
    bool zoomed_ = false;
    std::optional<Rect> desktop_;

    std::vector<std::unique_ptr<Widget>> widgets_;
    Widget* focused_ = nullptr;
    Widget* pressed_ = nullptr;  // gets the drags and the release
    Grip grip_ = Grip::None;
    Point gripOffset_;
};

}  // namespace ui
