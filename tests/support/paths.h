// Where tests find the source tree and what the build made of it.
#pragma once

#include <string>
#include <string_view>

std::string SourcePath(std::string_view relative);
std::string BuildPath(std::string_view relative);
/// An absolute name stands for itself.
std::string ProgramPath(std::string_view name);
