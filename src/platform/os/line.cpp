/*
 * Moves bytes between the program and a caller over an input and an output descriptor, which may
 * be the same one. Loss and the end of input are latched in two flags that Status combines with
 * fresh polls, so a line once lost stays lost. Reads and writes do not block; Send does its own
 * waiting in short polls, so that it keeps noticing a dropped carrier or a stop request. A serial
 * port is closed with its line, whereas an adopted descriptor is left open.
 */
#include "platform/os/line.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <utility>

#include "platform/os/files.h"
#include "platform/os/process.h"

namespace os {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// How long a send may make no progress.
constexpr auto PatienceWithCaller = 180s;
// Takes over once a stop is requested or the input has ended, so that an unresponsive caller holds
// up the end only briefly.
constexpr auto PatienceAtTheEnd = 200ms;

/// The board shares the flags of a descriptor that it hands over, so they change only for one call.
class WithoutBlocking {
public:
    explicit WithoutBlocking(int descriptor) : descriptor_(descriptor), flags_(fcntl(descriptor, F_GETFL)) {
        fcntl(descriptor_, F_SETFL, flags_ | O_NONBLOCK);
    }
    ~WithoutBlocking() { fcntl(descriptor_, F_SETFL, flags_); }

private:
    int descriptor_, flags_;
};

// EAGAIN means only that the descriptor is full or empty for now, and EINTR that a signal came
// first; neither says that the line is gone.
bool WorthRetrying(int error) { return error == EAGAIN || error == EINTR; }

// With 0 milliseconds it only looks. poll reports POLLHUP, POLLERR and POLLNVAL unasked, so a
// nonzero result need not hold a wanted event. A timeout and a failed poll both give 0.
short EventsOn(int descriptor, short wanted, int milliseconds = 0) {
    pollfd watched{descriptor, wanted, 0};
    return poll(&watched, 1, milliseconds) > 0 ? watched.revents : 0;
}

class DescriptorLine : public Line {
public:
    DescriptorLine(int input, int output) : input_(input), output_(output) {}

    void Send(std::string_view bytes) override {
        auto lastProgress = SteadyClock::now();
        while (!bytes.empty() && Status() != State::Lost) {
            // A write may take only part: of 1000 bytes with 300 taken, the loop goes on with the
            // other 700. Patience is counted from the last progress, so a long text on a slow line
            // does not use it up.
            if (const std::size_t taken = SendSome(bytes)) {
                bytes.remove_prefix(taken);
                lastProgress = SteadyClock::now();
                continue;
            }
            const bool ending = StopRequested() || Status() != State::Connected;
            if (SteadyClock::now() - lastProgress > (ending ? PatienceAtTheEnd : PatienceWithCaller))
                lost_ = true;
            // Waits at most 50 ms at a time, so that the carrier, the stop request and the
            // patience are looked at again even when the output stays full.
            if (!lost_) EventsOn(output_, POLLOUT, 50);
        }
    }

    std::string Receive() override {
        // A hangup passes this check too, so that the read below can find the end of the input.
        if (lost_ || ended_ || !EventsOn(input_, POLLIN)) return {};
        const WithoutBlocking scope(input_);
        char block[256];
        const ssize_t count = read(input_, block, sizeof block);
        if (count > 0) return std::string(block, count);
        // End of input is not loss: a peer that has closed only its sending side can still be sent
        // to.
        if (count == 0) ended_ = true;
        if (count < 0 && !WorthRetrying(errno)) lost_ = true;
        return {};
    }

    // Loss is checked first and outranks ended input. The output is polled for no event at all,
    // since the three failure flags come regardless.
    State Status() override {
        if (ModemLostCarrier() || EventsOn(output_, 0) & (POLLHUP | POLLERR | POLLNVAL)) lost_ = true;
        if (lost_) return State::Lost;
        // POLLRDHUP can come while bytes still wait to be read, so it does not set ended_, which
        // would make Receive drop them.
        return ended_ || EventsOn(input_, POLLRDHUP) ? State::InputEnded : State::Connected;
    }

