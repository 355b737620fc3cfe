/*
 * Spreads the game's output over its receivers. Text passes through Emit to the caller, the local
 * screen and the captures; colours and cursor moves reach the caller as ANSI sequences and the
 * local screen as direct calls. Along the way the code notes whether unread text stands on the
 * screen. Bytes for the caller are gathered by the serial port code, so Pause flushes them before
 * it sleeps.
 */
#include "door/output.h"

#include <algorithm>

#include "common/colors.h"
#include "common/strings.h"
#include "door/caller.h"
#include "door/capture.h"
#include "door/display.h"
#include "door/input.h"
#include "door/serial_port.h"
#include "platform/console/console.h"
#include "platform/os/process.h"
#include "storage/text_file.h"

namespace {

std::string Sequence(const std::string& body) { return "\x1B[" + body; }

/// 16 to 31 repeat the sixteen colours; anything else, UnknownColor above all, is the ordinary one.
int TextColorOf(int number) { return number >= 0 && number < 32 ? number % 16 : color::LightGray; }

void Emit(std::string_view text) {
    if (!OutputSuppressed) {
        SendToCaller(text);
        LocalWrite(text);
    }
    CaptureOutput(text, false);
}

// The local screen is left out because the setters have already coloured it by a direct call.
// Suppression is not asked about, so the caller's terminal stays in step with CurrentColor.
void EmitColor(std::string_view sequence) {
    CaptureOutput(sequence, true);
    SendToCaller(sequence);
}

}  // namespace

void WriteText(std::string_view text) {
    Emit(text);
    for (const char character : text) {
        if (character == '\r') {
            UnreadOutput = LineHasText;
        } else {
            LineHasText = true;
        }
    }
}

void WriteLine(std::string_view text) {
    WriteText(text);
    NewLine();
}

void NewLine() {
    // Calls Emit and not WriteText, so that the bytes of the line end do not count as text.
    Emit(LineEnd);
    UnreadOutput = LineHasText;
}

void RubOutCharacter() { WriteText("\b \b"); }

void ClearScreen() {
    SendToCaller("\f");
    console::Current().ClrScr();
    // Makes the next SetColor send its sequence even when SkipRepeatedColor is set.
    CurrentColor = UnknownColor;
    MapFrameRedraw = true;
}

void ResetLineState() { LineHasText = UnreadOutput = false; }

std::string ColorCode(int color) {
    const int textColor = TextColorOf(color);
    // Colour 12 gets "1;" for bold; colour 20 is folded to 4 and gets "0;". That 0 resets the
    // terminal's background too, so a background has to be set after the text colour.
    return Sequence((textColor < 8 ? "0;" : "1;") + IntToStr(30 + SwapRedAndBlue(textColor)) + 'm');
}

void SetColor(int color) {
    // The numbers are compared as given: 20 after 4 is sent again, though both give the same
    // sequence.
    if (!Caller.AnsiEnabled || (SkipRepeatedColor && color == CurrentColor)) return;
    CurrentColor = color;
    LocalTextColor(TextColorOf(color));
    EmitColor(ColorCode(color));
}

void SetBackground(int color) {
    if (!Caller.AnsiEnabled) return;
    LocalTextBackground(color & 7);
    EmitColor(Sequence(IntToStr(40 + SwapRedAndBlue(color)) + 'm'));
}

void GotoXY(int x, int y) {
    console::Current().GotoXY(x, y);
    SendToCaller(Sequence(IntToStr(y) + ';' + IntToStr(x) + 'f'));
}

void CursorRight(int columns) {
    // A terminal takes a count of 0 for 1.
    if (columns < 1) return;
    console::Current().GotoXY(WhereX() + columns, WhereY());
    SendToCaller(Sequence(columns == 1 ? "C" : IntToStr(columns) + 'C'));
}

void CursorDown() {
    console::Current().GotoXY(WhereX(), WhereY() + 1);
    SendToCaller(Sequence("B"));
}

void ClearToEol() {
    console::Current().ClrEol();
    SendToCaller(Sequence("K"));
}

int WhereX() { return console::Current().WhereX(); }

int WhereY() { return console::Current().WhereY(); }

void SendToCaller(std::string_view bytes) {
    if (!Caller.LocalMode) ComWrite(bytes);
}

void FlushOutput() {
    ComFlushOutput();
    console::Current().Show();
}

void Pause(int milliseconds) {
    // The caller waits through it as through a wait for his key, and so may the others meanwhile.
    if (KeyWaitCheck) KeyWaitCheck();
    // In slices, to notice a hang-up and to let a window repaint.
    const os::Milliseconds slice{HasLocalGraphics() ? 100 : 250};
    FlushOutput();
    const os::Milliseconds end = os::Monotonic() + os::Milliseconds(milliseconds);
    while (os::Monotonic() < end && !os::StopRequested() && !ComHungUp()) {
        // The last slice is cut to what remains: 600 ms without local graphics become about 250,
        // 250 and 100.
        os::Sleep(std::min(end - os::Monotonic(), slice));
        console::Current().Show();
    }
    // Reached after a hang-up too, so the end of the wait is still announced. The test is needed
    // because calling an empty std::function throws.
    if (KeyWaitOver) KeyWaitOver();
}
