/*
 * Splits text into lines without their line ends, and joins lines again, each closed by CR LF.
 */
#include "storage/text_file.h"

#include "common/strings.h"
#include "platform/os/files.h"

std::vector<std::string> SplitLines(std::string_view content) {
    // The Ctrl-Z goes first, since it hides the final LF.
    if (content.ends_with('\x1A')) content.remove_suffix(1);
    if (content.empty()) return {};
    // Otherwise "A\nB\n" would give a third, empty line. A CR before this LF is taken off in the
    // loop.
    if (content.ends_with('\n')) content.remove_suffix(1);
    std::vector<std::string> lines;
    for (std::string_view line : Split(content, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) content.append(line).append(LineEnd);
    return content;
}

std::vector<std::string> ReadLines(std::string_view name) { return SplitLines(os::ReadFile(name)); }

std::vector<std::string> ReadLinesIfPresent(std::string_view name) {
    return SplitLines(os::ReadFileIfPresent(name).value_or(""));
}
