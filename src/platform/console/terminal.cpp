/*
 * Runs the terminal through ncurses: Open sets it up, Show draws a Screen, and PollEvent turns
 * input into events with PC scan codes. Open must succeed before anything here draws or reads,
 * since those functions use the ncurses screen that it creates. Input for which there is no event
 * is dropped. Restore, which Open registers, puts the terminal back and prints the screen named by
 * LeaveBehind.
 */
#include "platform/console/terminal.h"

#define NCURSES_NOMACROS
#include <langinfo.h>
#include <ncurses.h>
#include <poll.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>

#include "platform/console/code_page.h"
#include "platform/os/process.h"

namespace console::terminal {
namespace {

constexpr int Escape = 27;
constexpr int Rubout = 127;
// Tells a lone Esc from the start of a key sequence; also the longest wait for each byte of a
// mouse report.
constexpr int EscapeDelayMs = 25;
// The mouse is read here rather than by ncurses, which loses a release that arrives together with its press.
constexpr const char* MouseReportsOn = "\033[?1000h\033[?1002h\033[?1006h";
constexpr const char* MouseReportsOff = "\033[?1006l\033[?1002l\033[?1000l";
constexpr const char* MouseReportStart = "\033[<";
constexpr int MouseReportKey = KEY_MAX - 1;

struct NamedKey {
    std::string_view Name;  // as terminfo calls it
    std::uint8_t Scan;
};

constexpr NamedKey NamedKeys[] = {
    {"KEY_UP", scan::Up},        {"KEY_DOWN", scan::Down},      {"KEY_LEFT", scan::Left},
    {"KEY_RIGHT", scan::Right},  {"KEY_HOME", scan::Home},      {"KEY_END", scan::End},
    {"KEY_PPAGE", scan::PageUp}, {"KEY_NPAGE", scan::PageDown}, {"KEY_IC", scan::Insert},
    {"KEY_DC", scan::Delete},    {"KEY_BTAB", scan::ShiftTab},  {"kLFT5", scan::CtrlLeft},
    {"kRIT5", scan::CtrlRight},  {"kHOM5", scan::CtrlHome},     {"kEND5", scan::CtrlEnd},
    {"kPRV5", scan::CtrlPageUp}, {"kNXT5", scan::CtrlPageDown}};

bool isOpen = false;
bool mouseEnabled = false;
// Not owned: its owner must withdraw it with LeaveBehind(nullptr) before it is destroyed.
const Screen* partingScreen = nullptr;

void SendRaw(const char* sequence) {
    std::fputs(sequence, stdout);
    std::fflush(stdout);
}

void PrintText(const Screen& screen) {
    std::string text;
    for (int y = 1; y <= screen.Rows(); ++y) {
        const std::string row = screen.RowText(y);
        // Leading empty rows are dropped, and a run of them further down shrinks to one.
        if (!row.empty() || (!text.empty() && !text.ends_with("\n\n"))) text += ToUtf8(row) + '\n';
    }
    SendRaw(text.c_str());
}

void Restore() {
    if (mouseEnabled) SendRaw(MouseReportsOff);
    // Must come before the printing, which belongs on the ordinary screen.
    endwin();
    if (partingScreen) PrintText(*partingScreen);
}

void UseUtf8() {
    // The wide-character output of ncurses follows the locale's encoding, and the glyphs need
    // UTF-8.
    if (!std::setlocale(LC_CTYPE, "") || nl_langinfo(CODESET) != std::string_view("UTF-8")) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

/// The PC counts blue, green, red; terminals count red, green, blue.
int TerminalColor(int color) { return (color & 0b1010) | (color & 1) << 2 | (color >> 2 & 1); }

/// With only eight colours, boldness makes the bright ones.
int TextColorCount() { return COLORS >= 16 && COLOR_PAIRS > 128 ? 16 : 8; }

/// Pair 0 cannot be set, so it serves the colours that it already has: light grey on black.
short PairOf(int text, int background) {
    // With 16 colours, light grey on black is 7 ^ 7 = 0 and blue on black is 1 ^ 7 = 6; the
    // exclusive or keeps the numbers distinct.
    return (background * TextColorCount() + text % TextColorCount()) ^ 7;
}

void SetUpColors() {
    if (start_color() != OK) return;
    for (int background = 0; background < 8; ++background) {
        for (int text = 0; text < TextColorCount(); ++text) {
            init_pair(PairOf(text, background), TerminalColor(text), TerminalColor(background));
        }
    }
}

cchar_t CursesCell(Cell cell) {
    const int text = cell.Attribute & 0x0F;
    const int background = cell.Attribute >> 4 & 7;
    attr_t style = cell.Attribute & 0x80 ? A_BLINK : A_NORMAL;
    // With eight colours, light red (12) is drawn as red (4) in bold.
    if (text >= TextColorCount()) style |= A_BOLD;
    // Without colours, a background numbered above the text is shown by reversing: black on grey
    // is, white on blue is not.
    if (!has_colors() && background > text % 8) style |= A_REVERSE;
    const wchar_t glyph[] = {static_cast<wchar_t>(ToUnicode(cell.Glyph)), 0};
    cchar_t result{};
    setcchar(&result, glyph, style, has_colors() ? PairOf(text, background) : 0, nullptr);
    return result;
}

std::optional<Event> ScanKey(std::uint8_t code) {
    if (code == 0) return {};
    return Event{.Scan = code};
}

/// Terminals number the function keys on in twelves: plain, with Shift, Ctrl, both, and Alt.
std::uint8_t FunctionKeyScan(int number) {
    // Number 53 is key 5 in the fifth dozen, Alt+F5; the last two of each dozen give no scan code.
    const int key = (number - 1) % 12 + 1;
    if (key > 10) return 0;
    switch ((number - 1) / 12) {
        case 0: return scan::F(key);
        case 1: return scan::ShiftF(key);
        case 2: return scan::CtrlF(key);
        case 4: return scan::AltF(key);
        default: return 0;
    }
}

/// The rest of a report: "button;column;row", and then M for a press or m for a release.
std::optional<Event> MouseEvent() {
    constexpr int RightButton = 2, Moved = 32, WheelForward = 64, WheelBack = 65, ModifierKeys = 4 | 8 | 16;
    int numbers[3] = {};
    int last = 0;
    // The bytes of a report may arrive apart, so each is given a moment; nodelay below makes reads
    // immediate again.
    wtimeout(stdscr, EscapeDelayMs);
    // The remainder keeps a long run of digits from overflowing.
    for (int& number : numbers) {
        while ((last = wgetch(stdscr)) >= '0' && last <= '9') number = (number * 10 + last - '0') % 10000;
        if (last != ';') break;
    }
    nodelay(stdscr, true);
    if (last != 'M' && last != 'm') return {};

    using enum Event::Type;
    const int button = numbers[0] & ~ModifierKeys;
    const Point where{numbers[1], numbers[2]};
    if (button == WheelForward || button == WheelBack)
        return Event{.What = button == WheelForward ? WheelUp : WheelDown, .Where = where};
    // Leaves left (0) and right (2), still or moving: 34 is a drag with the right button. The
    // middle button, 1, is dropped.
    if ((button & ~Moved & ~RightButton) != 0) return {};
    const Event::Type what = button & Moved ? MouseMove : last == 'M' ? MouseDown : MouseUp;
    return Event{.What = what, .Where = where, .RightButton = (button & RightButton) != 0};
}

std::optional<Event> SpecialKeyEvent(int key) {
    if (key == KEY_RESIZE) return Event{.What = Event::Type::Resize};
    if (key == MouseReportKey) return MouseEvent();
    if (key == KEY_BACKSPACE) return Event{.Character = '\b'};
    if (key == KEY_ENTER) return Event{.Character = '\r'};
    if (key > KEY_F0 && key <= KEY_F(63)) return ScanKey(FunctionKeyScan(key - KEY_F0));
    // Keys such as Ctrl+Left have no fixed ncurses code, so they are known by name.
    const char* name = keyname(key);
    for (const NamedKey& named : NamedKeys) {
        if (name && named.Name == name) return ScanKey(named.Scan);
    }
    return {};
}

/// Alt with a key arrives as Esc and that key.
std::optional<Event> EscapeEvent() {
    wint_t next = 0;
    const int kind = wget_wch(stdscr, &next);
    if (kind == KEY_CODE_YES) {
        if (next > KEY_F0 && next <= KEY_F(10)) return ScanKey(scan::AltF(next - KEY_F0));
        // Put back, so that Esc is reported alone and this key next.
        ungetch(next);
    } else if (kind == OK) {
        // The bound comes first because Alt takes a char: U+0141 cut to a byte would pass for A.
        if (next < Rubout && scan::Alt(next)) return ScanKey(scan::Alt(next));
        unget_wch(next);
    }
    return Event{.Character = Escape};
}

std::optional<Event> CharacterEvent(wint_t character) {
    if (character == Escape) return EscapeEvent();
    if (character == Rubout) character = '\b';
    if (character == '\n') character = '\r';
    // Characters that the code page lacks are dropped; a 0 would announce a scan code.
    const char glyph = FromUnicode(character).value_or(0);
    if (glyph == 0) return {};
    return Event{.Character = glyph};
}

}  // namespace

bool Open() {
    if (isOpen) return true;
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
    UseUtf8();
    os::CatchStopSignals();
    // newterm reports an unknown terminal type instead of ending the program, which leaves room
    // for a second try.
    if (!newterm(nullptr, stdout, stdin) && !newterm("vt100", stdout, stdin)) return false;
    os::SetTerminalRestorer(Restore);
    raw();
    noecho();
    nonl();
    keypad(stdscr, true);
    nodelay(stdscr, true);
    set_escdelay(EscapeDelayMs);
    // Otherwise ncurses may break off drawing when keys are waiting.
    typeahead(-1);
    SetUpColors();
    return isOpen = true;
}

void EnableMouse() {
    // Removes any binding that the terminal's description has for this sequence, so that the next
    // one takes effect.
    define_key(MouseReportStart, 0);
    define_key(MouseReportStart, MouseReportKey);
    SendRaw(MouseReportsOn);
    mouseEnabled = true;
}

void LeaveBehind(const Screen* screen) { partingScreen = screen; }

Point Size() { return {COLS, LINES}; }

void Show(const Screen& screen) {
    std::vector<cchar_t> row(screen.Columns());
    for (int y = 1; y <= screen.Rows(); ++y) {
        for (int x = 1; x <= screen.Columns(); ++x) row[x - 1] = CursesCell(screen.At(x, y));
        // Cells beyond the terminal's right edge are cut off rather than wrapped.
        mvwadd_wchnstr(stdscr, y - 1, 0, row.data(), row.size());
    }
    wmove(stdscr, screen.Cursor().Y - 1, screen.Cursor().X - 1);
    curs_set(screen.CursorVisible ? 1 : 0);
    wrefresh(stdscr);
}

void Beep() { beep(); }

std::optional<Event> PollEvent() {
    // Goes on past input that makes no event, so an empty result means that nothing waits.
    for (;;) {
        wint_t key = 0;
        const int kind = wget_wch(stdscr, &key);
        if (kind == ERR) return {};
        if (const auto event = kind == KEY_CODE_YES ? SpecialKeyEvent(key) : CharacterEvent(key))
            return event;
    }
}

int Descriptor() {
    pollfd input{STDIN_FILENO, 0, 0};
    // With no events asked for, poll still reports a hang-up or an error, but not waiting keys.
    const bool hungUp = poll(&input, 1, 0) > 0;
    return hungUp ? -1 : STDIN_FILENO;
}

}  // namespace console::terminal
