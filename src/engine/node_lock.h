// The optional lock file by which one node keeps the others out of the game while its caller plays.
#pragma once

/// Takes the lock until the program ends, or turns the caller away. Does nothing unless the sysop asked.
void CheckNodeInUse();
