// The line to a caller: a serial port, or a socket, terminal or pipe that the board hands over. Eight bits
// clean.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace os {

class Line {
public:
    virtual ~Line() = default;

    /// Waits until the bytes are taken. They are dropped when the carrier is lost; a caller who takes nothing
    /// for minutes has lost it.
    virtual void Send(std::string_view bytes) = 0;
    /// Some of the bytes that have arrived, without waiting.
    virtual std::string Receive() = 0;

    enum class State {
        Connected,
        InputEnded,  // nothing more will arrive, but what has arrived can still be received
        Lost,
    };
    virtual State Status() = 0;

    /// Announces a wait for input, and gives the descriptor to wait on (-1: none).
    virtual int Listen() = 0;
};

/// Port n is the device COMn in the current directory, or else /dev/ttyS<n-1>: 8 data bits, no parity, one
/// stop bit, hardware handshake. A rate that the host lacks leaves the port's own. Null when it cannot be
/// opened.
std::unique_ptr<Line> OpenSerialPort(int port, std::int32_t baudRate);

/// The handle that stands for standard input and output together.
constexpr int StandardStreams = 0;

/// An open descriptor, which stays open and as it is; only a terminal on the standard streams is made raw for
/// the life of the line. Null when the descriptor is not open.
std::unique_ptr<Line> AdoptLine(int descriptor);

}  // namespace os
