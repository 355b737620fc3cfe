// The editor of a data set's device definitions.
#pragma once

#include "common/records/item.h"
#include "editors/custom/code_names.h"

void RunDeviceEditor(TDeviceTable& devices, const CodeNames& names);
