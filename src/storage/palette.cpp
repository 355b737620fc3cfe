/*
 * Converts between a palette and its file form, a count word followed by four-byte entries, and
 * treats a file that does not parse as a file error.
 */
#include "storage/palette.h"

#include <cerrno>

#include "platform/os/files.h"

std::optional<Palette> ParsePalette(std::string_view content) {
    const std::size_t count = RecordFrom<Word>(content);
    if (count < 1 || count > MaxPaletteEntries) return {};
    // 256 entries need 2 + 1024 bytes; bytes beyond the announced entries are ignored.
    if (content.size() < sizeof(Word) + count * sizeof(PaletteEntry)) return {};
    Palette palette;
    for (std::size_t i = 0; i < count; ++i) {
        palette.push_back(RecordFrom<PaletteEntry>(content.substr(sizeof(Word) + i * sizeof(PaletteEntry))));
    }
    return palette;
}

std::string PaletteBytes(const Palette& palette) {
    std::string content(BytesOf(Word(palette.size())));
    for (const PaletteEntry& entry : palette) content += BytesOf(entry);
    return content;
}

Palette ReadPalette() {
    const auto palette = ParsePalette(os::ReadFile(PaletteFile));
    if (!palette) os::FailOnFile(PaletteFile, EIO);
    return *palette;
}
