// Help files and the window that shows one of their topics.
//
// A help file is plain text. A line "@<numbers> <title>" opens a topic, which serves every help context whose
// number it lists; the lines up to the next topic are its text. Topic 0 stands in for those that are missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct HelpText {
    std::string Title;
    std::vector<std::string> Lines;
};

std::optional<HelpText> FindHelpTopic(const std::vector<std::string>& file, int topic);
void ShowHelp(const std::vector<std::string>& file, int topic);

/// The longest line that the help window shows without scrolling.
constexpr int HelpWidth = 68;

}  // namespace ui
