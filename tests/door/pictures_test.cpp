/*
 * Checks where pictures are found, how they are cached and how the Pictel packets that offer them
 * are exchanged with the caller's terminal. The picture tests build a small library first and open
 * it inside the body. The packet tests script the terminal's replies as keys: 0x06 accepts, 0x15
 * makes the packet go out again.
 */
#include "door/pictures.h"

#include "common/strings.h"
#include "door/input.h"
#include "door/pictel.h"
#include "storage/ansi_library.h"
#include "tests/door/door_test.h"

using namespace std::string_literals;

class Pictures : public DoorTest {
protected:
    Pictures() {
        AnsiLibraryImage library(std::string(AnsiDirectorySize, '\0'));
        for (const std::string name : {"F", "A", "E", "B", "D", "C", "BROKEN"})
            library.Add(name, "<" + name + ">");
        std::string bytes = library.Bytes();
        // Alters the last byte, which belongs to BROKEN because that picture was added last. A
        // picture added after it would be the damaged one instead.
        ++bytes.back();
        PutFile("ANSI.DEF", bytes);
    }
};

TEST_F(Pictures, ComeFromTheLibraryOrALooseFileUnlessDamaged) {
    PutFile("a.ans", "hidden");
    PutFile("loose.ans", "<loose>");
    Visit([](FakeLine& caller) {
        OpenPictureLibrary();
        // The library wins over a.ans, so "hidden" does not appear. The damaged, unknown and empty
        // names show nothing and do not disturb the F that follows.
        for (const char* name : {"a", "Loose", "BROKEN", "NONE", "", "F"}) ShowPicture(name);
        EXPECT_EQ(caller.Output(), "<A><loose><F>");
        EXPECT_EQ(Local().Grid().RowText(1), "<A><loose><F>");
        EXPECT_FALSE(PictureInLibrary("LOOSE"));
        ExtractPicture("c");
        EXPECT_EQ(os::ReadFile("C"), "<C>");
    });
}

TEST_F(Pictures, TheFiveLatestAreCached) {
    Visit([](FakeLine&) {
        OpenPictureLibrary();
        // A, B, C, D and E fill the five places with one hit on the second A. F pushes out A, the
        // new A pushes out B, and D is a hit: two hits and seven misses. The latest comes first,
        // which gives D, A, F, E, C.
        for (const char* name : {"A", "A", "B", "C", "D", "E", "F", "A", "D"}) ShowPictureLocal(name);
        const PictureCounters counted = PictureStatistics();
        EXPECT_EQ(
            std::tuple(counted.CacheHits, counted.CacheMisses, counted.ListHits, counted.LibrarySearches),
            std::tuple(2, 7, 1, 6));
        std::string order;
        for (int k = 1; k <= 6; ++k) order += PictureCacheEntry(k).Name;
        EXPECT_EQ(order, "DAFECnil");
        EXPECT_EQ(PictureListEntry(7).Name, "(blank)");
    });
}

TEST_F(Pictures, APictelTerminalThatHoldsAPictureIsNotSentIt) {
    Visit([](FakeLine& caller) {
        OpenPictureLibrary();
        PictelActive = PictelNoAck = true;
        // The reply 0x05 says that the terminal has picture A, and 0x06 that it wants B. Both
        // still appear on the local screen.
        caller.Type("\x05\x06");
        ShowPicture("A");
        const std::string offer = caller.TakeOutput();
        EXPECT_EQ(offer.size(), 49u);
        EXPECT_EQ(offer.substr(0, 8),
                  "\x01\x07\0\x2B"s.append(BytesOf(Word(PictureNumber("A")))) + '\1' + 'A');
        ShowPicture("B");
        EXPECT_EQ(caller.Output().substr(49), "<B>");
        EXPECT_EQ(Local().Grid().RowText(1), "<A><B>");
    });
}

using Pictel = DoorTest;

TEST_F(Pictel, APacketIsSentAgainUntilAcceptedAndNoKeyIsLost) {
    Visit([](FakeLine& caller) {
        PictelActive = true;
        caller.TypeAhead("a");
        caller.Type(
            "b\x15"
            "c\x06"
            "d\r");
        EXPECT_EQ(SendPictelPacket(PictelPacket::Mod, "\1\2\3\4"), PictelReply::Accepted);
        // Four bytes of header, the data and a sum, high byte first, over all but the leading
        // 0x01: 0x0B + 4 + 1 + 2 + 3 + 4 = 0x19.
        const std::string packet = "\x01\x0B\0\x04\1\2\3\4\0\x19"s;
        EXPECT_EQ(caller.TakeOutput(), packet + packet);
        // Keys typed between the replies are kept in order behind the one typed ahead.
        EXPECT_EQ(ReadLine80(), "abcd");

        caller.TakeOutput();
        PictelNoAck = true;
        SendPictelPacket(PictelPacket::Full, Repeat('x', 100));
        // A run is packed into two bytes: 0xE4 is 0x80 + 100, followed by the x.
        EXPECT_EQ(caller.Output(), "\x01\x81\0\x02\xE4x\x01\xDF"s);
    });
}

TEST_F(Pictel, AWaitForTheTerminalsReplyIsAWaitForTheCaller) {
    Visit([](FakeLine& caller) {
        PictelActive = true;
        int begun = 0, ended = 0;
        KeyWaitCheck = [&] { ++begun; };
        KeyWaitOver = [&] { ++ended; };
        caller.Type("\x06");
        EXPECT_EQ(SendPictelPacket(PictelPacket::Mod, "x"), PictelReply::Accepted);
        // The hooks refer to local variables, so they are removed before those go out of scope.
        KeyWaitCheck = KeyWaitOver = {};
        EXPECT_EQ(begun, 1);
        EXPECT_EQ(ended, 1);
    });
}

TEST_F(Pictel, ThreeFailedTriesEndTheMode) {
    Visit([](FakeLine& caller) {
        PictelActive = true;
        // A refusal, an unfitting reply and a silence use up the three tries, and the 0x06 comes
        // too late. Each packet has 4 + 1 + 2 = 7 bytes; the call after the mode has ended adds
        // none.
        caller.Type("\x15\x05").Hesitate(6000).Type("\x06");
        EXPECT_EQ(SendPictelPacket(PictelPacket::Mod, "x"), PictelReply::None);
        EXPECT_FALSE(PictelActive);
        SendPictelPacket(PictelPacket::Mod, "x");
        EXPECT_EQ(caller.Output().size(), 3 * 7u);
    });
}
