/*
 * Merges incoming scans into the grids that the views draw from. Take copies both records, then
 * updates the last scan and the automap. It takes no lock itself, so its caller must hold
 * ViewsLock.
 */
#include "programs/playwin/display_state.h"

#include "common/strings.h"

namespace {

/// The middle of the scan comes to lie at x, y.
void CopyScan(const TScanRecord& scan, CellGrid& grid, int x, int y) {
    // Cells that fall outside the grid are dropped by Set, so a scan at the map's edge needs no
    // clipping.
    for (int column = 1; column <= ScanSize; ++column) {
        for (int row = 1; row <= ScanSize; ++row) {
            grid.Set(x + column - ScanCentre, y + row - ScanCentre, ScanCell(scan, column, row));
        }
    }
}

void UpdateAutomap(const TScanRecord& scan, CellGrid& automap) {
    if (scan.MapLevel != AutomapLevel) return;
    if (scan.Flags & scan_flag::FullScan) return CopyScan(scan, automap, scan.X, scan.Y);
    const MapCell underfoot = ScanCell(scan, ScanCentre, ScanCentre);
    // A scan that is not full adds only the player's own square, and never overwrites it with an
    // unknown cell.
    if (underfoot.Picture != 0) automap.Set(scan.X, scan.Y, underfoot);
}

}  // namespace

std::string MapCell::TileName() const {
    const int variant = Flags >> cell_flag::VariantShift;
    // Picture 12 gives T12, and with variant 3 T12_3.
    return "T" + IntToStr(Picture) + (variant > 0 ? "_" + IntToStr(variant) : "");
}

MapCell ScanCell(const TScanRecord& scan, int column, int row) {
    return {scan.Pictures[column][row], scan.CellFlags[column][row]};
}

void DisplayState::Take(const TScanRecord& scan, const THostInfoRecord& host) {
    ScanCopy = scan;
    HostCopy = host;
    if (scan.Flags & scan_flag::FullScan) CopyScan(scan, LastScan, ScanCentre, ScanCentre);
    UpdateAutomap(scan, Automap);
}
