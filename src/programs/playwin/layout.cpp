/*
 * Computes the sizes and places from which the main window is built. The console font is chosen by
 * the screen; the client width then decides how wide the two panels beside the fixed map view
 * become. PaintStripFrames takes its places from ComputeStripLayout, so frames and views always
 * agree.
 */
#include "programs/playwin/layout.h"

#include "common/colors.h"
#include "platform/windows/desktop.h"
#include "platform/windows/frame.h"
#include "programs/playwin/text_console.h"

namespace {

constexpr int FrameExtraWidth = 2 * windows::BorderWidth;
constexpr int FrameExtraHeight = windows::MenuBarHeight + windows::TitleBarHeight + 2 * windows::BorderWidth;

// With its frame of 8 the view covers rows 4 to 221 of the strip's 225, which leaves 4 above and
// below.
constexpr windows::Rect MapViewRect{12, 12, 301, 201};
constexpr int ViewFrameWidth = 8, ViewFrameGap = 3, RightMargin = 4;

/// The typeface's smallest size, too narrow for a console beside which two panels are to have room.
constexpr CellSize SmallFont{6, 12};
constexpr int PanelLineHeight = 15;

}  // namespace

// Tries the largest font first. The window must be strictly smaller than the screen in both
// directions; the result is empty if even the 8 x 12 font is too big.
std::optional<int> ChooseConsoleFont(int screenWidth, int screenHeight) {
    for (int index = ConsoleFonts.size() - 1; index >= 0; --index) {
        const CellSize cell = ConsoleFonts[index];
        if (ConsoleColumns * cell.Width + FrameExtraWidth < screenWidth &&
            ConsoleRows * cell.Height + FrameExtraHeight + StripHeight < screenHeight) {
            return index;
        }
    }
    return {};
}

windows::Font CreateConsoleFont(int index) {
    const CellSize cell = ConsoleFonts[index];
    // Only the 8 x 12 cell shares the small font's height, so it is made by widening the 6 x 12
    // font.
    if (cell.Height != SmallFont.Height) return windows::LoadFixedFont(cell.Width, cell.Height);
    return Widened(windows::LoadFixedFont(SmallFont.Width, SmallFont.Height), cell.Width);
}

windows::Font CreatePanelFont() {
    return Proportional(windows::LoadFixedFont(SmallFont.Width, SmallFont.Height), PanelLineHeight);
}

// The map view is fixed and the panels share the rest. For a client width of 640 each gets (640 -
// 363) / 2 = 138: panel A covers 332 to 470 and panel B 489 to 627. An odd pixel is left at the
// right.
StripLayout ComputeStripLayout(int clientWidth) {
    constexpr int Between = 2 * ViewFrameWidth + ViewFrameGap;
    const int width = (clientWidth - MapViewRect.Right() - 2 * Between - ViewFrameWidth - RightMargin) / 2;
    const windows::Rect panelA{MapViewRect.Right() + Between, MapViewRect.Y, width, MapViewRect.Height};
    return {MapViewRect, panelA, {panelA.Right() + Between, panelA.Y, width, panelA.Height}};
}

windows::Surface PaintStripFrames(int clientWidth) {
    windows::Surface strip(clientWidth, StripHeight, color::LightGray);
    strip.Border(strip.Bounds(), color::White, color::DarkGray);
    for (const windows::Rect& view : ComputeStripLayout(clientWidth)) {
        // A negative amount enlarges the rectangle, so both borders lie outside the view.
        strip.Border(view.Shrunk(-ViewFrameWidth), color::DarkGray, color::White);
        strip.Border(view.Shrunk(-ViewFrameWidth / 2), color::White, color::DarkGray);
    }
    return strip;
}
