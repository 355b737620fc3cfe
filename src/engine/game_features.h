// The numbered screens and dialogues that scripts offer through items, menus and places.
#pragma once

#include <string_view>

#include "script/memory.h"

/// The item may be nil for a feature that needs none. A number that is no feature does nothing.
void RunGameFeature(ScriptAddress item, int feature, std::string_view text);
