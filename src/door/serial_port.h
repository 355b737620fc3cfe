// The door's end of the line: gathered output, received input and the carrier. Without a line all is silent.
#pragma once

#include <optional>
#include <string_view>

#include "platform/os/line.h"

/// Puts a line in place of the one that ComOpen would open; null takes it away again.
void UseLine(os::Line* line);

/// Opens the port or takes over the handle that Caller names.
bool ComOpen();
void ComClose();

/// Gathers the bytes; ComFlushOutput sends them.
void ComWrite(std::string_view bytes);
void ComFlushOutput();

/// The next byte that the caller has sent, without waiting; peeking leaves it there.
std::optional<char> ComPeekByte();
std::optional<char> ComReadByte();
/// Sends what is gathered, announces a wait for the caller's bytes, and gives the descriptor to wait on.
int ComListen();

/// A caller whose input has ended keeps his carrier until the last byte is read.
bool ComCarrier();
/// Nothing more will arrive, so nobody is worth waiting for.
bool ComHungUp();
