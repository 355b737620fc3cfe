/*
 * Joins a view, which draws into a picture of its own, to a place in a frame. Update changes only
 * that picture, while Present copies it out and sets the scroll bars. Resizing, scrolling and
 * changing the view do their work in an inner block, so that the views lock is released before
 * Present takes it again.
 */
#include "programs/playwin/pane.h"

#include <algorithm>

Pane::Pane(DisplayState& state, windows::Frame& frame, int number, ViewKind kind)
    : state_(state), frame_(frame), number_(number), kind_(kind), view_(NewView(state, kind)) {}

void Pane::Update() {
    const std::scoped_lock lock(state_.ViewsLock);
    view_->Update();
}

void Pane::Present() {
    const std::scoped_lock lock(state_.ViewsLock);
    frame_.Draw(view_->Picture(), place_.X, place_.Y);
    // Two ids belong to each pane: pane 2 uses 4 and 5.
    PresentScrollBar(2 * number_, &TPanelView::Vertical);
    PresentScrollBar(2 * number_ + 1, &TPanelView::Horizontal);
}

void Pane::PresentScrollBar(int id, Bar member) {
    windows::ScrollBar bar = *view_.*member;
    bar.Place.X += place_.X;
    bar.Place.Y += place_.Y;
    frame_.SetScrollBar(id, bar, [this, member](int position) { ScrollView(member, position); });
}

void Pane::ScrollView(Bar member, int position) {
    {
        const std::scoped_lock lock(state_.ViewsLock);
        windows::ScrollBar& bar = *view_.*member;
        bar.Position = std::clamp(position, 0, bar.Max);
        view_->Update();
    }
    Present();
}

void Pane::SetPlace(windows::Rect place) {
    place_ = place;
    {
        const std::scoped_lock lock(state_.ViewsLock);
        view_->Resize(place.Width, place.Height);
        view_->Update();
    }
    Present();
}

void Pane::ShowInPanel(ViewKind kind) {
    if (kind == kind_ && kind != ViewKind::LastScan && kind != ViewKind::Automap) return;
    kind_ = kind;
    // The new view replaces the old one under the lock, and gets its size before its first Update.
    auto view = NewView(state_, kind);
    {
        const std::scoped_lock lock(state_.ViewsLock);
        view_ = std::move(view);
        view_->Resize(place_.Width, place_.Height);
        view_->Update();
    }
    Present();
}
