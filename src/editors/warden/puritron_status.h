// The dialog on the nine parts of the Puritron: which are present, and who won them.
#pragma once

#include "editors/warden/warden_data.h"

void RunPuritronStatus(WardenData& data);
