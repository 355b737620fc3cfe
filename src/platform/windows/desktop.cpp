/*
 * Runs the FLTK event loop on the main thread and feeds other threads' tasks, stop signals and
 * message boxes into it. A posted task goes into a locked queue and an eventfd wakes the loop;
 * PumpMessages then empties the queue and runs it. OpenDisplay has to come first, for it installs
 * the failure hook, the descriptors and the timer that the rest relies on. While displayOpen is
 * false, pumping, beeping and message boxes do nothing.
 */
#include "platform/windows/desktop.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <sys/eventfd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/console/code_page.h"
#include "platform/os/process.h"

namespace windows {
namespace {

constexpr Fl_Font FixedFace = FL_FREE_FONT;
constexpr double DismissTickSeconds = 0.5;

bool displayOpen = false;
std::function<bool()> dismissCondition;

std::mutex postedMutex;
std::vector<std::function<void()>> posted;
int postedSignal = -1;

// The flag is cleared before os::Exit, so that PumpMessages, Beep and message boxes called on the
// way out no longer touch the lost connection. Its old value tells a loss from a failure to open.
void OnDisplayFailure(const char*, ...) {
    os::Complain(std::exchange(displayOpen, false) ? "The connection to the X display was lost."
                                                   : "Cannot open an X display: this program needs one.");
    os::Exit(EXIT_FAILURE);
}

// Reading sets the counter back to 0; otherwise the descriptor would stay readable and end each
// wait at once. The tasks themselves are left for PumpMessages.
void OnPosted(int descriptor, void*) {
    eventfd_t count = 0;
    eventfd_read(descriptor, &count);
}

// Tasks are taken out under the lock but run without it, so a task may itself call Post; what it
// posts waits for the next pump.
std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

/// It only ends the current wait.
void OnStopRequest(int descriptor, void*) { Fl::remove_fd(descriptor); }

bool MustDismiss() { return os::StopRequested() || (dismissCondition && dismissCondition()); }

/// An open menu runs a loop of the toolkit's, which only a key or a click ends. The tick also wakes a message
/// box.
void OnDismissTick(void*) {
    // A timeout of the toolkit fires once, so it is renewed before the early return.
    Fl::repeat_timeout(DismissTickSeconds, OnDismissTick);
    Fl_Window* menu = Fl::grab();
    if (!menu || !MustDismiss()) return;
    Fl::e_keysym = FL_Escape;
    menu->handle(FL_KEYBOARD);
}

/// It is watched once only, since an open menu runs a loop of its own.
void OnOtherInput(int descriptor, void* arrived) {
    *static_cast<bool*>(arrived) = true;
    // Nothing here reads the input, so the descriptor would stay readable and wake the menu's loop
    // again and again.
    Fl::remove_fd(descriptor);
}

/// Gives true for the first button of two.
bool RunMessageBox(std::string_view caption, std::string_view text, bool isQuestion) {
    if (!displayOpen) return false;
    constexpr int Width = 470, Margin = 16, IconSize = 40, ButtonWidth = 84, ButtonHeight = 26;
    constexpr int TextLeft = IconSize + 2 * Margin, TextWidth = Width - TextLeft - Margin;
    // Widgets keep only the pointer to a label, so both strings must outlive the box.
    const std::string title = console::ToUtf8(caption), message = console::ToUtf8(text);
    // The text is measured at 382 - 16 = 366 pixels but shown in 382, so it does not wrap into
    // more lines than were measured.
    int textWidth = TextWidth - Margin, textHeight = 0;
    fl_font(FL_HELVETICA, FL_NORMAL_SIZE);
    fl_measure(message.c_str(), textWidth, textHeight);
    textHeight = std::max(textHeight, IconSize);
    const int buttonTop = textHeight + 2 * Margin;

    Fl_Double_Window box(Width, buttonTop + ButtonHeight + Margin, title.c_str());
    Fl_Box icon(FL_OVAL_BOX, Margin, Margin, IconSize, IconSize, "!");
    icon.color(isQuestion ? fl_rgb_color(0xE0, 0x50, 0x40) : fl_rgb_color(0xF0, 0xD0, 0x20));
    icon.labelfont(FL_HELVETICA_BOLD);
    icon.labelsize(IconSize * 2 / 3);
    Fl_Box words(TextLeft, Margin, TextWidth, textHeight, message.c_str());
    words.align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT | FL_ALIGN_WRAP);
    Fl_Button yes(Width - 2 * (ButtonWidth + Margin), buttonTop, ButtonWidth, ButtonHeight, "&Yes");
    Fl_Button dismiss(Width - ButtonWidth - Margin, buttonTop, ButtonWidth, ButtonHeight,
                      isQuestion ? "&No" : "OK");
    box.end();
    if (!isQuestion) yes.hide();
    dismiss.shortcut(isQuestion ? 'n' : FL_Enter);
    yes.shortcut('y');
    box.set_modal();
    box.hotspot(&dismiss);
    box.show();
    dismiss.take_focus();  // not earlier: it may show the box before that is modal
    // Closing the box hides it, which gives false like the second button. Buttons without a
    // callback land in the queue read here. The dismiss tick ends a wait about every half second,
    // so that MustDismiss is asked again.
    while (box.shown() && !MustDismiss()) {
        Fl::wait();
        while (const Fl_Widget* pressed = Fl::readqueue()) {
            if (pressed == &yes || pressed == &dismiss) return pressed == &yes;
        }
    }
    return false;
}

}  // namespace

