// A real program at the other end of a socket or a pseudo-terminal, talked to as a caller or a sysop would.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The program runs in the current directory and is killed with its session. Waits give up after Patience.
class Session {
public:
    using Arguments = std::vector<std::string>;
    static constexpr std::chrono::seconds Patience{60};
    static constexpr int SocketDescriptor = 5;

    /// The program finds the socket as SocketDescriptor; its standard streams are /dev/null.
    static Session OverSocket(std::string_view program, const Arguments& arguments);
    /// The socket is its standard input and output.
    static Session OverStandardStreams(std::string_view program, const Arguments& arguments);
    /// A pseudo-terminal is linked under the given name; its standard streams are /dev/null.
    static Session OverDevice(std::string_view program, const Arguments& arguments, const std::string& link);
    /// It runs in an 80 x 25 terminal, which ScreenText shows.
    static Session InTerminal(std::string_view program, const Arguments& arguments = {});

    Session(Session&&) noexcept;
    ~Session();

    void Send(std::string_view bytes);
    /// Waits for the text to arrive after what the last Expect found. Fails the test when it does not.
    bool Expect(std::string_view text);
    /// Reads what arrives within the time; false once the other end has closed.
    bool Receive(std::chrono::milliseconds limit);
    const std::string& Received() const;

    /// The terminal's rows in code page 437, each ended by a line feed.
    std::string ScreenText() const;
    /// Wait for the terminal to show the text, or no longer to show it. They fail the test likewise.
    bool ExpectOnScreen(std::string_view text);
    bool ExpectGone(std::string_view text);
    /// The terminal echoes and gathers lines, as a shell wants it.
    bool TerminalIsSane() const;

    void HangUp();
    void Signal(int number);
    int ProcessId() const;
    /// Reads on until the program ends, and gives its exit code.
    int Finish();

private:
    struct State;
    explicit Session(std::unique_ptr<State> state);
    bool ExpectScreen(std::string_view text, bool shown);

    std::unique_ptr<State> state_;
};
