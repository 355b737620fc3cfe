/*
 * Sends text to standard output while the base class keeps it in the grid, and turns standard
 * input into keys. Two flags stand in for the cursor: lineOpen_ tells that the current line has
 * text, carriageReturned_ that the next character must not continue it.
 */
#include "platform/console/plain_console.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "platform/console/code_page.h"

namespace console {

void PlainConsole::Write(std::string_view text) {
    GridConsole::Write(text);
    if (silent_) return;
    for (const char character : text) {
        if (character == '\r') {
            carriageReturned_ = true;
        } else if (character == '\n') {
            std::fputc('\n', stdout);
            // carriageReturned_ may stay set after CR LF: with no line open, EndLine prints
            // nothing.
            lineOpen_ = false;
        } else if (character != '\a' && character != '\b') {
            // What would overwrite a line on a screen gets a line of its own.
            if (std::exchange(carriageReturned_, false)) EndLine();
            std::fputs(ToUtf8({&character, 1}).c_str(), stdout);
            lineOpen_ = true;
        }
    }
}

void PlainConsole::GotoXY(int x, int y) {
    // Compared before the base class moves the cursor.
    if (y != WhereY()) carriageReturned_ = true;
    GridConsole::GotoXY(x, y);
}

void PlainConsole::ClrScr() {
    GridConsole::ClrScr();
    EndLine();
}

void PlainConsole::Show() { std::fflush(stdout); }

void PlainConsole::Silence(bool silent) {
    EndLine();
    silent_ = silent;
}

void PlainConsole::FetchKeys() {
    pollfd input{KeyDescriptor(), POLLIN, 0};
    // A read with no input waiting could block. After the end the descriptor is -1, which poll
    // ignores.
    if (poll(&input, 1, 0) <= 0) return;
    char keys[256];
    const ssize_t count = read(STDIN_FILENO, keys, sizeof keys);
    if (count <= 0) {
        inputEnded_ = count == 0 || (errno != EINTR && errno != EAGAIN);
        return;
    }
    for (const char key : std::string_view(keys, count)) {
        // CR LF counts as one Enter, even when split between two reads, as lastKey_ outlasts the
        // call.
        const bool endsCrLf = std::exchange(lastKey_, key) == '\r' && key == '\n';
        if (!endsCrLf) QueueKey(key == '\n' ? '\r' : key);
    }
}

int PlainConsole::KeyDescriptor() const { return inputEnded_ ? -1 : STDIN_FILENO; }

void PlainConsole::EndLine() {
    if (std::exchange(lineOpen_, false)) std::fputc('\n', stdout);
}

}  // namespace console
