// The door's start-up: the control file, the switches, the drop file and the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "door/control_file.h"

/// Fills Caller, opens the line and registers the door's exit handler. The help screen and every fault stop
/// the program. From here on the stop signals count as a lost carrier.
void StartDoor(std::string_view controlFile, const CommandLine& arguments,
               const ControlKeywordHook& hook = {});

/// The switches give the standard streams to the caller, so no local console may use them.
bool CallerIsOnStandardStreams(const CommandLine& arguments);
