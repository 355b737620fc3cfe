// The editor of the players' characters in USERS.DAT.
#pragma once

#include "editors/warden/warden_data.h"

void RunUserEditor(WardenData& data);
