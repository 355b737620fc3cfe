// The 80 x 25 console of the main window: its cells, its key queue and its picture.
#pragma once

#include <deque>
#include <optional>

#include "platform/console/console.h"
#include "platform/console/screen.h"
#include "platform/windows/font.h"

constexpr int ConsoleColumns = 80, ConsoleRows = 25;

/// The window that a console lives in.
class ConsoleHost {
public:
    virtual ~ConsoleHost() = default;
    /// Shows the console and serves the windows.
    virtual void Serve() = 0;
    /// The game has shown its output or is looking for a key, and so is at a point where it may be stopped.
    virtual void OfferHalt() = 0;
};

class TextConsole : public console::Console {
public:
    static constexpr std::size_t KeyCapacity = 64;

    explicit TextConsole(ConsoleHost& host) : host_(host) {}

    void Write(std::string_view text) override;
    void TextColor(int color) override { attribute_ = (attribute_ & 0xF0) | color; }
    void TextBackground(int color) override { attribute_ = color << 4 | (attribute_ & 0x0F); }
    void Window(int, int, int, int) override {}
    void GotoXY(int x, int y) override;
    int WhereX() const override { return cursor_.X; }
    int WhereY() const override { return cursor_.Y; }
    void ClrEol() override { Blank(cursor_.X, cursor_.Y, attribute_); }
    void ClrScr() override;

    bool KeyPressed() override;
    char ReadKey() override;
    bool KeyboardClosed() const override;

    void Show() override;
    void Wait(os::Milliseconds limit, int otherDescriptor) override;
    bool IsScreen() const override { return true; }

    /// A key beyond the queue's capacity is lost.
    void PutConsoleKey(char key);
    /// The high half of an attribute is the background colour; nothing blinks.
    console::Cell At(int x, int y) const { return cells_[IndexOf(x, y)]; }

    void SetFont(windows::Font font);
    /// Brings the picture up to date, and tells whether it changed.
    bool PaintConsole();
    const windows::Surface& Picture() const { return picture_; }

private:
    struct PaintedCell {
        console::Cell Cell;
        bool HasCursor;
        bool operator==(const PaintedCell&) const = default;
    };

    int IndexOf(int x, int y) const { return x - 1 + (y - 1 + topRow_) % ConsoleRows * ConsoleColumns; }
    void Put(char character);
    void NewLine();
    void Blank(int fromX, int y, std::uint8_t attribute);
    void PaintCell(int x, int y, const PaintedCell& cell);

    ConsoleHost& host_;
    std::array<console::Cell, ConsoleColumns * ConsoleRows> cells_;  // a ring of rows
    int topRow_ = 0;
    console::Point cursor_;
    std::uint8_t attribute_ = console::Cell{}.Attribute;
    std::deque<char> keys_;
    os::Milliseconds lastShown_ = os::Monotonic();

    windows::Font font_;
    windows::Surface picture_;
    std::array<std::optional<PaintedCell>, ConsoleColumns * ConsoleRows> painted_;
};
