// The measures of the main window: the sizes of the console's font, and the strip of views above the console.
#pragma once

#include <array>
#include <optional>

#include "platform/windows/font.h"

constexpr int StripHeight = 225;

struct CellSize {
    int Width, Height;
};

constexpr std::array<CellSize, 9> ConsoleFonts{
    {{8, 12}, {8, 14}, {8, 16}, {10, 18}, {10, 20}, {11, 22}, {12, 24}, {14, 28}, {16, 32}}};

/// The largest of ConsoleFonts with which the window fits the screen.
std::optional<int> ChooseConsoleFont(int screenWidth, int screenHeight);
windows::Font CreateConsoleFont(int index);
windows::Font CreatePanelFont();

/// The places of the map view, panel A and panel B, inside their frames.
using StripLayout = std::array<windows::Rect, 3>;

StripLayout ComputeStripLayout(int clientWidth);
windows::Surface PaintStripFrames(int clientWidth);
