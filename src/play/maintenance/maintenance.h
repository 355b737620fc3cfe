// The daily maintenance: the one pass in which the world moves on without its players.
#pragma once

/// Runs while nobody is logged on, and reports into MREPORT.TXT. When the game has been won it does not
/// return.
void RunMaintenance();
