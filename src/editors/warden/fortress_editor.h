// The editor of the fortresses and of the goods stored in them.
#pragma once

#include "editors/warden/warden_data.h"

void RunFortressEditor(WardenData& data);
