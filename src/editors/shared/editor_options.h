// The editors' screen and mouse options, and their file.
#pragma once

#include <string_view>

#include "platform/textui/application.h"

constexpr std::string_view OptionsFileName = "NEWZARED.CFG";

namespace screen_mode {
constexpr int BlackAndWhite = 2, Color = 3;
constexpr int Tall = 0x0100;  // added to either
}  // namespace screen_mode

void SetScreenMode(ui::Settings& options, int mode);
void ShowMouseBox(ui::Settings& options);

void SaveEditorOptions(const ui::Settings& options);
/// A file that is missing or of the wrong size is reported and changes nothing.
void LoadEditorOptions(ui::Settings& options);
