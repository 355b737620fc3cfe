// All that the views draw from: the copies of the screen-state records, the last scan, the automap, the
// pictures.
#pragma once

#include <mutex>
#include <vector>

#include "common/records/screen.h"
#include "platform/windows/font.h"
#include "programs/playwin/bitmap_cache.h"

struct MapCell {
    int Picture = 0;  // 0: nothing is known of it
    int Flags = 0;

    bool operator==(const MapCell&) const = default;
    /// The name of its terrain picture, in its variant.
    std::string TileName() const;
};

MapCell ScanCell(const TScanRecord& scan, int column, int row);

/// Columns and rows count from 1. Cells outside are unknown, and stay so.
class CellGrid {
public:
    explicit CellGrid(int size) : size_(size), cells_(size * size) {}

    int Size() const { return size_; }
    MapCell At(int x, int y) const { return Has(x, y) ? cells_[(y - 1) * size_ + x - 1] : MapCell{}; }
    void Set(int x, int y, MapCell cell) {
        if (Has(x, y)) cells_[(y - 1) * size_ + x - 1] = cell;
    }

private:
    bool Has(int x, int y) const { return x >= 1 && x <= size_ && y >= 1 && y <= size_; }

    int size_;
    std::vector<MapCell> cells_;
};

constexpr int AutomapLevel = 1, AutomapSize = 125;

struct DisplayState {
    /// Takes new copies of the records, and adds the scan to the last scan and the automap.
    void Take(const TScanRecord& scan, const THostInfoRecord& host);

    TBitmapCache Bitmaps;
    windows::Font PanelFont;  // never changes, so it needs no lock

    TScanRecord ScanCopy;
    THostInfoRecord HostCopy;
    CellGrid LastScan{ScanSize};
    CellGrid Automap{AutomapSize};
    bool ResizeBigPictures = false;

    /// Guards this state and every view of it. It is never held together with the status lock.
    std::mutex ViewsLock;
};
