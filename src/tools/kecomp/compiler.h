// The compiler of the script language that docs/scripts.md describes.
#pragma once

#include <string>
#include <vector>

#include "tools/kecomp/tokens.h"

namespace kecomp {

/// The content of KETH.OUT. An error names its file and line on standard error, and halts.
std::string Compile(const std::vector<Source>& sources);

}  // namespace kecomp
