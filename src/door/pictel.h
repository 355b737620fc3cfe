// The packets that travel between the text to a caller whose terminal runs PICTEL.
#pragma once

#include <cstdint>
#include <string_view>

/// Packets may be sent. Three tries that go unacknowledged clear it.
inline bool PictelActive = false;
/// Packets that need no reply are not acknowledged either.
inline bool PictelNoAck = false;

/// The type decides whether the data travel packed, and whether a reply is wanted.
enum class PictelPacket : std::uint8_t {
    Full = 1,
    NoMap = 2,
    Misc = 4,
    Combat = 5,
    Ansi = 7,
    Rank = 8,
    Mod = 11,
    RMap = 12,
};

enum class PictelReply : char { None = 0, AlreadyHeld = 0x05, Accepted = 0x06, Rejected = 0x15 };

/// Accepted, AlreadyHeld for a picture that the terminal has, or None when the packet did not get through.
PictelReply SendPictelPacket(PictelPacket type, std::string_view data);
/// Waits up to five seconds; other bytes are kept as keys.
PictelReply WaitPictelReply();

/// The text by which a PICTEL terminal recognises the game.
void PrintTerminalProbe(bool erase);
/// Shows a picture, but spares the line when the terminal already holds it.
void ShowPicture(std::string_view name);
