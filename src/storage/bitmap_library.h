// The bitmap libraries: an index of up to 512 pictures, followed by their packed pixels.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/fields.h"
#include "storage/bmp_file.h"

constexpr std::string_view StandardBitmapFile = "BMPSTD.RES";
constexpr std::string_view BigBitmapFile = "BMPBIG.RES";
constexpr std::string_view UserBitmapFile = "BMPUSER.RES";

struct TBitmapLibraryEntry {
    ShortString<8> Name;
    Long Offset;
    Word StoredLength;  // 0: a free entry; in the header entry, the number of entries
    Word PixelLength;
    Word Checksum;
    Bool Packed;
    Word Width, Height;
};
static_assert(sizeof(TBitmapLibraryEntry) == 24);

/// A library file held in memory, so that it is only ever replaced whole.
class BitmapLibrary {
public:
    static constexpr std::size_t Capacity = 512;
    static constexpr std::size_t IndexSize = (Capacity + 1) * sizeof(TBitmapLibraryEntry);

    /// Takes any bytes: what is damaged shows when a picture is loaded.
    explicit BitmapLibrary(std::string content);
    BitmapLibrary() : BitmapLibrary(std::string()) {}

    /// Sorted by name.
    std::span<const TBitmapLibraryEntry> Entries() const { return entries_; }
    bool IsFull() const { return entries_.size() >= Capacity; }
    /// Null when there is none of that upper-case name.
    const TBitmapLibraryEntry* Find(std::string_view name) const;
    /// Nothing when the entry or its data is damaged.
    std::optional<Bitmap> Load(const TBitmapLibraryEntry& entry) const;

    /// The library must have room, and no picture of that name.
    TBitmapLibraryEntry Add(std::string_view name, const Bitmap& picture);
    /// The other pictures close up.
    void Remove(std::string_view name);

    std::string Bytes() const;

private:
    std::string_view StoredData(const TBitmapLibraryEntry& entry) const;

    std::vector<TBitmapLibraryEntry> entries_;
    std::string content_;  // the file; its index is stale
};
