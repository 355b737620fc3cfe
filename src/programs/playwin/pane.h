// A view in its place in a frame, with its scroll bars. Each operation takes the views lock.
#pragma once

#include "programs/playwin/views/panel_view.h"

class Pane {
public:
    /// The number tells the panes of one frame apart.
    Pane(DisplayState& state, windows::Frame& frame, int number, ViewKind kind);

    /// Draws what has changed into the view's own picture. It is the one operation for the display thread.
    void Update();
    /// Brings that picture to the frame.
    void Present();

    void SetPlace(windows::Rect place);
    /// A grid is made anew; any other view that is shown already stays as it is.
    void ShowInPanel(ViewKind kind);

private:
    using Bar = windows::ScrollBar TPanelView::*;

    void PresentScrollBar(int id, Bar member);
    void ScrollView(Bar member, int position);

    DisplayState& state_;
    windows::Frame& frame_;
    int number_;
    windows::Rect place_;
    ViewKind kind_;
    std::unique_ptr<TPanelView> view_;
};
