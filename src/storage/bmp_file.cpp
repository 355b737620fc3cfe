/*
 * Converts between BMP files and the bottom-up, one-byte-a-pixel pictures of the libraries.
 * ReadLayout checks the headers and works out where the colour table and pixels lie, without
 * asking whether the file is long enough. ParseBmp and BmpIsCutShort both start from that layout
 * and differ in what they make of FitsIn: one needs the pixels to be there, the other reports that
 * they are not. BmpBytes writes the newer header with a full colour table.
 */
#include "storage/bmp_file.h"

namespace {

// The shift binds tighter than the or, giving 0x4D42, which lies in a little-endian file as B,
// then M.
constexpr std::uint16_t Signature = 'B' | 'M' << 8;

struct FileHeader {
    Word Mark;
    LongWord FileSize;
    Reserved<4> Unused;
    LongWord DataOffset;
};
static_assert(sizeof(FileHeader) == 14);

struct InfoHeader {
    LongWord Size;
    Long Width, Height;
    Word Planes, BitCount;
    LongWord Compression, ImageSize;
    Reserved<8> Resolution;
    LongWord ColorCount, ImportantColors;
};
static_assert(sizeof(InfoHeader) == 40);

/// The older header, whose colours take three bytes each.
struct CoreHeader {
    LongWord Size;
    Word Width, Height;
    Word Planes, BitCount;
};
static_assert(sizeof(CoreHeader) == 12);

// Both headers begin with their own size, so reading the short one first is enough to tell which
// it is. The older kind is widened to the newer, and the rest of the code handles one type.
std::optional<InfoHeader> ReadInfoHeader(std::string_view bytes) {
    const auto core = RecordFrom<CoreHeader>(bytes);
    if (core.Size == sizeof(InfoHeader)) return RecordFrom<InfoHeader>(bytes);
    if (core.Size != sizeof(CoreHeader)) return {};
    return InfoHeader{core.Size, core.Width, core.Height, core.Planes, core.BitCount};
}

/// Colours that the table lacks are black.
Palette ReadColorTable(std::string_view table, const InfoHeader& info) {
    const std::size_t entrySize = info.Size == sizeof(CoreHeader) ? 3 : 4;
    // The table is whatever lies between headers and pixels, so its length limits the count: 64
    // bytes of four-byte entries give 16 colours, and a ColorCount of 10 lowers that to 10. A
    // ColorCount of 0 sets no limit of its own.
    std::size_t count = std::min(table.size() / entrySize, MaxPaletteEntries);
    if (info.ColorCount != 0) count = std::min<std::size_t>(count, info.ColorCount);
    Palette colors(MaxPaletteEntries);
    for (std::size_t i = 0; i < count; ++i)
        colors[i] = RecordFrom<PaletteEntry>(table.substr(i * entrySize, 3));
    return colors;
}

struct Layout {
    InfoHeader Info;
    std::size_t TableOffset, DataOffset, DataSize;

    bool FitsIn(std::string_view content) const { return DataOffset + DataSize <= content.size(); }
};

/// Nothing unless the headers announce an uncompressed 8-bit picture of a fitting size.
std::optional<Layout> ReadLayout(std::string_view content) {
    const auto header = RecordFrom<FileHeader>(content);
    if (content.size() < sizeof header || header.Mark != Signature) return {};
    const auto info = ReadInfoHeader(content.substr(sizeof header));
    if (!info || info->BitCount != 8 || info->Compression != 0) return {};
    // A negative height means rows from the top down in a BMP, which Bitmap can't express, so it
    // is refused along with empty sizes.
    if (info->Width < 1 || info->Height < 1 || info->ColorCount > MaxPaletteEntries) return {};
    // The table starts at 14 + 40 = 54 after the newer header and at 14 + 12 = 26 after the older.
    const Layout layout{*info, sizeof header + info->Size, header.DataOffset,
                        Bitmap{info->Width, info->Height}.PixelSize()};
    // ParseBmp subtracts TableOffset from DataOffset to get the table's length; this keeps the
    // difference from going below zero.
    if (layout.DataSize > MaxPixelBytes || layout.DataOffset < layout.TableOffset) return {};
    return layout;
}

}  // namespace

std::optional<BmpFile> ParseBmp(std::string_view content) {
    const auto layout = ReadLayout(content);
    if (!layout || !layout->FitsIn(content)) return {};
    const auto& [info, tableOffset, dataOffset, dataSize] = *layout;
    return BmpFile{{info.Width, info.Height, std::string(content.substr(dataOffset, dataSize))},
                   ReadColorTable(content.substr(tableOffset, dataOffset - tableOffset), info)};
}

bool BmpIsCutShort(std::string_view content) {
    const auto layout = ReadLayout(content);
    return layout && !layout->FitsIn(content);
}

std::string BmpBytes(const BmpFile& bmp) {
    const Bitmap& picture = bmp.Picture;
    Palette colors = bmp.Colors;
    // A shorter palette is filled up, since the pixels' offset is computed from the full table and
    // ColorCount is left out of the header.
    colors.resize(MaxPaletteEntries);
    const std::size_t dataOffset =
        sizeof(FileHeader) + sizeof(InfoHeader) + colors.size() * sizeof(PaletteEntry);

    std::string content(BytesOf(FileHeader{Signature, dataOffset + picture.Pixels.size(), {}, dataOffset}));
    content += BytesOf(
        InfoHeader{sizeof(InfoHeader), picture.Width, picture.Height, 1, 8, 0, picture.Pixels.size()});
    for (const PaletteEntry& color : colors) content += BytesOf(color);
    return content + picture.Pixels;
}
