/*
 * Keeps one pointer to the program's graphics display and passes calls on to it. While it is null,
 * notifications and the cache report do nothing. The pointer is not owned here, so the display
 * must outlive its use or be replaced by null first.
 */
#include "door/display.h"

#include "common/colors.h"
#include "common/strings.h"
#include "door/output.h"

namespace {

LocalDisplay* localDisplay = nullptr;

}  // namespace

void UseLocalDisplay(LocalDisplay* display) { localDisplay = display; }

bool HasLocalGraphics() { return localDisplay != nullptr; }

void NotifyDisplayChanged() {
    if (localDisplay) localDisplay->WakeDisplayThread();
}

void PrintBitmapCacheReport() {
    if (!localDisplay) return;
    const LocalDisplay::CacheReport report = localDisplay->BitmapCache();
    SetColor(color::LightGray);
    int library = 0;
    for (const int count : report.IndexCounts)
        WriteLine("index count " + IntToStr(++library) + ": " + IntToStr(count));
    WriteLine("Cache Contents: ");
    WriteText("  ");
    int shown = 0;
    for (const std::string& name : report.CachedNames) {
        // Counting before the test puts seven names in the first row and eight in each later full
        // one.
        if (++shown % 8 == 0) WriteText("\r\n  ");
        WriteText(name + '/');
    }
    NewLine();
}