void OpenDisplay() {
    // Set before the display is opened, since that call may already fail.
    Fl::fatal = OnDisplayFailure;
    fl_open_display();
    displayOpen = true;
    Fl::visual(FL_RGB);
    Fl::background(0xC0, 0xC0, 0xC0);
    FL_NORMAL_SIZE = 13;
    Fl::set_font(FixedFace, "BTerminus");  // the B asks for bold
    postedSignal = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (postedSignal >= 0) Fl::add_fd(postedSignal, OnPosted);
    os::CatchStopSignals();
    if (os::StopDescriptor() >= 0) Fl::add_fd(os::StopDescriptor(), OnStopRequest);
    Fl::add_timeout(DismissTickSeconds, OnDismissTick);
}

bool DisplayIsOpen() { return displayOpen; }

Rect WorkArea() {
    Rect area;
    Fl::screen_work_area(area.X, area.Y, area.Width, area.Height, 0);
    return area;
}

Font LoadFixedFont(int cellWidth, int cellHeight) {
    constexpr int Across = 16, BytesPerPixel = 3;
    const int width = Across * cellWidth, height = Across * cellHeight;
    // The sheet holds 16 by 16 cells. With cells of 8 by 16, code 65 is in column 1 of row 4, at X
    // 8 and Y 64.
    const auto cellOf = [&](int code) {
        return Rect{code % Across * cellWidth, code / Across * cellHeight, cellWidth, cellHeight};
    };

    // The toolkit's own advance is wrong for this typeface, so each character is placed by itself.
    std::vector<unsigned char> sheet(width * height * BytesPerPixel);
    const Fl_Offscreen paper = fl_create_offscreen(width, height);
    fl_begin_offscreen(paper);
    fl_rectf(0, 0, width, height, FL_BLACK);
    fl_color(FL_WHITE);
    fl_font(FixedFace, cellHeight);
    for (int code = 1; code < 256; ++code) {
        const Rect cell = cellOf(code);
        // The toolkit places text by its baseline, which lies one descent above the cell's bottom.
        fl_draw(console::ToUtf8(std::string(1, code)).c_str(), cell.X, cell.Bottom() - fl_descent());
    }
    fl_read_image(sheet.data(), 0, 0, width, height);
    fl_end_offscreen();
    fl_delete_offscreen(paper);

    Font font;
    for (int code = 0; code < 256; ++code) {
        const Rect cell = cellOf(code);
        Surface& glyph = font.Glyphs[code] = Surface(cellWidth, cellHeight);
        for (int y = 0; y < cellHeight; ++y) {
            for (int x = 0; x < cellWidth; ++x) {
                // White on black has three equal parts, so the first byte of a pixel is enough;
                // smoothed edges count as ink from half brightness on.
                glyph.Put(x, y, sheet[((cell.Y + y) * width + cell.X + x) * BytesPerPixel] >= 0x80);
            }
        }
    }
    return font;
}

void PumpMessages() {
    if (!displayOpen) return;
    Fl::check();
    for (const auto& task : TakePosted()) task();
    // Shows what the tasks have just changed without waiting for the next round.
    Fl::flush();
}

bool WaitForMessages(os::Milliseconds limit, int otherDescriptor) {
    if (!displayOpen) {
        os::WaitForInput(limit, {otherDescriptor});
        return true;
    }
    // The wake-up may already have been read, by a message box's loop for one, while its task
    // still waits. So the queue itself is looked at before sleeping.
    if (const std::scoped_lock lock(postedMutex); !posted.empty()) return false;
    bool arrived = false;
    if (otherDescriptor >= 0) Fl::add_fd(otherDescriptor, OnOtherInput, &arrived);
    Fl::wait(std::chrono::duration<double>(limit).count());
    // The handler holds a pointer to a local variable, so it must be gone before the return;
    // removing it twice does no harm.
    if (otherDescriptor >= 0) Fl::remove_fd(otherDescriptor);
    return arrived;
}

void Post(std::function<void()> task) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(task));
    eventfd_write(postedSignal, 1);
}

void DismissWhen(std::function<bool()> condition) { dismissCondition = std::move(condition); }

void Beep() {
    if (displayOpen) XBell(fl_display, 0);
}

void Tell(std::string_view caption, std::string_view text) { RunMessageBox(caption, text, false); }

bool AskYesNo(std::string_view caption, std::string_view text) { return RunMessageBox(caption, text, true); }

}  // namespace windows
