// Who the caller is: from the drop file that the board wrote, or from a log-on at the node itself.
#pragma once

#include <string>
#include <string_view>

#include "door/caller.h"

/// Fills the caller's part of Caller as its BbsType asks. A file that cannot be read is a fatal door error.
void ReadDropFile();

bool HasDropFile(BbsKind kind);
/// The board software that Caller's BbsType stands for, and the file that it writes.
std::string_view BbsSoftwareName();
std::string DropFileName();
