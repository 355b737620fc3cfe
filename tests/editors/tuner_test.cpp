#include "tests/editors/editor_session.h"
#include "tests/editors/small_data_set.h"

using namespace keys;

using Tuner = ScratchTest;

TEST_F(Tuner, APriceChangesOnlyItsOwnBytes) {
    PutSmallGameDef();
    std::string expected = os::ReadFile("GAME.DEF");
    expected.replace(SmallSetupOffset + offsetof(TMiscSetup, StunnerMult), 2, BytesOf(Word{777}));

    Editor tuner("TUNER");
    tuner.Send(Alt('a') + "pm" + Tab + "777" + Enter);
    tuner.Quit();
    EXPECT_TRUE(os::ReadFile("GAME.DEF") == expected);
}

TEST_F(Tuner, FieldsBeyondAShortBlockAreZeroAndNotWritten) {
    PutSmallGameDef(500);
    const std::string before = os::ReadFile("GAME.DEF");
    Editor tuner("TUNER");
    tuner.Type(Alt('s') + "t", "Tax level 1            0 ");
    tuner.Send("9" + Enter);
    tuner.Quit();
    EXPECT_TRUE(os::ReadFile("GAME.DEF") == before);
}

TEST_F(Tuner, RefusesAMalformedDirectory) {
    // The block's offset, its size, and a field that TUNER has no use for.
    for (const auto& [position, field] :
         {std::pair{29, "00x2855"}, {29, "0000010"}, {29, "9999999"}, {36, "-001144"}, {1, "garbage"}}) {
        PutSmallGameDef();
        const std::string damaged = os::ReadFile("GAME.DEF").replace(position, 7, field);
        PutFile("GAME.DEF", damaged);
        Session tuner = Session::InTerminal("TUNER");
        tuner.Expect("directory of GAME.DEF is malformed");
        EXPECT_EQ(tuner.Finish(), 1);
        EXPECT_TRUE(os::ReadFile("GAME.DEF") == damaged);
    }
}