    int Listen() override { return input_; }

protected:
    const int input_, output_;

private:
    // Returns 0 both when the output is full and when it has failed; lost_ tells the two apart.
    std::size_t SendSome(std::string_view bytes) {
        const WithoutBlocking scope(output_);
        const ssize_t count = write(output_, bytes.data(), bytes.size());
        if (count < 0 && !WorthRetrying(errno)) lost_ = true;
        return count > 0 ? count : 0;
    }

    /// Only a real port has modem signals.
    bool ModemLostCarrier() const {
        int signals = 0;
        return ioctl(input_, TIOCMGET, &signals) == 0 && !(signals & TIOCM_CAR);
    }

    bool ended_ = false, lost_ = false;
};

class SerialLine final : public DescriptorLine {
public:
    explicit SerialLine(int descriptor) : DescriptorLine(descriptor, descriptor) {}
    ~SerialLine() override {
        // Closing waits for the output to drain, which it never will when nobody is there.
        if (StopRequested() || Status() == State::Lost) tcflush(output_, TCOFLUSH);
        close(output_);
    }
};

class StandardStreamsLine final : public DescriptorLine {
public:
    StandardStreamsLine() : DescriptorLine(STDIN_FILENO, STDOUT_FILENO) {
        termios settings{};
        // Fails when the input is no terminal, such as a pipe; before_ then stays empty and the
        // destructor has nothing to restore.
        if (tcgetattr(input_, &settings) != 0) return;
        before_ = settings;
        cfmakeraw(&settings);
        tcsetattr(input_, TCSANOW, &settings);
    }
    ~StandardStreamsLine() override {
        if (before_) tcsetattr(input_, TCSANOW, &*before_);
    }

private:
    std::optional<termios> before_;
};

std::optional<speed_t> SpeedOf(std::int32_t baudRate) {
    constexpr std::pair<std::int32_t, speed_t> Speeds[] = {
        {300, B300},     {600, B600},       {1200, B1200},     {2400, B2400},
        {4800, B4800},   {9600, B9600},     {19200, B19200},   {38400, B38400},
        {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800},
    };
    for (const auto& [rate, speed] : Speeds) {
        if (rate == baudRate) return speed;
    }
    // A rate outside the table, such as 14400, makes Configure keep the speed that the port has.
    return {};
}

bool Configure(int descriptor, std::int32_t baudRate) {
    termios settings{};
    if (tcgetattr(descriptor, &settings) != 0) return false;
    cfmakeraw(&settings);
    // cfmakeraw leaves IXOFF alone; with it set, the driver would insert its own stop and start
    // bytes into the output.
    settings.c_iflag &= ~IXOFF;
    // Without HUPCL the caller is still there when the board takes the port back.
    settings.c_cflag = (settings.c_cflag & ~(CSTOPB | HUPCL)) | CREAD | CLOCAL | CRTSCTS;
    if (const auto speed = SpeedOf(baudRate)) cfsetspeed(&settings, *speed);
    return tcsetattr(descriptor, TCSANOW, &settings) == 0;
}

bool IsOpen(int descriptor) { return fcntl(descriptor, F_GETFL) >= 0; }

}  // namespace

std::unique_ptr<Line> OpenSerialPort(int port, std::int32_t baudRate) {
    if (port < 1) return nullptr;
    // A link whose device has gone must not send the game to some other port.
    std::string device = ResolvePath("COM" + std::to_string(port));
    // Looks at the link itself, so a dangling COM1 counts as present and the open below fails.
    // Only when there is no such entry does port 1 become /dev/ttyS0.
    if (faccessat(AT_FDCWD, device.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) != 0) {
        device = "/dev/ttyS" + std::to_string(port - 1);
    }
    // O_NONBLOCK keeps the open from waiting for a carrier, and O_NOCTTY keeps the port from
    // becoming the controlling terminal.
    const int descriptor = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    // The line owns the descriptor before it is configured, so that a failure there closes it.
    auto line = std::make_unique<SerialLine>(descriptor);
    return Configure(descriptor, baudRate) ? std::move(line) : nullptr;
}

std::unique_ptr<Line> AdoptLine(int descriptor) {
    if (!IsOpen(descriptor)) return nullptr;
    if (descriptor == StandardStreams) return std::make_unique<StandardStreamsLine>();
    return std::make_unique<DescriptorLine>(descriptor, descriptor);
}

}  // namespace os
