/*
 * Lets the user walk over the level maps and set cells to terrain types, full screen. DATASET.TXT
 * supplies a file name per level, and the editor holds the cells of one level at a time. Changing
 * level writes the current map and then reads the next one into the same cells. Keys move the
 * cursor, turn the palette or put a terrain number under the cursor, and painting rebuilds the
 * whole screen from that state. A current level of 0 means that nothing is loaded, and then
 * nothing is written.
 */
#include "editors/custom/map_editor.h"

#include "common/colors.h"
#include "common/strings.h"
#include "platform/os/files.h"
#include "platform/textui/application.h"
#include "platform/textui/message_box.h"
#include "storage/data_tables.h"
#include "storage/text_file.h"

namespace {

// Places on the screen count from 1 here.
constexpr int ViewSize = 20, CursorCell = 10;
constexpr int FrameColumn = 20, FrameRow = 21;
constexpr int PaletteSize = 12, PaletteRows = 4, PalettePitch = 22;

struct FixedText {
    int X, Y;
    std::string_view Text;
};

constexpr FixedText Legend[] = {
    {1, 4, "&E    8    &7"},       {1, 5, "    \xB3    "},         {1, 6, "&E 4&7\xC4\xC4\xC5\xC4\xC4&E6&7 "},
    {1, 7, "    \xB3    "},        {1, 8, "&E    2    &7"},        {1, 15, "&FALT-S: &3Save"},
    {1, 16, "&FALT-A: &3Abort"},   {1, 17, "&FPGUP:  &3Prev Map"}, {1, 18, "&FPGDN:  &3Next Map"},
    {68, 22, " &B<&7 - Prev Set"}, {68, 24, " &B>&7 - Next Set"},
};

/// Writes on from where it stopped.
class Pen {
public:
    // Takes places that count from 1 and turns them into the canvas's own, which count from 0.
    Pen(ui::Canvas canvas, int x, int y) : canvas_(canvas), at_{x - 1, y - 1} {}

    Pen& Write(std::string_view text, int color = color::LightGray) {
        // Keeps the low four bits, so only the 16 basic colours get through.
        canvas_.Write(at_, text, color & 0x0F);
        at_.X += text.size();
        return *this;
    }

    /// "&" and a hexadecimal digit set the colour.
    void WriteColorText(std::string_view text) {
        int color = color::LightGray;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (const auto code = LeadingColorCode(text.substr(i))) {
                color = *code;
                // Skips the digit as well; the loop itself steps over the "&".
                ++i;
            } else {
                Write(text.substr(i, 1), color);
            }
        }
    }

private:
    ui::Canvas canvas_;
    ui::Point at_;
};

/// Empty for a level without a file.
using MapFileNames = Slots<std::string, LevelCount>;

// Reads blocks such as "MAP 3", "NAME LEVEL3.MAP", "ENDMAP", which give level 3 that file.
// Keywords may be in either case, and other lines are passed over. Inside an open block another
// MAP line has no effect until ENDMAP, and a second NAME replaces the first.
MapFileNames LoadMapNames(const std::vector<std::string>& dataSet) {
    MapFileNames names;
    int level = 0;  // of the open block; a number that is no level opens none
    for (const std::string& rawLine : dataSet) {
        const std::string line = Trim(rawLine);
        // A line without a blank is all keyword, and its value is then empty.
        const std::size_t blank = std::min(line.find(' '), line.size());
        const std::string keyword = UpperCase(line.substr(0, blank)), value = Trim(line.substr(blank));
        if (!names.Has(level)) {
            if (keyword == "MAP") level = StrToLong(value);
        } else if (keyword == "NAME") {
            names[level] = value;
        } else if (keyword == "ENDMAP") {
            level = 0;
        }
    }
    return names;
}

class MapEditor : public ui::Layer {
public:
    MapEditor(const TTerrainTable& terrain, MapFileNames names)
        : terrain_(terrain), names_(std::move(names)) {
        SetPalette(1);
    }

