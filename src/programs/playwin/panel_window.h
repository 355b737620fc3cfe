// A view in a window of its own.
#pragma once

#include "programs/playwin/views/panel_view.h"
#include "programs/playwin/window_registry.h"

std::unique_ptr<TPMWindow> OpenPanelWindow(DisplayState& state, ViewKind kind, std::string_view title,
                                           const windows::ColorTable& colors);
