/*
 * Finds pictures by upper-case name and shows them. FetchPicture asks the cache of whole pictures
 * first, then the directory entries found lately, then the library, and last a loose file. One
 * mutex guards the library, both lists and the counters; FindPicture and ReadPicture expect their
 * caller to hold it. The bytes are handed out as a copy, so sending and drawing happen after the
 * lock is released.
 */
#include "door/pictures.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

#include "common/strings.h"
#include "door/output.h"
#include "platform/os/files.h"
#include "storage/ansi_library.h"

namespace {

struct CachedPicture {
    std::string Name, Bytes;
};

// Empty until OpenPictureLibrary finds one; loose files can be shown without it.
std::optional<AnsiLibrary> library;

// The diagnostics read these from another thread. The lists hold the latest first.
std::mutex cacheMutex;
std::array<CachedPicture, PictureCacheSize> pictureCache;
std::array<TAnsiLibraryEntry, RecentIndexListSize> recentIndexList;
PictureCounters counters;

/// Brings the element of that name to the front, or else the one unused for longest; tells which it was.
template <typename List>
bool BringToFront(List& list, std::string_view name) {
    // The last element is left out of the search, so a miss yields it, the one unused for longest.
    // From A B C D E, asking for C gives C A B D E and true; asking for X gives E A B C D and
    // false. The comparison after the rotation also recognises a match that stood last.
    const auto found =
        std::find_if(list.begin(), list.end() - 1, [&](const auto& e) { return e.Name == name; });
    std::rotate(list.begin(), found, found + 1);
    return list.front().Name == name;
}

std::optional<TAnsiLibraryEntry> FindPicture(const std::string& name) {
    if (!library || name.empty()) return {};
    if (BringToFront(recentIndexList, name)) {
        ++counters.ListHits;
        return recentIndexList.front();
    }
    ++counters.LibrarySearches;
    const std::optional<TAnsiLibraryEntry> entry = library->Find(name);
    // When the library lacks the name, the entry moved to the front stays as it was and can still
    // be found.
    if (entry) recentIndexList.front() = *entry;
    return entry;
}

std::optional<std::string> ReadPicture(const std::string& name) {
    // The loose file is tried only when the library has no entry of that name.
    if (const auto entry = FindPicture(name)) return library->Read(*entry);
    return os::TryReadFile(name + ".ANS");
}

std::optional<std::string> FetchPicture(std::string_view givenName) {
    const std::string name = UpperCase(givenName);
    // Unused slots have an empty name, so an empty name would pass for a hit.
    if (name.empty()) return {};
    const std::lock_guard guard(cacheMutex);
    if (BringToFront(pictureCache, name)) {
        ++counters.CacheHits;
        return pictureCache.front().Bytes;
    }
    ++counters.CacheMisses;
    std::optional<std::string> bytes = ReadPicture(name);
    // BringToFront has put the oldest slot here, and it is overwritten in either case. After a
    // failed read or for an overlong name it becomes empty, so the next request reads again.
    pictureCache.front() =
        bytes && name.size() <= MaxPictureNameLength ? CachedPicture{name, *bytes} : CachedPicture{};
    return bytes;
}

std::optional<TAnsiLibraryEntry> LookUp(std::string_view name) {
    const std::lock_guard guard(cacheMutex);
    return FindPicture(UpperCase(name));
}

}  // namespace

void OpenPictureLibrary() {
    const std::lock_guard guard(cacheMutex);
    library = AnsiLibrary::Open();
    pictureCache = {};
    recentIndexList = {};
    counters = {};
}

bool PictureInLibrary(std::string_view name) { return LookUp(name).has_value(); }

std::uint16_t PictureNumber(std::string_view name) {
    return LookUp(name).value_or(TAnsiLibraryEntry{}).Checksum;
}

void ShowPictureBoth(std::string_view name) {
    if (const auto bytes = FetchPicture(name)) {
        SendToCaller(*bytes);
        LocalWrite(*bytes);
    }
}

void ShowPictureLocal(std::string_view name) {
    if (const auto bytes = FetchPicture(name)) LocalWrite(*bytes);
}

void ExtractPicture(std::string_view name) {
    // The file gets the upper-case name, with no extension added.
    if (const auto bytes = FetchPicture(name)) os::ReplaceFile(UpperCase(name), *bytes);
}

PictureCounters PictureStatistics() {
    const std::lock_guard guard(cacheMutex);
    return counters;
}

PictureNote PictureCacheEntry(int k) {
    const std::lock_guard guard(cacheMutex);
    if (k < 1 || k > std::ssize(pictureCache)) return {"nil"};
    return {pictureCache[k - 1].Name, static_cast<int>(pictureCache[k - 1].Bytes.size())};
}

PictureNote PictureListEntry(int k) {
    const std::lock_guard guard(cacheMutex);
    if (k < 1 || k > std::ssize(recentIndexList)) return {"nil"};
    const TAnsiLibraryEntry& entry = recentIndexList[k - 1];
    // An unused slot reads "(blank)" here, while PictureCacheEntry gives it an empty name.
    return {entry.Name.empty() ? "(blank)" : entry.Name.str(), entry.StoredLength};
}
