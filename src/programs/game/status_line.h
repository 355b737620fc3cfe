// The last row of the sysop's screen: who plays, on which node, and for how much longer.
#pragma once

/// From here on the waits for a key keep the status line up to date, unless the control file turns it off.
void InstallStatusLine();
