// The art of a world: its palette, and a BMP file for every picture and every variant of a tile.
#include <set>

#include "common/checksums.h"
#include "common/strings.h"
#include "platform/os/files.h"
#include "tools/mkworld/art/painter.h"
#include "tools/mkworld/commands.h"

namespace mkworld {
namespace {

using namespace art;

// Reads a palette file and the source files after it, then writes the palette and one BMP file for
// each sheet that a heading asks for. ReadSource sorts the lines into drawings and shared parts,
// SheetsOf turns a heading into named sizes and seeds, and MakeArt has the drawing's body painted
// once per sheet. All sources are read before the first picture is painted, so a drawing may use a
// part that stands further down or in a later file.
constexpr int TileWidth = 51, TileHeight = 31, SceneWidth = 301, SceneHeight = 201;
constexpr std::size_t LongestName = 8;

struct Drawing {
    Line Heading;
    Statements Body;
};

struct Sources {
    std::vector<Drawing> Drawings;
    Parts Shared;
};

void ReadSource(const std::string& file, Sources& sources) {
    // The body that indented lines go to. Adding to Drawings may move its elements, but the same
    // step points this at the new one.
    Statements* body = nullptr;
    for (const Line& line : ReadStatements(file)) {
        const auto words = SplitWords(line.Text);
        if (line.Text.starts_with(' ')) {
            if (!body) line.Fail("a statement needs a heading above it");
            body->push_back(line);
        } else if (words.size() == 2 && words[0] == "part") {
            const auto [part, isNew] = sources.Shared.try_emplace(std::string(words[1]));
            if (!isNew) line.Fail("the part is given twice");
            body = &part->second;
        } else {
            body = &sources.Drawings.emplace_back(Drawing{line}).Body;
        }
    }
}

/// The pictures that a heading asks for, by name.
std::map<std::string, Sheet> SheetsOf(const Line& heading) {
    const auto words = SplitWords(heading.Text);
    const std::string name(words.size() > 1 ? words[1] : "");
    // The seed depends on the name as typed and on nothing else, so moving a heading or adding
    // others leaves it alone.
    const Seed seed = Crc32(name);
    if (words[0] == "scene" && words.size() == 2) return {{name, {SceneWidth, SceneHeight, seed}}};
    if (words[0] == "picture" && words.size() == 4) {
        const int width = heading.Number(words[2], 1, SceneWidth),
                  height = heading.Number(words[3], 1, SceneHeight);
        return {{name, {width, height, seed}}};
    }
    if (words[0] != "tile" || words.size() != 3)
        heading.Fail("expected a part, a picture, a scene or a tile");
    const std::string tile = "T" + IntToStr(heading.Number(name, 1, 255));
    std::map<std::string, Sheet> sheets{{tile, {TileWidth, TileHeight, seed}}};
    int variant = 0;
    for (const std::string_view joined : VariantMasks(heading.Number(words[2], 0, 5))) {
        ++variant;
        // Variants share one body but not their noise: tile 7 with two masks gives T7_1 and T7_2,
        // each with a seed of its own.
        sheets[tile + "_" + IntToStr(variant)] = {TileWidth, TileHeight, Mix(seed, variant), variant, joined};
    }
    // The tile without a variant looks like the one that joins most.
    if (variant > 0) sheets[tile] = sheets[tile + "_2"];
    return sheets;
}

}  // namespace

void MakeArt(const FileNames& files) {
    NamedPalette palette(files.front());
    os::ReplaceFile(PaletteFile, PaletteBytes(palette.Entries()));
    Sources sources;
    for (std::size_t i = 1; i < files.size(); ++i) ReadSource(files[i], sources);

    std::set<std::string> names;
    for (const auto& [heading, body] : sources.Drawings) {
        const std::string folder = heading.Text.starts_with("scene") ? "big/" : "standard/";
        for (const auto& [name, sheet] : SheetsOf(heading)) {
            if (name.size() > LongestName) heading.Fail("a name has at most eight characters");
            // Compared in capitals, as the files are named, and across both folders: rock and Rock
            // would write the same file.
            if (!names.insert(UpperCase(name)).second) heading.Fail("the picture is given twice");
            const Bitmap picture = PaintPicture(body, sheet, sources.Shared, palette);
            os::ReplaceFile(folder + UpperCase(name) + ".BMP", BmpBytes({picture, palette.Entries()}));
        }
    }
}

}  // namespace mkworld
