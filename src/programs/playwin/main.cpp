// PLAYWIN: the game in a window, with pictures, panels and gauges.
#include "common/exit_chain.h"
#include "engine/run_game.h"
#include "platform/os/priority.h"
#include "platform/os/process.h"
#include "platform/windows/desktop.h"
#include "programs/playwin/main_window.h"
#include "storage/palette.h"

namespace {

windows::ColorTable ToColorTable(const Palette& palette) {
    windows::ColorTable colors{};
    std::ranges::transform(palette, colors.begin(), [](const PaletteEntry& entry) {
        return entry.Red << 16 | entry.Green << 8 | entry.Blue;
    });
    return colors;
}

/// One step, which makes the game as urgent as the display thread at its normal priority.
void RaiseProcessPriority() { os::SetThreadPriority(1); }

}  // namespace

int main(int count, char** values) {
    windows::OpenDisplay();
    RaiseProcessPriority();
    MainWindow window(ToColorTable(ReadPalette()));
    RunGame(os::Arguments(count, values));
    Halt();
}
