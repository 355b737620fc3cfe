// The game's own switches and control-file keywords; the door reads the others.
#pragma once

#include "door/control_file.h"

void ParseCommandLine(const CommandLine& arguments);
void HandleControlKeyword(const ControlLine& line);
/// Whether a run for the maintenance alone was asked for. Halts where the maintenance is automatic.
bool CheckMaintenanceSwitch(const CommandLine& arguments);
