/*
 * Draws a push button and turns keys and mouse actions into calls of Press, with held_ carrying
 * the mouse state over to the next Paint.
 */
#include "platform/textui/button.h"

namespace ui {

void Button::Paint(Canvas canvas) const {
    const bool raised = Bounds.Height > 1;
    // With Width 10 the raised face fills columns 1 to 8, and column 9 and the row below hold its
    // shadow. While held, the face moves to columns 2 to 9 and casts none.
    Rect face{0, 0, Bounds.Width, 1};
    if (raised) face = {held_ ? 2 : 1, 0, Bounds.Width - 2, 1};
    if (raised && !held_) {
        canvas.Put({face.Right(), 0}, glyph::LowerHalf, Role::ButtonShadow);
        canvas.Fill(face.MovedBy({1, 1}), Role::ButtonShadow, glyph::UpperHalf);
    }
    const Role role = Focused ? Role::ButtonFocused : Role::Button;
    const int margin = (face.Width - CaptionWidth(caption_)) / 2;
    canvas.Fill(face, role);
    if ((Focused || IsDefault) && margin > 0) {
        canvas.Put(face.Corner(), Focused ? glyph::ArrowRight : '\xAF', role);
        canvas.Put({face.Right() - 1, 0}, Focused ? glyph::ArrowLeft : '\xAE', role);
    }
    canvas.WriteCaption({face.X + margin, 0}, caption_, role);
    // Without a margin there is no room for the arrows, so the cursor marks the focus instead.
    if (Focused && margin == 0) canvas.ShowCursor(face.Corner());
}

bool Button::OnKey(Key key) {
    if (key != key::Enter && key != key::Space) return false;
    Press();
    return true;
}

bool Button::OnHotKey(Key key) {
    if (!IsHotKeyOf(caption_, key)) return false;
    Press();
    return true;
}

void Button::OnMouse(const Mouse& mouse) {
    const bool inside = Rect{0, 0, Bounds.Width, Bounds.Height}.Contains(mouse.Where);
    // Dragging off the button lets it up again, and a release out there presses nothing.
    held_ = inside && mouse.IsHeld();
    if (inside && mouse.What == Mouse::Action::Release) Press();
}

}  // namespace ui
