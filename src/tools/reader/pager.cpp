/*
 * Writes coloured text, asks questions and pages long texts. Write sets a colour and then goes
 * back to light gray, so a colour never leaks into later output. HitAnyKey and Page share
 * KeyAtPrompt, which wipes its prompt again so that the text goes on in the same place. It and Ask
 * halt the program at the end of input, so their callers can count on an answer.
 */
#include "tools/reader/pager.h"

#include "common/exit_chain.h"
#include "common/strings.h"
#include "platform/console/console.h"

namespace {

constexpr int PageLines = 24;

/// Shows the prompt until a key is pressed, and gives that key in capitals.
char KeyAtPrompt(std::string_view prompt) {
    console::Console& screen = console::Current();
    Write(prompt, color::Yellow);
    const auto key = console::WaitForKey();
    if (!key) Halt();
    // A 0 announces a special key, such as an arrow, whose code follows. That code is read away
    // here, or it would answer the next prompt.
    if (*key == 0) screen.ReadKey();
    // Each round steps back, blanks one character and steps back again.
    for (std::size_t left = prompt.size(); left > 0; --left) screen.Write("\b \b");
    return UpperChar(*key);
}

}  // namespace

void Write(std::string_view text, int color) {
    console::Console& screen = console::Current();
    screen.TextColor(color);
    screen.Write(text);
    screen.TextColor(color::LightGray);
}

void WriteLine(std::string_view text, int color) {
    Write(text, color);
    console::WriteLine();
}

std::string Ask(std::string_view question) {
    Write(question, color::LightCyan);
    console::Current().TextColor(color::White);
    const auto answer = console::ReadLine();
    console::Current().TextColor(color::LightGray);
    if (!answer) Halt();
    return UpperCase(*answer);
}

void HitAnyKey() { KeyAtPrompt("- - - Hit Any Key - - -"); }

void Page(const std::vector<std::string>& lines) {
    console::Current().ClrScr();
    bool nonstop = false;
    for (std::size_t shown = 0; shown < lines.size(); ++shown) {
        // Tested before a line is written, so 24 lines bring no prompt, and 50 lines bring one
        // before the 25th and one before the 49th.
        if (shown > 0 && shown % PageLines == 0 && !nonstop) {
            const char key = KeyAtPrompt("C]ontinue, S]top, N]onstop ? ");
            // Any key other than S and N goes on to the next page.
            if (key == 'S') return;
            nonstop = key == 'N';
        }
        WriteLine(lines[shown]);
    }
}
