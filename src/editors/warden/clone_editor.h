// The editor of the players' clones in CLONES.DAT.
#pragma once

#include "editors/warden/warden_data.h"

void RunCloneEditor(WardenData& data);