    /// Goes round to the first level after the last. False when no level has a file that can be read.
    bool NextMap() {
        // Has to come first, because loading reads into the same cells. On the first call no level
        // is current and nothing is written.
        SaveMapFile();
        for (int step = 0; step < LevelCount; ++step) {
            // Tries the levels after the current one and comes to the current one last. With 10
            // levels and level 9 current the order is 10, 1, 2 and so on up to 9.
            if (LoadMapFile((currentMap_ + step) % LevelCount + 1)) return true;
        }
        return false;
    }

    void Paint(ui::Canvas screen) const override {
        // Blanks everything first, so that cells and names from the previous painting do not
        // remain where nothing new is drawn.
        for (int y = 1; y <= screen.Height(); ++y) Pen(screen, 1, y).Write(Repeat(' ', screen.Width()));
        for (int y = 1; y < FrameRow; ++y) Pen(screen, FrameColumn, y).Write("\xB3", color::Brown);
        Pen(screen, FrameColumn, FrameRow).Write('\xC0' + Repeat('\xC4', 60), color::Brown);
        for (const FixedText& line : Legend) Pen(screen, line.X, line.Y).WriteColorText(line.Text);
        PaintCells(screen);
        PaintCellInformation(screen);
        PaintPalette(screen);
    }

    bool OnKey(ui::Key key) override {
        using namespace ui::key;
        // Lets small letters choose from the palette like capitals. Special keys are left as they
        // are.
        if (IsPrintable(key)) key = static_cast<unsigned char>(UpperChar(key));
        switch (key) {
            // The digits do the same as the arrow and page keys, following the layout of the
            // numeric keypad.
            case '4':
            case Left: Move(-1, 0); break;
            case '6':
            case Right: Move(1, 0); break;
            case '8':
            case Up: Move(0, -1); break;
            case '2':
            case Down: Move(0, 1); break;
            case '9':
            case PageUp: PrevMap(); break;
            case '3':
            case PageDown: NextMap(); break;
            case '<': SetPalette(paletteFirst_ - PaletteSize); break;
            case '>': SetPalette(paletteFirst_ + PaletteSize); break;
            case Alt('S'): SaveMapFile(); [[fallthrough]];
            // Leaves without writing the current map. Maps left earlier with the page keys have
            // already been saved.
            case Alt('A'): Finished = true; break;
            default:
                // A to L stand for palette places 1 to 12, so C sets the cell to palette_[3]. Keys
                // outside that range do nothing.
                if (palette_.Has(key - 'A' + 1)) cells_[x_][y_] = palette_[key - 'A' + 1];
        }
        // Reports every key as handled, including those that did nothing.
        return true;
    }

    bool HidesStatusLine() const override { return true; }

private:
    void PrevMap() {
        SaveMapFile();
        // Unlike NextMap this does not go round: from level 1 there is nothing to try and the map
        // stays.
        for (int level = currentMap_ - 1; level >= 1 && !LoadMapFile(level); --level) continue;
    }

    /// A level that fails does not become current, so that its file is never written.
    bool LoadMapFile(int level) {
        const std::string& name = names_[level];
        if (name.empty()) return false;
        const TableStatus status = ReadMapFile(name, cells_);
        if (status == TableStatus::CannotOpen || status == TableStatus::TooShort) {
            const char* fault = status == TableStatus::TooShort ? " is too short." : " is missing.";
            ui::ShowError("The map file " + name + " of level " + IntToStr(level) + fault);
            return false;
        }
        // Set only after a successful read, since SaveMapFile takes its file name from this
        // number.
        currentMap_ = level;
        return true;
    }

    void SaveMapFile() const {
        if (currentMap_ != 0) WriteMapFile(names_[currentMap_], cells_);
    }

