/*
 * Stands between the door and one line, with a buffer for each direction. Output waits in gathered
 * until a flush, a ComListen or the limit sends it; received is filled again only when it is
 * empty, which keeps the bytes in order.
 */
#include "door/serial_port.h"

#include <memory>
#include <string>
#include <utility>

#include "door/caller.h"
#include "storage/game_lock.h"

namespace {

/// More than any one screen.
constexpr std::size_t GatherLimit = 16384;

std::unique_ptr<os::Line> openedLine;
// Does not own its target: a substitute must outlive its use here.
os::Line* line = nullptr;
std::string gathered, received;

}  // namespace

void UseLine(os::Line* substitute) {
    line = substitute;
    gathered.clear();
    received.clear();
}

bool ComOpen() {
    // A line set by UseLine beforehand keeps the real port from being opened.
    if (line) return true;
    openedLine =
        Caller.InheritedComHandle
            ? os::AdoptLine(*Caller.InheritedComHandle)
            : os::OpenSerialPort(Caller.ComPort, Caller.LockedBaud ? Caller.LockedBaud : Caller.BaudRate);
    line = openedLine.get();
    return line != nullptr;
}

void ComClose() {
    // Drops the pointer before the line is destroyed, and unsent output with it, so flush first.
    UseLine(nullptr);
    openedLine.reset();
}

void ComWrite(std::string_view bytes) {
    if (!line) return;
    gathered += bytes;
    // A caller who is slow to take it must not keep the other nodes from their files.
    if (gathered.size() >= GatherLimit && !GameFilesLock::IsHeld()) ComFlushOutput();
}

void ComFlushOutput() {
    if (line && !gathered.empty()) line->Send(std::exchange(gathered, {}));
}

std::optional<char> ComPeekByte() {
    if (line && received.empty()) received = line->Receive();
    if (received.empty()) return {};
    return received.front();
}

std::optional<char> ComReadByte() {
    const std::optional<char> byte = ComPeekByte();
    if (byte) received.erase(0, 1);
    return byte;
}

int ComListen() {
    ComFlushOutput();
    return line ? line->Listen() : -1;
}

bool ComCarrier() {
    if (!line) return false;
    const os::Line::State state = line->Status();
    return state == os::Line::State::Connected || (state == os::Line::State::InputEnded && ComPeekByte());
}

// Not the opposite of ComCarrier: without a line both are false.
bool ComHungUp() { return line && line->Status() != os::Line::State::Connected; }
