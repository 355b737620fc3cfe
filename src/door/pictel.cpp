/*
 * Sends checksummed packets amid the text and waits for the terminal's reply of one byte.
 * SendPictelPacket frames the data, sets waiting keys aside and tries again until the packet is
 * acknowledged or its tries are used up. Bytes that are no reply go to TypeAheadBuffer, which the
 * key reader empties first. ShowPicture builds on this to offer a picture by number and name
 * before it sends the whole.
 */
#include "door/pictel.h"

#include <algorithm>
#include <string>

#include "common/checksums.h"
#include "common/fields.h"
#include "common/run_length.h"
#include "common/strings.h"
#include "door/input.h"
#include "door/output.h"
#include "door/pictures.h"
#include "door/serial_port.h"
#include "platform/os/clock.h"
#include "platform/os/process.h"
#include "storage/ansi_library.h"

namespace {

using namespace std::chrono_literals;

constexpr char StartOfPacket = 0x01;
constexpr int NoAckBit = 0x80;
constexpr int Tries = 3;
constexpr os::Milliseconds ReplyTime = 5s;

struct PictureOffer {
    Word Checksum;
    ShortString<40> Name;
};
// The struct travels byte for byte, so padding would spoil the packet: 2 bytes for the checksum
// and 41 for the name.
static_assert(sizeof(PictureOffer) == 43);

std::string HighByteFirst(std::uint16_t number) {
    return {static_cast<char>(number >> 8), static_cast<char>(number)};
}

// The data "AB" with type 4 become 01, 04, 00 02, 41 42 and two bytes of checksum. The length
// counts the data alone, as packed, and must fit 16 bits; the sum covers type, length and data but
// not the start byte.
std::string Frame(int type, std::string_view data) {
    const std::string body = (static_cast<char>(type) + HighByteFirst(data.size())).append(data);
    return StartOfPacket + body + HighByteFirst(ByteSum(body));
}

// A byte that finds the buffer full is dropped. SetKeysAside checks the room before it reads, so
// this can happen only during the wait for a reply.
void KeepAsKey(char byte) {
    if (TypeAheadBuffer.size() < MaxStringLength) TypeAheadBuffer += byte;
}

/// What was typed before a packet must not be taken for its reply.
void SetKeysAside() {
    while (TypeAheadBuffer.size() < MaxStringLength && ComPeekByte()) KeepAsKey(*ComReadByte());
}

}  // namespace

namespace {

PictelReply AwaitPictelReply() {
    const os::Milliseconds end = os::Monotonic() + ReplyTime;
    while (os::Monotonic() < end && ComCarrier() && !os::StopRequested()) {
        if (const std::optional<char> byte = ComReadByte()) {
            const PictelReply reply{*byte};
            if (reply == PictelReply::Accepted || reply == PictelReply::Rejected ||
                reply == PictelReply::AlreadyHeld) {
                return reply;
            }
            KeepAsKey(*byte);
        } else if (const int descriptor = ComListen(); !ComPeekByte()) {
            // ComListen has just sent what was gathered, so the packet is on its way before the
            // wait. The 50 ms limit brings the loop back to look at the carrier and the stop
            // signals.
            os::WaitForInput(std::min<os::Milliseconds>(end - os::Monotonic(), 50ms), {descriptor});
        }
    }
    return PictelReply::None;
}

}  // namespace

PictelReply WaitPictelReply() {
    // A wait for the caller's terminal is a wait for the caller, as one for his key is.
    if (KeyWaitCheck) KeyWaitCheck();
    const PictelReply reply = AwaitPictelReply();
    if (KeyWaitOver) KeyWaitOver();
    return reply;
}

PictelReply SendPictelPacket(PictelPacket type, std::string_view data) {
    if (!PictelActive) return PictelReply::None;
    const bool wantReply = type == PictelPacket::Ansi;
    const bool packed = type != PictelPacket::Ansi && type != PictelPacket::Mod;
    const bool noAck = PictelNoAck && !wantReply;
    const std::string packet =
        Frame(static_cast<int>(type) | (noAck ? NoAckBit : 0), packed ? RleEncode(data) : std::string(data));
    SetKeysAside();
    for (int tries = 0; tries < Tries; ++tries) {
        SendToCaller(packet);
        if (noAck) return PictelReply::Accepted;
        const PictelReply reply = WaitPictelReply();
        // Anything else, a rejection as well as silence, leads to another try.
        if (reply == PictelReply::Accepted || (wantReply && reply == PictelReply::AlreadyHeld)) return reply;
    }
    // Later packets now return at once; otherwise each could cost three waits of five seconds.
    PictelActive = false;
    return PictelReply::None;
}

void PrintTerminalProbe(bool erase) {
    // Three characters and three backspaces leave the cursor where it was; the three blanks for
    // erase then overwrite them in the same way.
    WriteText(PictelActive ? "\\HE\b\b\b" : "\\GE\b\b\b");
    if (erase) WriteText("   \b\b\b");
}

void ShowPicture(std::string_view name) {
    if (PictelActive) {
        const PictureOffer offer{PictureNumber(name), name.substr(0, MaxPictureNameLength)};
        // Any other answer, None included, falls through to sending the whole picture.
        if (SendPictelPacket(PictelPacket::Ansi, BytesOf(offer)) == PictelReply::AlreadyHeld)
            return ShowPictureLocal(name);
    }
    ShowPictureBoth(name);
}
