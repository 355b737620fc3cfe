// The five by five squares around the player, or the big picture of the place where he is.
#include <optional>
#include <utility>

#include "common/colors.h"
#include "programs/playwin/views/panel_view.h"

namespace {

using windows::Rect;
using windows::Surface;

// The offset centres the five squares in the scan: a scan of 9 would give 2, so that column 1 here
// is column 3 there.
constexpr int Places = 5, ScanOffset = (ScanSize - Places) / 2;
constexpr int PlaceWidth = 60, PlaceHeight = 40, TileWidth = 51, TileHeight = 31, IconSize = 16;

Rect PlaceOf(int column, int row) {
    // Columns and rows count from 1: column 2, row 3 starts at 60, 81.
    return {(column - 1) * PlaceWidth, (row - 1) * PlaceHeight + 1, PlaceWidth, PlaceHeight};
}

Rect TileOf(int column, int row) {
    const Rect place = PlaceOf(column, row);
    // The tile of column 2, row 3 starts at 65, 85, which leaves a rim of the border bitmap around
    // it.
    return {place.X + 5, place.Y + 4, TileWidth, TileHeight};
}

// Squares are drawn into map_ and a big picture straight into picture_, so returning from a big
// picture takes only a copy of the map. Both kinds of drawing remember what they last drew and
// skip it when nothing has changed.
class TMapView : public TPanelView {
public:
    using TPanelView::TPanelView;

    void Update() override {
        if (!state_.ScanCopy.LocationName.empty()) return DrawBigPicture();
        // The map is about to cover the picture, so the same place must be drawn again when the
        // player returns to it.
        bigPicture_.reset();
        for (int column = 1; column <= Places; ++column) {
            for (int row = 1; row <= Places; ++row) DrawTile(column, row);
        }
        picture_ = map_;
    }

private:
    // The small fortress flag belongs to the whole scan, not to the cell, so it is compared as
    // well; a change in it alone must redraw the fortress.
    struct DrawnTile {
        MapCell Cell;
        bool SmallFortress;
        bool operator==(const DrawnTile&) const = default;
    };

    void Layout() override {
        map_ = Surface(picture_.Width(), picture_.Height());
        for (int column = 1; column <= Places; ++column) {
            for (int row = 1; row <= Places; ++row) DrawBitmapAt(map_, PlaceOf(column, row), "TERBORDE");
        }
        const Rect centre = TileOf(ScanCentre - ScanOffset, ScanCentre - ScanOffset);
        // Both frames lie outside the tile, so redrawing the tile does not wipe them and they are
        // drawn only here.
        map_.Border(centre.Shrunk(-1), color::Black, color::Black);
        map_.Border(centre.Shrunk(-2), color::Yellow, color::Yellow);
        picture_ = map_;
        // An empty entry equals no tile, so the next map Update draws all 25.
        tiles_ = {};
        bigPicture_.reset();
    }

    void DrawTile(int column, int row) {
        const MapCell cell = ScanCell(state_.ScanCopy, column + ScanOffset, row + ScanOffset);
        const bool fortress = cell.Flags & cell_flag::Fortress;
        const DrawnTile tile{cell, fortress && (state_.ScanCopy.Flags & scan_flag::SmallFortress)};
        if (std::exchange(tiles_[column][row], tile) == tile) return;

        const Rect area = TileOf(column, row);
        // A square without a picture gets no icons either, whatever its flags.
        if (cell.Picture == 0) return map_.Fill(area, color::Black);
        // A small fortress keeps the terrain tile and is marked by an icon; any other one replaces
        // the tile.
        DrawBitmapAt(map_, area, fortress && !tile.SmallFortress ? "TERFORT" : cell.TileName());
        const auto icon = [&](int position) {
            // Icons start 17 pixels apart, so the third ends at 2 * 17 + 16 = 50, within the 51 of
            // the tile.
            return Rect{area.X + position * (IconSize + 1), area.Bottom() - IconSize, IconSize, IconSize};
        };
        if (cell.Flags & cell_flag::Player) DrawBitmapAt(map_, icon(0), "CMPICON");
        if (tile.SmallFortress) DrawBitmapAt(map_, icon(1), "BASICON");
        if (cell.Flags & cell_flag::Objects) DrawBitmapAt(map_, icon(2), "OBJICON");
    }

    void DrawBigPicture() {
        const std::pair wanted{state_.ScanCopy.LocationName.str(), state_.ResizeBigPictures};
        // The setting is remembered with the name, so switching it redraws the same picture.
        if (std::exchange(bigPicture_, wanted) == wanted) return;
        const Surface& big = state_.Bitmaps.GetCachedBitmap(wanted.first);
        // With no bitmap the view keeps what it showed. The name is already remembered, so the
        // lookup is not repeated until the name or the setting changes.
        if (big.Bounds().IsEmpty()) return;
        if (state_.ResizeBigPictures) return picture_.Stretch(big, picture_.Bounds());
        picture_.Fill(picture_.Bounds(), color::LightGray);
        // Centred: a picture 200 wide in a view of 300 starts at 50, with the grey fill on both
        // sides.
        picture_.Copy(big, {(picture_.Width() - big.Width()) / 2, (picture_.Height() - big.Height()) / 2,
                            big.Width(), big.Height()});
    }

    Surface map_;  // kept while a big picture covers it
    Slots<Slots<std::optional<DrawnTile>, Places>, Places> tiles_;
    std::optional<std::pair<std::string, bool>> bigPicture_;  // its name, and whether it is stretched
};

}  // namespace

std::unique_ptr<TPanelView> NewMapView(DisplayState& state) { return std::make_unique<TMapView>(state); }
