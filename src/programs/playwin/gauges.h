// The four dialogs that show one figure of the player's on a thermometer.
#pragma once

#include "common/records/screen.h"
#include "platform/os/module.h"
#include "programs/playwin/window_registry.h"

struct GaugeReading {
    std::int32_t Value, Maximum;
    int Color;  // one of the dialog colours

    bool operator==(const GaugeReading&) const = default;
};

GaugeReading ReadGauge(int dialogId, const TScanRecord& scan, const THostInfoRecord& host);

/// The dialog is bare when the library lacks its control.
std::unique_ptr<TPMWindow> OpenThermometer(const windows::DialogTemplate& dialog, const os::Module& controls,
                                           const windows::Font& font);
