/*
 * Keeps the key queue and the colour attribute for consoles with a grid; derived classes supply
 * keys through FetchKeys.
 */
#include "platform/console/grid_console.h"

namespace console {
namespace {

// Blink counts as text colour, so TextColor(7) also ends blinking.
constexpr int TextBits = 0x0F | Blink;
constexpr int BackgroundBits = 0x70;

}  // namespace

void GridConsole::TextColor(int color) {
    screen_.Attribute = (screen_.Attribute & BackgroundBits) | (color & TextBits);
}

void GridConsole::TextBackground(int color) {
    screen_.Attribute = (screen_.Attribute & TextBits) | (color << 4 & BackgroundBits);
}

bool GridConsole::KeyPressed() {
    if (keys_.empty()) FetchKeys();
    return !keys_.empty();
}

char GridConsole::ReadKey() {
    if (!KeyPressed()) return 0;
    const char key = keys_.front();
    keys_.pop_front();
    return key;
}

void GridConsole::Wait(os::Milliseconds limit, int otherDescriptor) {
    Show();
    // Keys already queued would not wake a wait on the descriptor.
    if (!KeyPressed()) os::WaitForInput(limit, {KeyDescriptor(), otherDescriptor});
}

}  // namespace console
