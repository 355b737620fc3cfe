// The bundled world with every character, fortress and object slot in use, in a scratch directory.
#pragma once

#include "tests/support/scratch.h"

/// The first characters each stand at the west end of two free squares of their own.
constexpr int WalkerCount = 64;

/// Its levels have neither random fights nor hunger, so that a character can walk for ever.
/// Character n is the caller of node n.
class FullWorld {
public:
    FullWorld();

private:
    ScratchDirectory directory_;
};