    // Keeps both coordinates from 1 to MaxMapSize. Painting and OnKey index the cells with them
    // without asking Has first.
    void Move(int dx, int dy) {
        x_ = std::clamp(x_ + dx, 1, MaxMapSize);
        y_ = std::clamp(y_ + dy, 1, MaxMapSize);
    }

    /// Keys beyond the last terrain keep what they stood for.
    void SetPalette(int first) {
        // Turning back from the first set or on past the last one asks for a number the table
        // lacks, and the palette then stays as it is.
        if (!terrain_.Has(first)) return;
        paletteFirst_ = first;
        for (int k = 1; k <= PaletteSize && terrain_.Has(first + k - 1); ++k) palette_[k] = first + k - 1;
    }

    void PaintCells(ui::Canvas screen) const {
        // Each cell takes three columns: cell 1 starts in column 21, just right of the frame, and
        // cell 20 in column 78.
        const auto columnOf = [](int i) { return FrameColumn - 2 + 3 * i; };
        for (int j = 1; j <= ViewSize; ++j) {
            for (int i = 1; i <= ViewSize; ++i) {
                // The cursor stays at view cell 10 and the map moves beneath it. With x_ at 1,
                // view cells 1 to 9 fall on -8 to 0, off the map, and are left blank.
                const int x = x_ + i - CursorCell, y = y_ + j - CursorCell;
                if (!cells_.Has(x) || !cells_[x].Has(y)) continue;
                const TTerrainDef& terrain = terrain_[cells_[x][y]];
                Pen(screen, columnOf(i), j).Write(terrain.MapSymbol, terrain.Color);
            }
        }
        // ShowCursor counts from 0, hence the two subtractions.
        screen.ShowCursor({columnOf(CursorCell) - 1, CursorCell - 1});
    }

    void PaintCellInformation(ui::Canvas screen) const {
        const int number = cells_[x_][y_];
        Pen(screen, 1, 1).Write("Map #: " + IntToStr(currentMap_));
        Pen(screen, 1, 2).Write("Coord: " + IntToStr(x_) + "," + IntToStr(y_));
        Pen(screen, 1, 10).Write("Type: " + PadRight(terrain_[number].TerrainName, 12));
        Pen(screen, 1, 11).Write("Dngr: " + IntToStr(terrain_[number].Danger));
        Pen(screen, 1, 12).Write("Num#: " + IntToStr(number));
    }

    void PaintPalette(ui::Canvas screen) const {
        for (int k = 0; k < PaletteSize && terrain_.Has(paletteFirst_ + k); ++k) {
            const TTerrainDef& terrain = terrain_[paletteFirst_ + k];
            // Fills downwards, four to a column: entry 5, the letter F, lands in column 23 of row
            // 23.
            Pen(screen, k / PaletteRows * PalettePitch + 1, FrameRow + 1 + k % PaletteRows)
                .Write(Repeat('A' + k, 1), color::Cyan)
                .Write(" - " + PadRight(terrain.TerrainName, 10) + " (")
                .Write(terrain.MapSymbol, terrain.Color)
                .Write(")");
        }
    }

    const TTerrainTable& terrain_;
    MapFileNames names_;
    TMapFile cells_;
    int currentMap_ = 0;  // 0 until one is loaded
    int x_ = 1, y_ = 1;
    int paletteFirst_ = 1;
    Slots<Byte, PaletteSize> palette_;
};

}  // namespace

void RunMapEditor(const TTerrainTable& terrain) {
    const auto dataSet = os::TryReadFile("DATASET.TXT");
    if (!dataSet) return ui::ShowError("Could not open DATASET.TXT, which names the map files.");
    MapEditor editor(terrain, LoadMapNames(SplitLines(*dataSet)));
    // Makes sure that a map is loaded before the first painting and the first key.
    if (!editor.NextMap()) return ui::ShowError("DATASET.TXT names no map that can be edited.");
    ui::Application::Current().RunLayer(editor);
}
