/*
 * Hands out numbered slots for objects and turns the table into file bytes and back. HighestSlot
 * is an upper bound for the occupied slots, raised by Create and Decode and lowered by Remove.
 */
#include "storage/object_store.h"

int ObjectStore::Create(const TItem& item) {
    for (int slot = 1; slot <= MaxObjects; ++slot) {
        if (Exists(slot)) continue;
        Table[slot] = item;
        HighestSlot = std::max(HighestSlot, slot);
        return slot;
    }
    return 0;
}

void ObjectStore::Remove(int slot) {
    if (!Table.Has(slot)) return;
    Table[slot].Device = 0;
    int highest = MaxObjects;
    while (highest > 0 && !Exists(highest)) --highest;
    if (highest > 0) HighestSlot = highest;
}

std::string ObjectStore::Encode() const {
    std::string bytes(BytesOf(TItem{}));
    for (const TItem& object : Table) {
        if (!object.empty()) bytes += BytesOf(object);
    }
    return bytes;
}

bool ObjectStore::Decode(std::string_view bytes) {
    *this = {};
    if (bytes.empty() || bytes.size() % sizeof(TItem) != 0) return false;
    // Starts behind the leading empty record and packs what follows from slot 1 up: objects saved
    // from slots 2 and 5 come back in 1 and 2.
    for (std::size_t at = sizeof(TItem); at < bytes.size() && HighestSlot < MaxObjects; at += sizeof(TItem)) {
        const auto object = RecordFrom<TItem>(bytes.substr(at));
        if (!object.empty()) Table[++HighestSlot] = object;
    }
    return true;
}
