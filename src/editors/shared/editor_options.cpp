/*
 * Keeps the screen and mouse settings in step between ui::Settings, a dialog and a small binary
 * file. The video commands and the loader both go through SetScreenMode, so a mode number is
 * interpreted in one place. Changes reach the file only through SaveEditorOptions.
 */
#include "editors/shared/editor_options.h"

#include "common/fields.h"
#include "platform/os/files.h"
#include "platform/textui/cluster.h"
#include "platform/textui/dialog.h"
#include "platform/textui/label.h"
#include "platform/textui/message_box.h"
#include "platform/textui/scroll_bar.h"

namespace {

// The exact layout of the file. ScreenMode holds the colour number in its low byte and the Tall
// bit above it, so 0x0103 means colour with all rows.
struct TOptionsRecord {
    Word ScreenMode;
    Word DoubleClickDelay;  // in ticks
    Bool ReverseButtons;
};
// The loader compares the file's size with this one, so padding or a new field would make it
// reject files saved earlier.
static_assert(sizeof(TOptionsRecord) == 5);

/// Of the PC's timer.
constexpr os::Milliseconds Tick{55};
constexpr int SlowestDoubleClick = 20;  // ticks
constexpr int MonochromeMode = 7;
constexpr int MouseBoxTopic = 100;

}  // namespace

void SetScreenMode(ui::Settings& options, int mode) {
    const int colors = mode & 0xFF;
    // Any number other than these two selects colour.
    const bool gray = colors == screen_mode::BlackAndWhite || colors == MonochromeMode;
    options.Colors = gray ? ui::Palette::BlackAndWhite : ui::Palette::Color;
    options.AllRows = mode & screen_mode::Tall;
}

void ShowMouseBox(ui::Settings& options) {
    ui::Dialog box("Mouse", 36, 12, MouseBoxTopic);
    auto& label = box.Add<ui::Label>({3, 2, 30, 1}, "Double-click speed");
    auto& delay = box.Add<ui::ScrollBar>({3, 3, 30, 1}, ui::ScrollBar::Direction::Horizontal);
    box.Add<ui::Label>({3, 4, 30, 1}, "Fast        Medium        Slow");
    auto& reverse = box.Add<ui::Cluster>({3, 6, 30, 1}, ui::Cluster::Kind::CheckBoxes,
                                         std::vector<std::string>{"Reverse mouse buttons"});
    box.AddDefaultButton({6, 9}, 12, "O~K~");
    box.AddCancelButton({18, 9}, 12, "Cancel");
    label.Subject = &delay;
    delay.SetRange(SlowestDoubleClick - 1, 4);
    // The bar counts from 0 and the delay from one tick, hence the shift by one. A delay of 440 ms
    // is 8 ticks and position 7; accepting turns it back into 8 * 55 = 440 ms.
    delay.SetValue(options.DoubleClickDelay / Tick - 1);
    reverse.SetMarks(options.ReverseButtons);
    // Nothing has been written to the options yet, so cancelling leaves them as they were.
    if (!box.Run()) return;
    options.DoubleClickDelay = (delay.Value() + 1) * Tick;
    options.ReverseButtons = reverse.Marks() != 0;
}

void SaveEditorOptions(const ui::Settings& options) {
    int mode = options.Colors == ui::Palette::Color ? screen_mode::Color : screen_mode::BlackAndWhite;
    if (options.AllRows) mode |= screen_mode::Tall;
    const TOptionsRecord record{mode, options.DoubleClickDelay / Tick, options.ReverseButtons};
    os::ReplaceFile(OptionsFileName, BytesOf(record));
}

void LoadEditorOptions(ui::Settings& options) {
    const auto bytes = os::ReadFileIfPresent(OptionsFileName);
    if (!bytes) return ui::ShowError("No configuration file found.");
    if (bytes->size() != sizeof(TOptionsRecord)) return ui::ShowError("Invalid configuration file.");
    const auto record = RecordFrom<TOptionsRecord>(*bytes);
    SetScreenMode(options, record.ScreenMode);
    options.DoubleClickDelay = record.DoubleClickDelay.get() * Tick;
    options.ReverseButtons = record.ReverseButtons;
}
