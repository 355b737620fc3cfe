/*
 * Finds pictures by name in three libraries and keeps the decoded surfaces in a list ordered by
 * last use. GetCachedBitmap turns to LoadBitmap only on a miss, and drops the last node when the
 * list is full. Even a hit reorders the list, so lookups from several threads need a common lock.
 */
#include "programs/playwin/bitmap_cache.h"

#include <algorithm>

#include "common/strings.h"
#include "platform/os/files.h"

namespace {

constexpr std::string_view UnknownTile = "MAPUNK";
const windows::Surface NoPicture;

bool IsTileName(std::string_view name) { return name.size() >= 2 && name[0] == 'T' && IsDigit(name[1]); }

windows::Surface ToSurface(const Bitmap& bitmap) {
    windows::Surface surface(bitmap.Width, bitmap.Height);
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) surface.Put(x, y, bitmap.Pixels[bitmap.IndexOf(x, y)]);
    }
    return surface;
}

}  // namespace

TBitmapCache::Libraries OpenBitmapLibraries() {
    const auto open = [](std::string_view name) { return BitmapLibrary(os::TryReadFile(name).value_or("")); };
    return {open(StandardBitmapFile), open(BigBitmapFile), open(UserBitmapFile)};
}

std::optional<Bitmap> TBitmapCache::LoadBitmap(std::string_view name) const {
    // Searched backwards, so the user's library wins. An entry that fails to load ends the search;
    // earlier libraries are not tried.
    for (auto library = libraries_.rbegin(); library != libraries_.rend(); ++library) {
        if (const TBitmapLibraryEntry* entry = library->Find(name)) return library->Load(*entry);
    }
    // The recursion ends after one level, since MAPUNK is not itself a tile name.
    return IsTileName(name) ? LoadBitmap(UnknownTile) : std::nullopt;
}

const windows::Surface& TBitmapCache::GetCachedBitmap(std::string_view name) {
    const std::string key = UpperCase(name);
    if (const auto node = std::ranges::find(nodes_, key, &TBitmapCacheNode::Name); node != nodes_.end()) {
        ++Hits;
        nodes_.splice(nodes_.begin(), nodes_, node);
        return node->Picture;
    }
    ++Misses;
    const auto bitmap = LoadBitmap(key);
    if (!bitmap) return NoPicture;
    if (nodes_.size() == Capacity) nodes_.pop_back();
    // The replacement is stored under the requested name: an unknown T12 holds the MAPUNK picture.
    nodes_.push_front({key, ToSurface(*bitmap)});
    return nodes_.front().Picture;
}

std::vector<std::string> TBitmapCache::CachedNames() const {
    std::vector<std::string> names;
    for (const TBitmapCacheNode& node : nodes_) names.push_back(node.Name);
    return names;
}
