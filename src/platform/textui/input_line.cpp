/*
 * Edits a line of text behind a sliding view. Changes of the text or the cursor pass through
 * MoveCursor, which confines cursor_, scrolls firstShown_ to suit and drops the selection. The
 * selection is the whole text or nothing, so one flag holds it.
 */
#include "platform/textui/input_line.h"

namespace ui {

void InputLine::SetText(std::string text) {
    text_ = std::move(text);
    OnFocus();
}

void InputLine::OnFocus() {
    firstShown_ = 0;
    MoveCursor(Length());
    // Has to follow MoveCursor, which clears the flag.
    allSelected_ = true;
}

void InputLine::Paint(Canvas canvas) const {
    const int first = Focused ? firstShown_ : 0;
    canvas.Clear(Role::Field);
    canvas.Write({-first, 0}, text_, Focused && allSelected_ ? Role::FieldSelected : Role::Field);
    if (first > 0) canvas.WriteAccented({0, 0}, {&glyph::ArrowLeft, 1}, Role::Field);
    if (Length() - first > Bounds.Width)
        canvas.WriteAccented({Bounds.Width - 1, 0}, {&glyph::ArrowRight, 1}, Role::Field);
    if (Focused) canvas.ShowCursor({cursor_ - first, 0});
}

bool InputLine::OnKey(Key key) {
    switch (key) {
        case key::Left: MoveCursor(cursor_ - 1); break;
        case key::Right: MoveCursor(cursor_ + 1); break;
        case key::Home: MoveCursor(0); break;
        case key::End: MoveCursor(Length()); break;
        case key::Backspace: Erase(cursor_ - 1); break;
        case key::Delete: Erase(cursor_); break;
        case key::Insert: overwriting_ = !overwriting_; break;
        case key::Ctrl('U'): SetText(""); break;
        default:
            if (!key::IsPrintable(key)) return false;
            Type(static_cast<char>(key));
    }
    return true;
}

void InputLine::OnMouse(const Mouse& mouse) {
    if (mouse.DoubleClick) return OnFocus();
    if (mouse.IsHeld()) MoveCursor(firstShown_ + mouse.Where.X);
}

/// The cursor keeps clear of the edge cells, where the arrows stand for hidden text.
void InputLine::MoveCursor(int position) {
    allSelected_ = false;
    cursor_ = Confine(position, 0, Length());
    // With Width 10 and 20 characters, moving from position 8 to 9 raises the start from 0 to 1,
    // and the cursor stays in column 8.
    firstShown_ = Confine(firstShown_, cursor_ - Bounds.Width + 2, cursor_ - 1);
    // At the end of the text no arrow is needed, so the cursor may use the last column: position
    // 20 gives a start of 12 above and 11 here. Short text starts at 0.
    firstShown_ = Confine(firstShown_, 0, Length() - Bounds.Width + 1);
}

void InputLine::Type(char character) {
    if (allSelected_) SetText("");
    // Overwriting adds no length, so it works in a full line too. At the end of the text the
    // character is inserted instead.
    if (overwriting_ && cursor_ < Length()) {
        text_[cursor_] = character;
    } else if (Length() < maxLength_) {
        text_.insert(cursor_, 1, character);
    } else {
        return;
    }
    MoveCursor(cursor_ + 1);
}

void InputLine::Erase(int position) {
    if (allSelected_) return SetText("");
    // Backspace at the start passes -1 and Delete at the end passes Length(), and neither erases
    // anything.
    if (position < 0 || position >= Length()) return;
    text_.erase(position, 1);
    MoveCursor(position);
}

}  // namespace ui
