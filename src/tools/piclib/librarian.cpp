/*
 * Carries out commands on a bitmap library that is held in memory. The constructor loads the file,
 * Add and Delete change the copy in library_, and Save writes it back whole. Removals go through
 * Remove, which first sets the old bytes aside in backup_ for Save to write as the backup file.
 * Extract and List leave the library as it is.
 */
#include "tools/piclib/librarian.h"

#include <cerrno>
#include <iostream>
#include <utility>

#include "common/numbers.h"
#include "common/run_length.h"
#include "common/strings.h"
#include "platform/os/files.h"
#include "storage/text_file.h"
#include "tools/piclib/color_mapping.h"

namespace {

constexpr std::string_view BackupFile = "BMPLIB.bak";
constexpr std::string_view PaletteListing = "PAL.TXT";

// For "pics/imp.bmp" this gives IMP, cut to what an entry's name can hold. Without a slash
// find_last_of gives npos, and npos + 1 wraps to 0, so nothing is removed; without a dot the whole
// name is kept. A name such as ".bmp" comes out empty, which AddFile refuses.
std::string PictureNameOf(std::string_view fileName) {
    fileName.remove_prefix(fileName.find_last_of("/\\") + 1);
    return UpperCase(
        Cut(fileName.substr(0, fileName.rfind('.')), decltype(TBitmapLibraryEntry::Name)::MaxLength));
}

std::string Column(std::int64_t value, int width) { return PadLeft(IntToStr(value), width); }

// Counts in hundredths of a percent: 1 of 3 gives 3333.33, rounded to 3333 and printed as 33.33%.
// The padding with a zero keeps 507 from being printed as 5.7%.
std::string Percentage(std::int64_t part, std::int64_t whole) {
    const std::int64_t hundredths = Round(SafeDivide(part * 10000.0L, whole));
    return IntToStr(hundredths / 100) + "." + PadLeft(IntToStr(hundredths % 100), 2, '0') + "%";
}

// A failed decoding is taken as an empty text and so shows as a size mismatch. The outcome is only
// printed and does not reach the caller.
void CheckRoundTrip(const std::string& pixels) {
    const std::string unpacked = RleDecode(RleEncode(pixels), MaxPixelBytes).value_or("");
    if (unpacked == pixels) return;
    PrintLine(unpacked.size() != pixels.size() ? "Size mismatch" : "Data mismatch");
}

// The empty line ends the one that AddFile left open after the picture's name. The false is handed
// on as AddFile's own result.
bool Refuse(std::string_view reason) {
    PrintLine();
    PrintLine(reason);
    return false;
}

}  // namespace

void PrintLine(std::string_view line) { std::cout << line << LineEnd << std::flush; }

Librarian::Librarian(std::string_view fileName) : fileName_(fileName) {
    // library_ is still the default one here, so a new file starts with the bytes of that.
    os::CreateFileIfMissing(fileName, library_.Bytes());
    std::string content = os::ReadFile(fileName);
    // The size must be checked before the content is handed over as a library, because a shorter
    // file lacks part of the index.
    if (content.size() < BitmapLibrary::IndexSize) os::FailOnFile(fileName, EIO);
    library_ = BitmapLibrary(std::move(content));
}

bool Librarian::Add(std::string_view pattern) {
    const Palette palette = ReadPalette();
    os::ReplaceFile(PaletteListing, JoinLines(DescribePalette(palette)));
    const std::vector<std::string> files = os::MatchFiles(pattern);
    if (files.empty()) {
        PrintLine("File " + UpperCase(pattern) + " not found.");
        std::cout << "\a\a";
        return false;
    }
    std::size_t added = 0;
    // Each success counts as 1, and a refused file does not stop the others. With one refusal
    // among three files the other two are saved and the result is false.
    for (const std::string& file : files) added += AddFile(file, palette);
    if (added > 0) Save();
    return added == files.size();
}

