/*
 * Keeps a bitmap library in memory as a sorted list of entries and the raw file content that their
 * offsets point into. The constructor reads the index into entries_; from then on the index area
 * in content_ merely keeps the offsets valid. Add appends packed pixels, Remove rebuilds the data
 * without gaps, and Bytes joins a fresh index to the data. Lookups rely on entries_ staying in
 * name order, which the constructor and Add see to.
 */
#include "storage/bitmap_library.h"

#include <algorithm>
#include <utility>

#include "common/checksums.h"
#include "common/run_length.h"

namespace {

std::string_view NameOf(const TBitmapLibraryEntry& entry) { return entry.Name; }

}  // namespace

BitmapLibrary::BitmapLibrary(std::string content) : content_(std::move(content)) {
    // Short or empty content is filled with zeros up to a whole index, so an empty string makes an
    // empty library and the later cuts at IndexSize stay in range.
    if (content_.size() < IndexSize) content_.resize(IndexSize);
    const auto index = RecordFrom<Slots<TBitmapLibraryEntry, Capacity + 1, 0>>(content_);
    // The header's count is capped, so a damaged one can't lead past the last slot.
    const std::size_t count = std::min<std::size_t>(index[0].StoredLength, Capacity);
    for (std::size_t number = 1; number <= count; ++number) {
        if (index[number].StoredLength != 0) entries_.push_back(index[number]);
    }
    std::ranges::stable_sort(entries_, {}, NameOf);
}

const TBitmapLibraryEntry* BitmapLibrary::Find(std::string_view name) const {
    // Yields the first entry not below the name, which may be a different one; hence the
    // comparison that follows.
    const auto found = std::ranges::lower_bound(entries_, name, {}, NameOf);
    return found != entries_.end() && found->Name == name ? &*found : nullptr;
}

std::string_view BitmapLibrary::StoredData(const TBitmapLibraryEntry& entry) const {
    // The offset is signed and the size is not. A negative offset is refused first, and
    // cmp_greater compares the two without converting the sign away.
    if (entry.Offset < 0 || std::cmp_greater(entry.Offset.get(), content_.size())) return {};
    return std::string_view(content_).substr(entry.Offset, entry.StoredLength);
}

std::optional<Bitmap> BitmapLibrary::Load(const TBitmapLibraryEntry& entry) const {
    const std::string_view stored = StoredData(entry);
    auto pixels = entry.Packed ? RleDecode(stored, entry.PixelLength) : std::string(stored);
    if (!pixels) return {};
    Bitmap picture{entry.Width, entry.Height, std::move(*pixels)};
    // Surplus pixels are accepted, too few are not: a picture 10 wide and 5 high has rows of 12
    // bytes and needs 60.
    if (picture.PixelSize() == 0 || picture.Pixels.size() < picture.PixelSize()) return {};
    return picture;
}

TBitmapLibraryEntry BitmapLibrary::Add(std::string_view name, const Bitmap& picture) {
    const std::string packed = RleEncode(picture.Pixels);
    // The offset is the end of content_ before the packed bytes are added, so the entry must be
    // built first.
    const TBitmapLibraryEntry entry{.Name = name,
                                    .Offset = content_.size(),
                                    .StoredLength = packed.size(),
                                    .PixelLength = picture.Pixels.size(),
                                    .Checksum = ByteSum(picture.Pixels),
                                    .Packed = true,
                                    .Width = picture.Width,
                                    .Height = picture.Height};
    content_ += packed;
    entries_.insert(std::ranges::lower_bound(entries_, NameOf(entry), {}, NameOf), entry);
    return entry;
}

void BitmapLibrary::Remove(std::string_view name) {
    std::erase_if(entries_, [&](const TBitmapLibraryEntry& entry) { return entry.Name == name; });
    std::string rebuilt(IndexSize, '\0');
    for (TBitmapLibraryEntry& entry : entries_) {
        // Read through the old offset before it is replaced. If 100 bytes are announced and 40 are
        // there, the resize adds 60 zeros, so the next picture's offset still matches
        // StoredLength.
        std::string stored(StoredData(entry));
        stored.resize(entry.StoredLength);  // a damaged entry must not reach into its neighbour
        entry.Offset = rebuilt.size();
        rebuilt += stored;
    }
    content_ = std::move(rebuilt);
}

std::string BitmapLibrary::Bytes() const {
    std::string bytes(BytesOf(TBitmapLibraryEntry{.Name = "HEADER", .StoredLength = entries_.size()}));
    for (const TBitmapLibraryEntry& entry : entries_) bytes += BytesOf(entry);
    bytes.resize(IndexSize);
    return bytes.append(content_, IndexSize);
}
