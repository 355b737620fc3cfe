/*
 * Fixes the behaviour of the common helpers by worked examples, from text and number conversion to
 * run-length packing, the checksum and the exit handlers. The tests share no data. The round trip
 * works on random bytes, and the exit test runs in a child process, because Halt would otherwise
 * end the test program itself.
 */
#include <gtest/gtest.h>

#include "common/checksums.h"
#include "common/exit_chain.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/real48.h"
#include "common/run_length.h"
#include "common/strings.h"
#include "platform/os/process.h"
#include "tests/support/child.h"

// The width is a minimum: 12 puts three spaces before the nine characters of 1,234,567, while 2 is
// too small for -123,456 and is passed over.
TEST(Strings, ThousandsAreGroupedAndNeverCut) {
    EXPECT_EQ(FormatThousands(1234567, 12), "   1,234,567");
    EXPECT_EQ(FormatThousands(999), "999");
    EXPECT_EQ(FormatThousands(-123456, 2), "-123,456");
}

// A hyphen starts a new word and an apostrophe does not. Three characters are enough for capitals,
// but the two of "AB" only become small.
TEST(Strings, ProperCaseCapitalisesWordsOfLongerTexts) {
    EXPECT_EQ(ProperCase("jOHN o'neil-smith."), "John O'neil-Smith.");
    EXPECT_EQ(ProperCase("x y"), "X Y");
    EXPECT_EQ(ProperCase("AB"), "ab");
}

// Leading spaces are accepted and a trailing one is not. 2147483648 is one more than 32 bits can
// hold and gives 0 here, not the nearest number.
TEST(Strings, WhatIsNoNumberReadsAsZero) {
    EXPECT_EQ(StrToLong("  -42"), -42);
    EXPECT_EQ(StrToLong("+7"), 7);
    for (const char* text : {"", "12x", "1 ", "+-1", "2147483648"}) EXPECT_EQ(StrToLong(text), 0) << text;
}

// Here spaces may stand on both sides, and too large a number stops at the limit. The last case
// shows that a stray character still gives 0, even after digits that are already beyond the range.
TEST(Strings, ANumberBeyondThirtyTwoBitsCanReadAsTheNearestThatFits) {
    const std::pair<const char*, std::int32_t> cases[] = {{" 2147483648 ", INT32_MAX},
                                                          {"-2147483649", INT32_MIN},
                                                          {"+99999999999999999999999", INT32_MAX},
                                                          {"-99999999999999999999999", INT32_MIN},
                                                          {"65535", 65535},
                                                          {"", 0},
                                                          {"12x", 0},
                                                          {"+-1", 0},
                                                          {"99999999999999999999x", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(BoundedNumberIn(text), number) << text;
}

// 4.5 and 7.5 both go to the even neighbour, 4 and 8. The sum that still fits must come out exact
// and not be clamped.
TEST(Numbers, HalvesRoundToEvenAndNothingWraps) {
    EXPECT_EQ(Round(4.5), 4);
    EXPECT_EQ(Round(7.5), 8);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(ClampedProduct(INT64_MAX, -3), INT64_MIN);
    EXPECT_EQ(ClampedSum(INT64_MAX - 2, 1), INT64_MAX - 1);
    EXPECT_EQ(CompToLong(-(1LL << 40)), -2147483647);
}

TEST(Numbers, SixByteRealsKeepSignAndExponent) {
    // The first byte is the exponent, where 0x81 stands for a factor of 1, and the last holds the
    // sign in its top bit. In 0xC0 the sign is set and the next bit adds a half, so 0x82 gives
    // -(1.5 * 2) = -3. An exponent of 0 means zero, whatever the other bytes hold.
    EXPECT_EQ((Real48{{0x81}}.get()), 1.0);
    EXPECT_EQ((Real48{{0x82, 0, 0, 0, 0, 0xC0}}.get()), -3.0);
    EXPECT_EQ((Real48{{0, 1, 2, 3, 4, 5}}.get()), 0.0);
    EXPECT_EQ(Real48::From(-1234.5).get(), -1234.5);
    // The number needs more bits than the six bytes have, so rounding carries it up to 2.
    EXPECT_EQ(Real48::From(2 - 1e-14).get(), 2.0);
}

TEST(RunLength, EncodesTheGroupsThatPeersExpect) {
    // A count with the top bit set repeats the next byte: octal 204 is 128 + 4. A plain count
    // announces that many bytes as they are. In the second case the pair of A does not break up
    // the plain group.
    EXPECT_EQ(RleEncode("AAAAB"), "\204A\001B");
    EXPECT_EQ(RleEncode("xAAB"), "\004xAAB");
    EXPECT_EQ(RleEncode("AAB"), "\202A\001B");
    // A run holds at most 127, so 300 becomes 127 + 127 + 46, and octal 256 is 128 + 46.
    EXPECT_EQ(RleEncode(std::string(300, 'x')), "\377x\377x\256x");
}

TEST(RunLength, RoundTripsAndRefusesDamage) {
    // Mixes runs with single letters from a small alphabet that changes with the size. The last
    // run may go beyond size, so the limit given to RleDecode is the real length.
    for (int size = 1; size < 600; ++size) {
        std::string bytes;
        while (std::ssize(bytes) < size)
            bytes.append(Chance(2) ? Random(200) : 1, 'a' + Random(size % 9 + 1));
        ASSERT_EQ(RleDecode(RleEncode(bytes), bytes.size()), bytes);
    }
    // The three cases are a plain group with two of its three bytes, a run without its byte, and a
    // run of 127 where only 126 are allowed.
    EXPECT_FALSE(RleDecode("\003ab", 10));
    EXPECT_FALSE(RleDecode("\204", 10));
    EXPECT_FALSE(RleDecode("\377x", 126));
}

// The usual check value for these digits is 0xCBF43926, and this is the same with all bits
// inverted.
TEST(Checksums, CrcIsTheStandardOneWithoutInversion) { EXPECT_EQ(Crc32("123456789"), 0x340BC6D9u); }

TEST(ExitChain, RunsInReverseAndSurvivesAHaltingHandler) {
    // The handler registered last runs first. The middle one halts with 28, yet the remaining one
    // still runs, and 28 becomes the exit code.
    const Outcome outcome = RunInChild([] {
        AtExit([] { os::Say("first"); });
        AtExit([] { Halt(28); });
        AtExit([] { os::Say("last"); });
    });
    EXPECT_EQ(outcome.Output, "last\nfirst\n");
    EXPECT_EQ(outcome.ExitCode, 28);
}
