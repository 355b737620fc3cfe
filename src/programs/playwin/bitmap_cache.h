// The pictures of the three bitmap libraries by name, with the most recently used ones kept decoded.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windows/surface.h"
#include "storage/bitmap_library.h"

struct TBitmapCacheNode {
    std::string Name;
    windows::Surface Picture;
};

class TBitmapCache {
public:
    static constexpr std::size_t Capacity = 96;
    /// A later library hides the pictures of an earlier one.
    using Libraries = std::array<BitmapLibrary, 3>;

    explicit TBitmapCache(Libraries libraries) : libraries_(std::move(libraries)) {}

    /// An empty picture when there is none, or it is damaged. It lasts until the next call.
    const windows::Surface& GetCachedBitmap(std::string_view name);

    const Libraries& AllLibraries() const { return libraries_; }
    /// The most recently used first.
    std::vector<std::string> CachedNames() const;

    std::uint32_t Hits = 0, Misses = 0;

private:
    std::optional<Bitmap> LoadBitmap(std::string_view name) const;

    Libraries libraries_;
    std::list<TBitmapCacheNode> nodes_;
};

/// A library that is missing or cannot be read is empty.
TBitmapCache::Libraries OpenBitmapLibraries();
