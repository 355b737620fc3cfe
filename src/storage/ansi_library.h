// ANSI.DEF, the library of ANSI pictures: a directory of 1025 entries, then the pictures, scrambled and
// packed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/fields.h"
#include "platform/os/files.h"

constexpr std::string_view AnsiLibraryFile = "ANSI.DEF";
constexpr int MaxPictures = 1024;
constexpr int MaxPictureNameLength = 8;
constexpr int MaxPictureSize = 64000;

/// Entry 0 is named HEADER and holds the number of pictures as its StoredLength; they follow, sorted by name.
struct TAnsiLibraryEntry {
    ShortString<MaxPictureNameLength> Name;  // upper case
    LongWord Offset;
    Word StoredLength;  // 0: the entry is free
    Word UnpackedLength;
    Word Checksum;  // of the scrambled bytes
};
static_assert(sizeof(TAnsiLibraryEntry) == 19);

constexpr std::size_t AnsiDirectorySize = (MaxPictures + 1) * sizeof(TAnsiLibraryEntry);

/// The library as the game reads it, an entry at a time.
class AnsiLibrary {
public:
    /// Nothing when there is no library.
    static std::optional<AnsiLibrary> Open();

    /// The name is in upper case.
    std::optional<TAnsiLibraryEntry> Find(std::string_view name) const;
    /// Nothing when the picture is damaged.
    std::optional<std::string> Read(const TAnsiLibraryEntry& entry) const;

private:
    explicit AnsiLibrary(os::File file);
    TAnsiLibraryEntry EntryAt(int index) const;

    os::File file_;
    int count_ = 0;
};

/// The whole library in memory, to be changed.
class AnsiLibraryImage {
public:
    /// The content holds at least the directory.
    explicit AnsiLibraryImage(std::string content);

    /// Sorted by name.
    std::span<const TAnsiLibraryEntry> Entries() const { return entries_; }
    const TAnsiLibraryEntry* Find(std::string_view name) const;
    /// Nothing when the picture is damaged.
    std::optional<std::string> Read(const TAnsiLibraryEntry& entry) const;

    /// The name is new, there is room for it, and the picture has 1 to MaxPictureSize bytes.
    void Add(std::string_view name, std::string_view picture);
    /// Closes the gap; false when there is no such picture.
    bool Remove(std::string_view name);

    /// The content of the file.
    std::string Bytes() const;

private:
    std::string_view StoredBytes(const TAnsiLibraryEntry& entry) const;

    std::vector<TAnsiLibraryEntry> entries_;
    std::string content_;
};
