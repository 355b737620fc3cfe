// The door's settings in Caller, from its control file and its command-line switches.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "door/caller.h"

/// The parameters, without the program's name.
using CommandLine = std::vector<std::string>;

struct ControlLine {
    std::string Keyword;            // upper case
    std::string Argument;           // the second word, upper case
    std::string ArgumentAsWritten;  // the same in its own case, for a path
    std::string Rest;               // all after the keyword, trimmed
};

/// Gets the lines whose keywords the door does not know.
using ControlKeywordHook = std::function<void(const ControlLine&)>;

/// A missing file or a bad value is a fatal door error.
void ReadControlFile(std::string_view name, const ControlKeywordHook& hook);
/// The switches hold over the control file.
void ReadDoorCommandLine(const CommandLine& arguments, TCallerInfo& caller);
