/*
 * Keeps the process's one console and reads keys and lines through it. Unless one is installed, it
 * is opened on first use: the terminal if that can be opened, otherwise plain lines. ReadLine gets
 * its keys from WaitForKey, which waits in short steps on whatever console is current.
 */
#include "platform/console/console.h"

#include "platform/console/grid_console.h"
#include "platform/console/plain_console.h"
#include "platform/console/terminal.h"
#include "platform/os/process.h"

namespace console {
namespace {

class TerminalConsole final : public GridConsole {
public:
    // The grid is what gets printed once the terminal is restored; the destructor withdraws it
    // before it goes.
    TerminalConsole() { terminal::LeaveBehind(&Grid()); }
    ~TerminalConsole() override { terminal::LeaveBehind(nullptr); }

    void Write(std::string_view text) override {
        // The grid drops bells, so they are sounded here.
        if (text.find('\a') != std::string_view::npos) terminal::Beep();
        GridConsole::Write(text);
    }
    void Show() override { terminal::Show(Grid()); }
    bool IsScreen() const override { return true; }

private:
    void FetchKeys() override {
        while (const auto event = terminal::PollEvent()) {
            if (event->What == Event::Type::Resize) Show();
            if (event->What != Event::Type::Key) continue;
            QueueKey(event->Character);
            // The pair that ReadKey promises for keys without a character.
            if (event->Character == 0) QueueKey(event->Scan);
        }
    }
    int KeyDescriptor() const override { return terminal::Descriptor(); }
};

std::unique_ptr<Console> current;

std::unique_ptr<Console> OpenStandardConsole() {
    if (terminal::Open()) return std::make_unique<TerminalConsole>();
    return std::make_unique<PlainConsole>();
}

}  // namespace

Console& Current() {
    if (!current) current = OpenStandardConsole();
    return *current;
}

// Destroys the previous console, so references from an earlier Current no longer hold.
void Install(std::unique_ptr<Console> console) { current = std::move(console); }

void SilencePlainLines(bool silent) {
    if (auto* plain = dynamic_cast<PlainConsole*>(&Current())) plain->Silence(silent);
}

void WriteLine(std::string_view text) {
    Current().Write(text);
    Current().Write("\r\n");
}

std::optional<char> WaitForKey() {
    Console& console = Current();
    while (!console.KeyPressed()) {
        if (console.KeyboardClosed() || os::StopRequested()) return {};
        // One second at most, so that a stop request is noticed without a key.
        console.Wait(std::chrono::seconds(1), -1);
    }
    return console.ReadKey();
}

std::optional<std::string> ReadLine(std::size_t maxLength) {
    std::string line;
    for (;;) {
        const std::optional<char> key = WaitForKey();
        if (!key) return {};
        if (*key == '\r') break;
        if (*key == 0 && Current().IsScreen()) {
            // Left in the queue, the code would pass for a character: Up would type H.
            Current().ReadKey();  // the scan code
        } else if (*key == '\b' && !line.empty()) {
            line.pop_back();
            Current().Write("\b \b");
        } else if (static_cast<unsigned char>(*key) >= ' ' && line.size() < maxLength) {
            line += *key;
            Current().Write({&*key, 1});
        }
    }
    WriteLine();
    return line;
}

}  // namespace console
