/*
 * Finds and unpacks named pictures in a directory-plus-data file, and rebuilds that file when
 * pictures come or go. AnsiLibrary keeps the file open and reads one directory entry at a time, so
 * its lookup depends on the directory being sorted. AnsiLibraryImage works on a copy in memory:
 * entries_ is the live directory, while the directory at the front of content_ just holds its
 * place until Bytes writes a new one. Both hand their stored bytes to Unpack, which undoes the
 * packing first and the byte offset second.
 */
#include "storage/ansi_library.h"

#include <algorithm>
#include <utility>

#include "common/checksums.h"
#include "common/run_length.h"

namespace {

constexpr std::string_view HeaderName = "HEADER";
/// Added to every byte of a stored picture.
constexpr int ByteOffset = 0x35;

std::string Shifted(std::string_view bytes, int offset) {
    std::string shifted(bytes);
    // The sum wraps within a byte, so the opposite offset restores it: 0xF0 + 0x35 is stored as
    // 0x25, and 0x25 - 0x35 gives 0xF0 again.
    for (char& byte : shifted) byte = static_cast<char>(byte + offset);
    return shifted;
}

std::optional<std::string> Unpack(const TAnsiLibraryEntry& entry, std::string_view stored) {
    const auto bytes = RleDecode(stored, entry.UnpackedLength);
    // The checksum covers the scrambled bytes, so it has to be compared before the offset is taken
    // off.
    if (!bytes || bytes->size() != entry.UnpackedLength || ByteSum(*bytes) != entry.Checksum) return {};
    return Shifted(*bytes, -ByteOffset);
}

std::string_view NameOf(const TAnsiLibraryEntry& entry) { return entry.Name; }

}  // namespace

std::optional<AnsiLibrary> AnsiLibrary::Open() {
    auto file = os::File::TryOpen(AnsiLibraryFile);
    if (!file) return {};
    return AnsiLibrary(std::move(*file));
}

AnsiLibrary::AnsiLibrary(os::File file) : file_(std::move(file)) {
    const TAnsiLibraryEntry header = EntryAt(0);
    // Without the header's name count_ stays 0, and Find then reports every picture as absent.
    if (header.Name == HeaderName) count_ = std::min<int>(header.StoredLength, MaxPictures);
}

TAnsiLibraryEntry AnsiLibrary::EntryAt(int index) const {
    TAnsiLibraryEntry entry;
    file_.ReadSome(index * sizeof entry, WritableBytesOf(entry));
    return entry;
}

std::optional<TAnsiLibraryEntry> AnsiLibrary::Find(std::string_view name) const {
    // Starts at 1 because entry 0 is the header. Each step costs a file read; a full library of
    // 1024 needs at most 11.
    for (int low = 1, high = count_; low <= high;) {
        const int middle = (low + high) / 2;
        const TAnsiLibraryEntry entry = EntryAt(middle);
        if (name == NameOf(entry)) return entry;
        if (name < NameOf(entry)) {
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    return {};
}

std::optional<std::string> AnsiLibrary::Read(const TAnsiLibraryEntry& entry) const {
    std::string stored(entry.StoredLength, '\0');
    // Cut to what the file really held, so that Unpack judges no filler bytes.
    stored.resize(file_.ReadSome(entry.Offset, stored));
    return Unpack(entry, stored);
}

AnsiLibraryImage::AnsiLibraryImage(std::string content) : content_(std::move(content)) {
    // Goes through every slot instead of relying on the header's count, and drops the free ones.
    for (int index = 1; index <= MaxPictures; ++index) {
        const auto entry = RecordFrom<TAnsiLibraryEntry>(
            std::string_view(content_).substr(index * sizeof(TAnsiLibraryEntry)));
        if (entry.StoredLength != 0) entries_.push_back(entry);
    }
    // Stable, so entries of one name keep their file order and Find returns the earliest.
    std::ranges::stable_sort(entries_, {}, NameOf);
}

const TAnsiLibraryEntry* AnsiLibraryImage::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, NameOf);
    return entry == entries_.end() ? nullptr : &*entry;
}

std::string_view AnsiLibraryImage::StoredBytes(const TAnsiLibraryEntry& entry) const {
    // The start is clamped because substr throws beyond the end; the length it shortens by itself.
    return std::string_view(content_).substr(std::min<std::size_t>(entry.Offset, content_.size()),
                                             entry.StoredLength);
}

std::optional<std::string> AnsiLibraryImage::Read(const TAnsiLibraryEntry& entry) const {
    return Unpack(entry, StoredBytes(entry));
}

void AnsiLibraryImage::Add(std::string_view name, std::string_view picture) {
    const std::string scrambled = Shifted(picture, ByteOffset);
    const std::string stored = RleEncode(scrambled);
    TAnsiLibraryEntry entry;
    entry.Name = name;
    // Taken before the bytes are appended below. As content_ includes the directory's space, this
    // is also the offset in the file.
    entry.Offset = content_.size();
    entry.StoredLength = stored.size();
    entry.UnpackedLength = picture.size();
    entry.Checksum = ByteSum(scrambled);
    entries_.insert(std::ranges::upper_bound(entries_, NameOf(entry), {}, NameOf), entry);
    content_ += stored;
}

bool AnsiLibraryImage::Remove(std::string_view name) {
    if (std::erase_if(entries_, [&](const TAnsiLibraryEntry& entry) { return entry.Name == name; }) == 0)
        return false;
    // Packs the remaining pictures in name order, the first at 1025 * 19 = 19475. StoredBytes
    // still needs the old offset and the old content_, so the offset changes after the read and
    // content_ after the loop.
    std::string content(AnsiDirectorySize, '\0');
    for (TAnsiLibraryEntry& entry : entries_) {
        const std::string_view stored = StoredBytes(entry);
        entry.Offset = content.size();
        content += stored;
    }
    content_ = std::move(content);
    return true;
}

std::string AnsiLibraryImage::Bytes() const {
    TAnsiLibraryEntry header;
    header.Name = HeaderName;
    header.StoredLength = entries_.size();
    std::string bytes(BytesOf(header));
    for (const TAnsiLibraryEntry& entry : entries_) bytes += BytesOf(entry);
    // Fills the unused slots with zeros, whose StoredLength of 0 marks them as free.
    bytes.resize(AnsiDirectorySize);
    return bytes.append(content_, AnsiDirectorySize);
}
