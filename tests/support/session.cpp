/*
 * Starts a program on one end of a socket pair or pseudo-terminal and drives it from the other.
 * State holds the child, the descriptors and all bytes read so far; the factories differ in the
 * kind of link and in the descriptors under which the program gets it. The expecting methods and
 * Finish wait through Await, which keeps reading, so that a program is not stuck on a full link
 * meanwhile. Screen checks redraw the picture from all the bytes received.
 */
#include "tests/support/session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "common/strings.h"
#include "platform/console/code_page.h"
#include "tests/support/child.h"
#include "tests/support/terminal_picture.h"

using namespace std::chrono_literals;

struct Session::State {
    int Ours = -1;
    int Theirs = -1;  // a pseudo-terminal's far end stays open here, so that its settings outlive the program
    pid_t Child = 0;
    std::string Received;
    // Where the next Expect starts in Received: just past the last match.
    std::size_t Searched = 0;

    State(int ours, int theirs) : Ours(ours), Theirs(theirs) {}

    // Child is 0 once Finish has reaped it, so a process id that may have been reused is not
    // killed.
    ~State() {
        if (Child > 0) {
            kill(Child, SIGKILL);
            AwaitExit(Child);
        }
        close(Ours);
        close(Theirs);
    }

    static std::unique_ptr<State> OnSocket() {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) std::abort();
        return std::make_unique<State>(ends[0], ends[1]);
    }

    static std::unique_ptr<State> OnPseudoTerminal() {
        int ends[2];
        const winsize size{.ws_row = 25, .ws_col = 80};
        if (openpty(&ends[0], &ends[1], nullptr, nullptr, &size) != 0) std::abort();
        for (const int end : ends) fcntl(end, F_SETFD, FD_CLOEXEC);
        return std::make_unique<State>(ends[0], ends[1]);
    }

    /// The program gets the far end under each of the given descriptors.
    void Start(std::string_view program, const Arguments& arguments, std::initializer_list<int> descriptors) {
        // Writing to a program that has gone then fails with an error instead of killing the test
        // run. An ignored signal stays ignored across exec, so the child restores the default.
        std::signal(SIGPIPE, SIG_IGN);
        std::fflush(nullptr);
        if ((Child = fork()) != 0) {
            // With the parent's copy of a socket's far end closed, reading reports an end of file
            // when the program closes its own.
            if (!isatty(Theirs)) close(std::exchange(Theirs, -1));
            return;
        }
        std::signal(SIGPIPE, SIG_DFL);
        // Only the leader of a session without a terminal can take one with TIOCSCTTY below.
        setsid();
        // A copy numbered 6 or higher cannot be overwritten by the dup2 calls onto 0 to 2 and 5.
        const int end = fcntl(Theirs, F_DUPFD_CLOEXEC, SocketDescriptor + 1);
        const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nothing, stream);
        for (const int descriptor : descriptors) dup2(end, descriptor);
        if (isatty(STDIN_FILENO)) ioctl(STDIN_FILENO, TIOCSCTTY, 0);
        setenv("TERM", "xterm", 1);
        // ncurses would prefer these to the window size of 25 x 80 set on the terminal.
        for (const char* name : {"LINES", "COLUMNS"}) unsetenv(name);
        BecomeProgram(program, arguments);
    }

    // WNOWAIT leaves the ended child to be reaped, so that AwaitExit can still get its exit code.
    // While it runs, WNOHANG leaves si_pid at 0.
    bool Ended() const {
        siginfo_t info{};
        return Child <= 0 || waitid(P_PID, Child, &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
               info.si_pid != 0;
    }
};

namespace {

// Reads until the condition holds. Once it is hopeless, reading goes on until a pass adds nothing,
// because the last output may still lie in the link; after Patience there is just one more pass.
// The condition is then checked a final time.
bool Await(Session& session, const std::function<bool()>& condition, const std::function<bool()>& hopeless) {
    const auto end = std::chrono::steady_clock::now() + Session::Patience;
    while (!condition()) {
        // Settled before reading: a program that ends during the read gets another pass for its
        // last bytes.
        const bool over = hopeless() || std::chrono::steady_clock::now() > end;
        const std::size_t before = session.Received().size();
        // Without the pause, a closed link would make this loop spin.
        if (!session.Receive(over ? 0ms : 20ms)) usleep(1000);
        if (over && (session.Received().size() == before || !hopeless())) return condition();
    }
    return true;
}

std::string Readable(std::string_view glyphs) {
    std::string text;
    for (const std::string_view line : Split(glyphs, '\n')) text += console::ToUtf8(line) + '\n';
    return text;
}

}  // namespace

