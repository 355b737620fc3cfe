// The local screen and keyboard of a program. Text is code page 437; columns and rows count from 1.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console/screen.h"
#include "platform/os/clock.h"

namespace console {

/// Added to a text colour.
constexpr int Blink = 128;

class Console {
public:
    virtual ~Console() = default;

    /// CR, LF, backspace and bell act; other control bytes never reach the host raw.
    virtual void Write(std::string_view text) = 0;
    virtual void TextColor(int color) = 0;
    virtual void TextBackground(int color) = 0;
    /// Confines writing, clearing and scrolling to a rectangle, from whose corner positions then count.
    virtual void Window(int left, int top, int right, int bottom) = 0;
    virtual void GotoXY(int x, int y) = 0;
    virtual int WhereX() const = 0;
    virtual int WhereY() const = 0;
    virtual void ClrEol() = 0;
    virtual void ClrScr() = 0;

    virtual bool KeyPressed() = 0;
    /// The next key, or 0 when none waits. A function, cursor or Alt key is 0 followed by its scan code.
    virtual char ReadKey() = 0;
    /// No key will ever come again.
    virtual bool KeyboardClosed() const = 0;

    /// Brings what was written before the user's eyes.
    virtual void Show() = 0;
    /// Shows, then waits for a key, for input on another descriptor (-1: none), or until the limit has
    /// passed.
    virtual void Wait(os::Milliseconds limit, int otherDescriptor) = 0;
    /// Somebody sees a real screen, rather than plain lines or nothing.
    virtual bool IsScreen() const = 0;
};

/// The process's console. Unless one was installed, the first call opens the terminal, or plain lines on
/// standard input and output when there is none.
Console& Current();
void Install(std::unique_ptr<Console> console);
/// Whether plain lines reach standard output. A terminal or an installed console goes on as before.
void SilencePlainLines(bool silent);

void WriteLine(std::string_view text = {});
/// Waits for a key; nothing when the keyboard is closed or the process is asked to stop.
std::optional<char> WaitForKey();
/// Reads and echoes a line; nothing as for WaitForKey.
std::optional<std::string> ReadLine(std::size_t maxLength = 255);

}  // namespace console
