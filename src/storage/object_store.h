// The table of world objects, and its form in OBJECTS.DAT.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/item.h"

struct ObjectStore {
    TObjectTable Table;
    int HighestSlot = 0;  // no object lies beyond it

    /// False for any number that is no slot.
    bool Exists(std::int64_t slot) const { return TObjectTable::Has(slot) && !Table[slot].empty(); }
    /// Takes the lowest free slot and returns it; 0 when the table is full.
    int Create(const TItem& item);
    void Remove(int slot);

    /// The file begins with an empty record and has no gaps, so slot numbers do not outlast a run.
    std::string Encode() const;
    /// False, with the table left empty, unless the bytes are whole records and hold at least the empty one.
    bool Decode(std::string_view bytes);
};
