// The header of compiled script code, in KETH.OUT and in GAME.DEF.
#pragma once

#include "common/fields.h"

/// Offsets count from the header's first byte.
struct TKethCodeHeader {
    Word HeaderSize;
    Long CodeOffset;
    Reserved<4> Spare1;
    Long GlobalsOffset;
    Word GlobalsSize;
    Reserved<2> Spare2;
    Word ProcedureCount;
    Reserved<2> Spare3;
    Long TableOffset;
    Long StringSectionOffset;  // everything before it is the code block
    Long StringSectionLength;
    Word CompilerVersion;
};
static_assert(sizeof(TKethCodeHeader) == 36);
