// The compiled scripts: their procedure table and globals in memory, and their code behind a small page
// cache.
#pragma once

#include <cstdint>

#include "platform/os/files.h"

/// Loads the code block at that offset. The code is read on demand, so the file must stay open, and in place,
/// for as long as scripts run.
void LoadKethCode(const os::File& file, std::int64_t blockOffset);