Session::Session(std::unique_ptr<State> state) : state_(std::move(state)) {}
Session::Session(Session&&) noexcept = default;
Session::~Session() = default;

Session Session::OverSocket(std::string_view program, const Arguments& arguments) {
    auto state = State::OnSocket();
    state->Start(program, arguments, {SocketDescriptor});
    return Session(std::move(state));
}

Session Session::OverStandardStreams(std::string_view program, const Arguments& arguments) {
    auto state = State::OnSocket();
    state->Start(program, arguments, {STDIN_FILENO, STDOUT_FILENO});
    return Session(std::move(state));
}

Session Session::OverDevice(std::string_view program, const Arguments& arguments, const std::string& link) {
    auto state = State::OnPseudoTerminal();
    // symlink fails on a name that exists, so a link left from before has to go.
    unlink(link.c_str());
    EXPECT_EQ(symlink(ttyname(state->Theirs), link.c_str()), 0);
    state->Start(program, arguments, {});
    return Session(std::move(state));
}

Session Session::InTerminal(std::string_view program, const Arguments& arguments) {
    auto state = State::OnPseudoTerminal();
    state->Start(program, arguments, {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO});
    return Session(std::move(state));
}

void Session::Send(std::string_view bytes) {
    EXPECT_EQ(write(state_->Ours, bytes.data(), bytes.size()), std::ssize(bytes));
}

bool Session::Expect(std::string_view text) {
    const auto position = [&] { return Received().find(text, state_->Searched); };
    if (!Await(
            *this, [&] { return position() != std::string::npos; }, [&] { return state_->Ended(); })) {
        ADD_FAILURE() << "\"" << text << "\" did not arrive in:\n"
                      << Readable(Received().substr(state_->Searched));
        return false;
    }
    // After "Name:" is found at 0, the search goes on from 5, so expecting it again needs a second
    // arrival.
    state_->Searched = position() + text.size();
    return true;
}

bool Session::Receive(std::chrono::milliseconds limit) {
    if (state_->Ours < 0) return false;
    pollfd input{state_->Ours, POLLIN, 0};
    // Silence is not the end while the program runs. A pseudo-terminal's far end is held open
    // here, so its reads give no end of file and Ended has to decide.
    if (poll(&input, 1, limit.count()) <= 0) return !state_->Ended();
    char block[16384];
    const ssize_t count = read(state_->Ours, block, sizeof block);
    if (count > 0) state_->Received.append(block, count);
    return count > 0;
}

const std::string& Session::Received() const { return state_->Received; }

std::string Session::ScreenText() const { return TerminalPicture(Received()); }

bool Session::ExpectOnScreen(std::string_view text) { return ExpectScreen(text, true); }

bool Session::ExpectGone(std::string_view text) { return ExpectScreen(text, false); }

// A text that is not on the screen yet counts as gone at once; to see it vanish, expect it on the
// screen first.
bool Session::ExpectScreen(std::string_view text, bool shown) {
    const bool met = Await(
        *this, [&] { return Contains(ScreenText(), text) == shown; }, [&] { return state_->Ended(); });
    EXPECT_TRUE(met) << "\"" << text << (shown ? "\" is not on:\n" : "\" is still on:\n")
                     << Readable(ScreenText());
    return met;
}

bool Session::TerminalIsSane() const {
    termios settings{};
    return tcgetattr(state_->Theirs, &settings) == 0 && (settings.c_lflag & ECHO) &&
           (settings.c_lflag & ICANON);
}

// The -1 makes Receive return false and keeps the destructor from closing a reused descriptor.
void Session::HangUp() { close(std::exchange(state_->Ours, -1)); }

void Session::Signal(int number) {
    // Process id 0 would send the signal to the test's own process group.
    if (state_->Child > 0) kill(state_->Child, number);
}

int Session::ProcessId() const { return state_->Child; }

// A program that outlasts Patience fails the test and is killed, which gives 137. What is left in
// the link is read before the child is reaped.
int Session::Finish() {
    if (!Await(
            *this, [&] { return state_->Ended(); }, [] { return false; })) {
        ADD_FAILURE() << "the program did not end";
        Signal(SIGKILL);
    }
    while (Receive(0ms)) continue;
    return AwaitExit(std::exchange(state_->Child, 0));
}
