#include "programs/playwin/display_state.h"

#include "common/strings.h"

std::string MapCell::TileName() const {
    const int variant = Flags >> cell_flag::VariantShift;
    return "T" + IntToStr(Picture) + (variant > 0 ? "_" + IntToStr(variant) : "");
}

MapCell ScanCell(const TScanRecord& scan, int column, int row) {
    return {scan.Pictures[column][row], scan.CellFlags[column][row]};
}

void DisplayState::Take(const TScanRecord& scan, const THostInfoRecord& host) {
    ScanCopy = scan;
    HostCopy = host;
    const auto addToAutomap = [&](int column, int row) {
        if (scan.MapLevel != AutomapLevel) return;
        Automap.Set(scan.X + column - ScanCentre, scan.Y + row - ScanCentre, ScanCell(scan, column, row));
    };
    if (scan.Flags & scan_flag::FullScan) {
        for (int column = 1; column <= ScanSize; ++column) {
            for (int row = 1; row <= ScanSize; ++row) {
                LastScan.Set(column, row, ScanCell(scan, column, row));
                addToAutomap(column, row);
            }
        }
    } else if (scan.Pictures[ScanCentre][ScanCentre] != 0) {
        addToAutomap(ScanCentre, ScanCentre);
    }
}
