// Fuzzes the readers of BMP files, palettes, ANSI pictures and both kinds of library, and what edits them.
#include "door/pictures.h"
#include "common/strings.h"
#include "door/caller.h"
#include "platform/os/process.h"
#include "storage/ansi_library.h"
#include "tests/fuzz/harness/busy_world.h"
#include "tests/fuzz/harness/damage.h"
#include "tests/support/paths.h"
#include "tests/support/scratch.h"
#include "tools/piclib/librarian.h"

namespace {

// LayOut fills both bitmap libraries and the ANSI library with this many pictures, so the bundled
// ones must hold at least as many. DamageLibrary relies on the same count.
constexpr int PicturesKept = 4;
// The two start with equal contents. AddBitmapFile works on the first and checks it strictly;
// UseBitmapLibrary damages the second, where a picture that fails to load is no finding.
const std::string SoundBitmapFile(UserBitmapFile), DamagedBitmapFile(StandardBitmapFile);

/// Whatever becomes of the new picture, the others must stay as they were.
void AddBitmapFile() {
    // The comparison needs the bytes from before Add. After a refusal they must be identical;
    // after a success the new entry must load along with the old ones.
    const BitmapLibrary before(os::ReadFile(SoundBitmapFile));
    const bool added = Librarian(SoundBitmapFile).Add("NEW.BMP");
    const BitmapLibrary after(os::ReadFile(SoundBitmapFile));
    if (!added && after.Bytes() != before.Bytes()) os::Abort("A refused picture has changed the library.");
    for (const TBitmapLibraryEntry& entry : after.Entries()) {
        if (!after.Load(entry)) os::Abort("A picture of the library has been damaged.");
    }
}

void ReadBitmapFile(Input input) {
    PutFile("NEW.BMP", input.Rest());
    AddBitmapFile();
}

void ReadPaletteFile(Input input) {
    // NEW.BMP is still the sound one from LayOut here, so the palette is the one damaged part.
    PutFile(std::string(PaletteFile), input.Rest());
    AddBitmapFile();
}

void ShowAnsiPicture(Input input) {
    PutFile("LOOSE.ANS", input.Rest());
    Connect("");
    Caller.AnsiEnabled = true;
    ShowPictureBoth("LOOSE");
}

template <typename Entry>
void DamageLibrary(Input input, const std::string& file, std::int64_t indexSize) {
    // The first region covers the index records in use and the free one behind them. The second is
    // a single record that spans the whole rest of the file, so its size must be taken before any
    // damage is done.
    ApplyDamage(input, {{file, 0, sizeof(Entry), PicturesKept + 1},
                        {file, indexSize, os::File::Open(file).Size() - indexSize}});
}

void UseBitmapLibrary(Input input) {
    DamageLibrary<TBitmapLibraryEntry>(input, DamagedBitmapFile, BitmapLibrary::IndexSize);
    const BitmapLibrary library(os::ReadFile(DamagedBitmapFile));
    // However many entries the damaged index yields, at most eight are loaded and turned back into
    // BMP bytes.
    for (const TBitmapLibraryEntry& entry :
         library.Entries().first(std::min<int>(library.Entries().size(), 8))) {
        if (const auto picture = library.Load(entry)) BmpBytes({*picture, ReadPalette()});
    }
    Librarian librarian(DamagedBitmapFile);
    librarian.List();
    if (!library.Entries().empty()) librarian.Delete(library.Entries().front().Name.str());
    librarian.Add("NEW.BMP");
}

void UseAnsiLibrary(Input input) {
    // Read before the damage, because the names to show and to remove must come from intact
    // entries. The damaged index may no longer contain them.
    const AnsiLibraryImage sound(os::ReadFile(AnsiLibraryFile));
    DamageLibrary<TAnsiLibraryEntry>(input, std::string(AnsiLibraryFile), AnsiDirectorySize);
    Connect("");
    OpenPictureLibrary();
    for (const TAnsiLibraryEntry& entry : sound.Entries()) ShowPictureBoth(entry.Name.str());

    const std::string content = os::ReadFile(AnsiLibraryFile);
    // Damage can cut the file to less than its directory, and then there is no image to build.
    if (content.size() < AnsiDirectorySize) return;
    AnsiLibraryImage image(content);
    for (const TAnsiLibraryEntry& entry : image.Entries()) image.Read(entry);
    image.Remove(sound.Entries().front().Name.str());
    // Add is called just when the name is free and there is room, since damage can produce a NEW
    // entry or a full index.
    if (!image.Find("NEW") && image.Entries().size() < MaxPictures) image.Add("NEW", "picture");
    image.Bytes();
}

// The first byte of an input, modulo five, picks the use, so Seeds depends on this order. A byte
// of 7 gives 7 % 5 = 2, which is ShowAnsiPicture.
constexpr void (*Uses[])(Input) = {ReadBitmapFile, ReadPaletteFile, ShowAnsiPicture, UseBitmapLibrary,
                                   UseAnsiLibrary};

/// The first few pictures of the bundled libraries.
void LayOut() {
    PutFile(std::string(PaletteFile), os::ReadFile(BuildPath("world/ZARVGA.PAL")));
    const BitmapLibrary bitmaps(os::ReadFile(BuildPath("world/BMPSTD.RES")));
    BitmapLibrary few;
    for (const TBitmapLibraryEntry& entry : bitmaps.Entries().first(PicturesKept))
        few.Add(entry.Name.str(), *bitmaps.Load(entry));
    for (const std::string& file : {SoundBitmapFile, DamagedBitmapFile}) PutFile(file, few.Bytes());
    // BMP rows are padded to a multiple of four bytes: a row of 5 pixels takes 8, and three rows
    // take 24.
    PutFile("NEW.BMP", BmpBytes({{5, 3, RandomBytes(24)}, ReadPalette()}));

    AnsiLibraryImage screens(os::ReadFile(BuildPath("world/ANSI.DEF")));
    while (screens.Entries().size() > PicturesKept) screens.Remove(screens.Entries().back().Name.str());
    PutFile(std::string(AnsiLibraryFile), screens.Bytes());
}

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds{'\0' + os::ReadFile("NEW.BMP"), '\1' + os::ReadFile(PaletteFile),
                                   '\0' + BmpBytes({{4, 2, RandomBytes(8)}, Palette(2)})};
    const AnsiLibraryImage screens(os::ReadFile(AnsiLibraryFile));
    for (const TAnsiLibraryEntry& entry : screens.Entries())
        seeds.push_back('\2' + screens.Read(entry)->substr(0, 600));
    // Selectors 3 and 4 alternate, which gives each library fifty seeds of one selector byte and
    // the DamageSize bytes that ApplyDamage takes.
    for (int count = 0; count < 100; ++count) seeds.push_back(char(3 + count % 2) + RandomBytes(DamageSize));
    return seeds;
}

std::vector<std::string> Words() {
    return {"\x1B[", "\x1B[2J", "\x1B[s", "\x1B[u", "\x1B[K", "99999999999", ";", "H",
            "A",     "B",       "C",      "D",      "m"};
}

void Run(std::string_view bytes) {
    Input input(bytes);
    // An empty input reads as zero and so becomes an empty NEW.BMP.
    const auto use = input.OneOf(Uses);
    use(input);
}

}  // namespace

// Each use checks for itself what must stay as it was.
const FuzzTarget Target{LayOut, Seeds, Run, [](std::string_view) { return true; }, Words};