bool Librarian::AddFile(const std::string& fileName, const Palette& palette) {
    const std::string name = PictureNameOf(fileName);
    const bool replacing = library_.Find(name) != nullptr;
    const std::string content = os::TryReadFile(fileName).value_or("");
    const auto bmp = name.empty() ? std::nullopt : ParseBmp(content);
    // The old picture goes only once the new one has been parsed, so a bad file leaves the
    // existing entry in place.
    if (bmp && replacing) Remove(name);
    std::cout << (replacing ? "Replacing " : "Adding ") << name;
    // A replacement takes the room of the entry it removes, so only a new name needs a free one.
    if (!replacing && library_.IsFull()) return Refuse("No available index.");
    // This is only a remark; whether the picture is refused depends on ParseBmp's result below.
    if (BmpIsCutShort(content)) std::cout << LineEnd << "File too small!";
    if (!bmp) return Refuse("Couldn't read bmp!");

    const auto [picture, remarks] = MapToPalette(*bmp, palette);
    if (!remarks.empty()) std::cout << LineEnd << JoinLines(remarks);
    CheckRoundTrip(picture.Pixels);
    const TBitmapLibraryEntry entry = library_.Add(name, picture);
    PrintLine(" (Compressed Length = " + IntToStr(entry.StoredLength) +
              "; Real Length = " + IntToStr(entry.PixelLength) + ")");
    return true;
}

bool Librarian::Delete(std::string_view fileName) {
    const std::string name = PictureNameOf(fileName);
    if (!library_.Find(name)) return false;
    Remove(name);
    Save();
    return true;
}

void Librarian::Remove(const std::string& name) {
    // Only the first removal takes the copy, so later ones in the same command cannot overwrite it
    // with a half-changed library. Pictures that the command had added before that removal are in
    // the copy.
    if (backup_.empty()) backup_ = library_.Bytes();
    library_.Remove(name);
    PrintLine(name + " deleted.");
}

void Librarian::Save() {
    // The backup is written before the library file is replaced. The exchange empties backup_, so
    // the next Save writes a backup only after another removal; adding new names alone leaves the
    // backup file as it was.
    if (!backup_.empty()) os::ReplaceFile(BackupFile, std::exchange(backup_, {}));
    os::ReplaceFile(fileName_, library_.Bytes());
}

bool Librarian::Extract(std::string_view name) const {
    const TBitmapLibraryEntry* entry = library_.Find(UpperCase(name));
    if (!entry) return false;
    const auto picture = library_.Load(*entry);
    // False means that the name is not there; an entry that is listed but cannot be loaded is a
    // failure of the file itself.
    if (!picture) os::FailOnFile(fileName_, EIO);
    const std::string output = entry->Name.str() + ".OUT";
    // The output holds the bare pixel bytes, with neither size nor palette.
    os::ReplaceFile(output, picture->Pixels);
    PrintLine("Extracted to " + output);
    return true;
}

void Librarian::List() const {
    PrintLine("Num  Name       Start   Clen    Rlen    Chk");
    PrintLine("---  --------   ------  ------  ------  ------");
    std::int64_t count = 0, stored = 0, pixels = 0;
    for (const TBitmapLibraryEntry& entry : library_.Entries()) {
        PrintLine(Column(++count, 3) + "  " + PadRight(entry.Name, 9) + Column(entry.Offset, 8) +
                  Column(entry.StoredLength, 8) + Column(entry.PixelLength, 8) + Column(entry.Checksum, 8));
        stored += entry.StoredLength;
        pixels += entry.PixelLength;
    }
    PrintLine("    --------           ------  ------");
    PrintLine(Column(count, 8) + Repeat(' ', 11) + Column(stored, 6) + Column(pixels, 8));
    PrintLine();
    // An empty library has no ratio to show. 250 bytes stored for 1000 of pixels print as 25.00%.
    if (pixels > 0) PrintLine("Compression ratio: " + Percentage(stored, pixels));
}
