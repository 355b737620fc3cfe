/*
 * Runs TUNER on a small GAME.DEF and compares the whole file afterwards, byte by byte, so that a
 * change outside the edited field is noticed. The file has to be written before the editor starts,
 * since TUNER reads its directory and setup block then and writes only on leaving.
 */
#include "tests/editors/editor_session.h"
#include "tests/editors/small_data_set.h"

using namespace keys;

using Tuner = ScratchTest;

TEST_F(Tuner, APriceChangesOnlyItsOwnBytesAndNothingUnderARunningNode) {
    PutSmallGameDef();
    // Opened before TUNER saves, as by a node in play; it must go on reading the old price
    // afterwards.
    const GameDefFile heldByNode;
    std::string expected = os::ReadFile("GAME.DEF");
    expected.replace(SmallSetupOffset + offsetof(TMiscSetup, StunnerMult), 2, BytesOf(Word{777}));

    Editor tuner("TUNER");
    tuner.Send(Alt('a') + "pm" + Tab + "777" + Enter);
    tuner.Quit();
    EXPECT_TRUE(os::ReadFile("GAME.DEF") == expected);
    EXPECT_EQ(heldByNode.ReadSetup().StunnerMult, TMiscSetup{}.StunnerMult);
}

TEST_F(Tuner, FieldsBeyondAShortBlockAreZeroAndNotWritten) {
    constexpr int Short = 500;
    PutSmallGameDef(Short);
    const std::string shortByItsDirectory = os::ReadFile("GAME.DEF");
    PutSmallGameDef();
    const std::string cutOff = os::ReadFile("GAME.DEF").substr(0, SmallSetupOffset + Short);

    // The block ends after 500 bytes in two ways: the directory says so, or the file stops there
    // although the directory promises more.
    for (std::string file : {shortByItsDirectory, cutOff}) {
        PutFile("GAME.DEF", file);
        Editor tuner("TUNER");
        tuner.Type(Alt('s') + "t", "Tax level 1            0 ");
        // The tax level lies beyond the 500 bytes, so its 9 is dropped, while the starting
        // strength lies within them and is stored. The file must not grow.
        tuner.Send("9" + Enter + Alt('s') + "n" + "77" + Enter);
        tuner.Quit();
        file.replace(SmallSetupOffset + offsetof(TMiscSetup, StartStrength), 2, BytesOf(Word{77}));
        EXPECT_TRUE(os::ReadFile("GAME.DEF") == file);
    }
}

TEST_F(Tuner, WritesNothingIntoAGameDefThatChangedMeanwhile) {
    PutSmallGameDef();
    Editor tuner("TUNER");
    tuner.Send(Alt('a') + "pm" + Tab + "777" + Enter);
    std::string compiled = os::ReadFile("GAME.DEF");
    // The changed byte is not the one edited in TUNER: a difference elsewhere in the file is
    // enough to stop the save.
    compiled.replace(SmallSetupOffset + offsetof(TMiscSetup, TaxLevel1), 1, BytesOf(Byte{7}));
    PutFile("GAME.DEF", compiled);

    tuner.Send(Alt('x'));
    EXPECT_EQ(tuner.Finish(), 1);
    EXPECT_TRUE(tuner.TerminalIsSane());
    EXPECT_THAT(tuner.Received(), testing::HasSubstr("GAME.DEF has changed since TUNER read it."));
    EXPECT_TRUE(os::ReadFile("GAME.DEF") == compiled);

    // A sysop who only looked has nothing to lose, and hears nothing of it.
    Editor looker("TUNER");
    // This puts back the default tax level, so the file differs from the one the second editor has
    // read.
    PutSmallGameDef();
    const std::string recompiled = os::ReadFile("GAME.DEF");
    looker.Quit();
    EXPECT_THAT(looker.Received(), testing::Not(testing::HasSubstr("has changed")));
    EXPECT_TRUE(os::ReadFile("GAME.DEF") == recompiled);
}

TEST_F(Tuner, RefusesAMalformedDirectory) {
    // The block's offset, its size, and a field that TUNER has no use for.
    for (const auto& [position, field] :
         {std::pair{29, "00x2855"}, {29, "0000010"}, {29, "9999999"}, {36, "-001144"}, {1, "garbage"}}) {
        // Starts from a good file each time, so only one field is wrong. The replacements have 7
        // characters like the fields, which keeps everything behind them in place.
        PutSmallGameDef();
        const std::string damaged = os::ReadFile("GAME.DEF").replace(position, 7, field);
        PutFile("GAME.DEF", damaged);
        Session tuner = Session::InTerminal("TUNER");
        tuner.Expect("directory of GAME.DEF is malformed");
        EXPECT_EQ(tuner.Finish(), 1);
        EXPECT_TRUE(os::ReadFile("GAME.DEF") == damaged);
    }
}
