// ANSI pictures by name, from ANSI.DEF or else from a loose <name>.ANS. An unknown or damaged picture shows
// nothing. Pictures are never captured or suppressed. The game shows them with ShowPicture (door/pictel.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A missing library is no error.
void OpenPictureLibrary();

bool PictureInLibrary(std::string_view name);
/// The picture's checksum; 0 when the library lacks it.
std::uint16_t PictureNumber(std::string_view name);

void ShowPictureBoth(std::string_view name);
void ShowPictureLocal(std::string_view name);
/// Writes the picture to a file of its own name.
void ExtractPicture(std::string_view name);

// Diagnostics, which any thread may ask for.

constexpr int PictureCacheSize = 5, RecentIndexListSize = 32;

struct PictureCounters {
    std::uint16_t CacheHits = 0, CacheMisses = 0, ListHits = 0, LibrarySearches = 0;
};
PictureCounters PictureStatistics();

struct PictureNote {
    std::string Name;
    int Length = 0;
};
/// The k-th of the cached pictures, the latest first, counted from 1; "nil" past the end.
PictureNote PictureCacheEntry(int k);
/// The same for the directory entries last found, with their stored lengths.
PictureNote PictureListEntry(int k);
