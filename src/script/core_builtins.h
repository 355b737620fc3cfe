// The built-ins that every script language needs: printing, strings, random numbers and conversions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Until another hook is set, what scripts print goes to the local screen.
void RegisterCoreBuiltins();
void SetKethOutputHook(void (*hook)(std::string_view text));

/// The described arguments of the built-in that is being called, as they are printed.
std::vector<std::string> PopArgumentTexts();
