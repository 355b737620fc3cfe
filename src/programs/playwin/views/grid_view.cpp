// The last long-range scan or the automap, as a scrolling grid of reduced tiles.
#include <optional>
#include <utility>

#include "common/colors.h"
#include "programs/playwin/views/panel_view.h"

namespace {

constexpr int CellWidth = 35, CellHeight = 22;

/// A reduced tile keeps the first two of every three pixels.
constexpr int Unreduced(int position) { return position * 3 / 2; }

/// Scrolls a cell that is out of sight into the middle.
void BringIntoSight(windows::ScrollBar& bar, int cell, int visible) {
    // Cells count from 1 and positions from 0: at position 10 with 8 visible, cells 11 to 18 are
    // in sight.
    if (cell > bar.Position && cell <= bar.Position + visible) return;
    // For cell 30 with 8 visible this gives 30 - 1 - 4 = 25, which shows cells 26 to 33, unless
    // the bar ends earlier.
    bar.Position = std::clamp(cell - 1 - visible / 2, 0, bar.Max);
}

// Remembers the cell last drawn at each visible place and draws only where it differs. Scrolling
// needs no case of its own, as it merely brings other cells to the same places.
class TGridView : public TPanelView {
public:
    TGridView(DisplayState& state, bool isAutomap)
        : TPanelView(state), grid_(isAutomap ? state.Automap : state.LastScan), isAutomap_(isAutomap) {}

    void Update() override {
        if (isAutomap_) FollowPlayer();
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                const MapCell cell = grid_.At(Horizontal.Position + column + 1, Vertical.Position + row + 1);
                if (std::exchange(drawn_[row * columns_ + column], cell) != cell) DrawCell(column, row, cell);
            }
        }
    }

private:
    void Layout() override {
        // Either bar takes room, which may call for the other one.
        area_ = picture_.Bounds();
        // With a grid of 10 and a width of 350, all columns fit until the vertical bar takes its
        // room. Only the second pass then sees that the horizontal bar is needed too.
        for (int pass = 0; pass < 2; ++pass) {
            if (area_.Width / CellWidth < grid_.Size()) area_.Height = picture_.Height() - ScrollBarRoom;
            if (area_.Height / CellHeight < grid_.Size()) area_.X = ScrollBarRoom;
            area_.Width = picture_.Width() - area_.X;
        }
        // A tiny picture can leave less than nothing beside the bars; with zero columns or rows
        // Update draws no cells.
        columns_ = std::max(area_.Width / CellWidth, 0);
        rows_ = std::max(area_.Height / CellHeight, 0);
        SetRange(Vertical, grid_.Size() - rows_, {0, 0, ScrollBarWidth, area_.Height});
        SetRange(Horizontal, grid_.Size() - columns_,
                 {area_.X, picture_.Height() - ScrollBarWidth, area_.Width, ScrollBarWidth});
        picture_.Fill(area_, color::Black);
        drawn_.assign(columns_ * rows_, {});
        // Makes the next Update bring the player into sight again at the new size.
        followed_.reset();
    }

    /// While he stands still, the user may scroll where he likes.
    void FollowPlayer() {
        const std::pair<int, int> square{state_.ScanCopy.X, state_.ScanCopy.Y};
        // The level is tested first, so a scan of another level leaves the remembered square
        // alone.
        if (state_.ScanCopy.MapLevel != AutomapLevel || std::exchange(followed_, square) == square) return;
        BringIntoSight(Horizontal, square.first, columns_);
        BringIntoSight(Vertical, square.second, rows_);
    }

    void DrawCell(int column, int row, MapCell cell) {
        // A cell is one pixel smaller than its step each way, which leaves the black of Layout
        // showing as grid lines.
        const windows::Rect place{area_.X + column * CellWidth, row * CellHeight, CellWidth - 1,
                                  CellHeight - 1};
        if (cell.Picture == 0) return picture_.Fill(place, color::Black);
        const windows::Surface& tile = state_.Bitmaps.GetCachedBitmap(cell.TileName());
        for (int y = 0; y < place.Height; ++y) {
            for (int x = 0; x < place.Width; ++x) {
                // Positions 0, 1, 2 and 3 read pixels 0, 1, 3 and 4. The last position, 33 by 20,
                // reads pixel 49 by 30.
                picture_.Put(place.X + x, place.Y + y, tile.At(Unreduced(x), Unreduced(y)));
            }
        }
    }

    const CellGrid& grid_;
    bool isAutomap_;
    windows::Rect area_;
    int columns_ = 0, rows_ = 0;
    std::vector<MapCell> drawn_;
    std::optional<std::pair<int, int>> followed_;
};

}  // namespace

std::unique_ptr<TPanelView> NewGridView(DisplayState& state, ViewKind kind) {
    return std::make_unique<TGridView>(state, kind == ViewKind::Automap);
}
