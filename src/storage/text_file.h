// Text files: read with CR LF or LF, written with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view LineEnd = "\r\n";

/// A last line needs no line end, and a Ctrl-Z that closes the file is dropped.
std::vector<std::string> SplitLines(std::string_view content);
std::string JoinLines(const std::vector<std::string>& lines);

/// A missing file is an unexpected file error.
std::vector<std::string> ReadLines(std::string_view name);
/// A missing file has no lines.
std::vector<std::string> ReadLinesIfPresent(std::string_view name);
