// The line editor in which messages are typed, with its word wrap.
#pragma once

#include <string>
#include <vector>

/// A line that was finished with Enter ends in a CR, its mark; a wrapped one does not.
using MessageLines = std::vector<std::string>;

/// Adds lines until an empty one is entered or the message is full.
void RunLineEditor(MessageLines& lines);
void ListLines(const MessageLines& lines);

/// A stored mark reads back as an empty line, and reading stops at MaxMessageLines. A long message therefore
/// gives up its marks instead of its last lines.
void DropMarksThatWouldNotFit(MessageLines& lines);
