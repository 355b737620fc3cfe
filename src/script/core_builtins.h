// The built-ins that every script language needs: printing, strings, random numbers and conversions.
#pragma once

#include <string_view>

/// Until another hook is set, what scripts print goes to the local screen.
void RegisterCoreBuiltins();
void SetKethOutputHook(void (*hook)(std::string_view text));

/// Prints the described arguments of the built-in that is being called, and ends the line.
void PrintArgumentLine();
