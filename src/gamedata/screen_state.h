// Keeps the screen-state records current, sends those that changed to a PICTEL terminal, and tells a program
// with graphics of its own that they did.
#pragma once

#include "common/records/place.h"
#include "common/records/screen.h"

// Another thread may read these two while it holds a StatusLock.
inline TScanRecord ScanRecord;
inline THostInfoRecord HostInfoRecord;

inline TStatusRecord StatusRecord;
/// Combat fills all of it but the items.
inline TCombatRecord CombatRecord;
/// The rankings fill it.
inline TRankRecord RankRecord;
inline TOverviewMapRecord OverviewMapBuffer;

/// The terminal has asked for the overview map.
inline bool OverviewMapPending = false;

/// The caller's terminal or this program shows the records.
bool ScreenRecordsAreShown();

// What the game's screens call after a change. They do nothing unless the records are shown.
void RefreshPictelScreen();
void RefreshCombatRecord();
void RefreshRankRecord();

// The builders behind them; `send` puts a changed record on the line.
void UpdateFullScreen(Place centre, bool fullScan, bool send);
void UpdateStatusScreen(bool send);
/// Tells whether the host record changed.
bool SendMiscRecord(bool send);
void SendCombatRecord(bool send);
void SendRankRecord(bool send);
void SendOverviewMap(bool send);
void SendPendingOverviewMap();

// The next update counts as a change, whatever it holds.
void ForgetFullRecord();
void ForgetMiscRecord();
