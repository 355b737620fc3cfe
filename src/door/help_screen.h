// The two pages about the command-line switches, on the local screen only.
#pragma once

[[noreturn]] void ShowDoorHelp();
