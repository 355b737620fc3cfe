// When the daily maintenance has run, and whether it must run again.
#pragma once

#include <cstdint>

#include "platform/os/clock.h"

/// The form of TMDataRecord::MaintenanceStamp.
std::uint32_t PackDateTime(const os::DateTime& time);
/// A stamp of tomorrow counts as today's, for a clock that was set back over midnight.
bool IsMaintenanceDue(std::uint32_t stamp, const os::DateTime& today);
/// PackDateTime gave it, or no maintenance has been stamped yet (0).
bool IsMaintenanceStamp(std::uint32_t stamp);
