// The sysop's chat with the caller, which either of them ends with Esc.
#pragma once

/// On a split screen for a caller with ANSI, else line by line.
void Chat();
