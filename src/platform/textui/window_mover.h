// Moving and resizing a window from the keyboard.
#pragma once

#include "platform/textui/window.h"

namespace ui {

/// The arrows move the window, or resize it after the space bar; Enter keeps the result and Esc undoes it.
void MoveWithKeys(Window& window);

}  // namespace ui
