/*
 * Pins named fields of the records to fixed byte offsets at compile time, then checks at run time
 * how the field types store their bytes, wrap, clamp, cut strings and refuse a bad index.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "common/records/fortress.h"
#include "common/records/monster.h"
#include "common/records/setup.h"
#include "common/records/world.h"

// Sizes are asserted beside the records; these catch two fields that changed places.
static_assert(offsetof(TUserRecord, Strength) == 646 && offsetof(TUserRecord, Alive) == 678);
static_assert(offsetof(TUserRecord, UserNumber) == 714 && offsetof(TUserRecord, OptionFlags) == 754);
static_assert(offsetof(TUserRecord, Loan) == 770 && offsetof(TUserRecord, KilledByMonster) == 787);
static_assert(offsetof(TFortressRecord, EnergyStock) == 99 && offsetof(TFortressRecord, Toll) == 584);
static_assert(offsetof(TMDataRecord, MaintenanceStamp) == 1004);
static_assert(offsetof(TWorldRecord, TalkEntryOffset) == 4659 && offsetof(TDeviceDef, Cost) == 51);
static_assert(offsetof(TMiscSetup, CombatOptionPos) == 347 && offsetof(TMiscSetup, LootValueFactor) == 476);
static_assert(offsetof(TMiscSetup, MaxBet) == 959 && offsetof(TMiscSetup, CombatChance) == 1049);
static_assert(offsetof(TMiscSetup, ScanDecloakMult) == 1103 && offsetof(TMiscSetup, QuestCount) == 1132);

TEST(Fields, AreLittleEndianAndClampOnlyWhenAsked) {
    Word word = 0xFFFE;
    EXPECT_EQ(BytesOf(word), "\xFE\xFF");
    // Plain addition wraps at 16 bits: 0xFFFE + 3 is 0x10001, which leaves 1. AddClamped stops at
    // the end of the range instead, so 1 - 5 gives 0.
    word += 3;
    EXPECT_EQ(word, 1);
    word.AddClamped(-5);
    EXPECT_EQ(word, 0);
    Comp money = INT64_MAX - 1;
    money.AddClamped(9);
    EXPECT_EQ(money, INT64_MAX);
}

TEST(Fields, AStringNeverReachesBeyondItsField) {
    EXPECT_EQ(ShortString<3>("abcdef").view(), "abc");
    // The first byte is the length. 0xFF claims 255 characters, and the view must still end after
    // the three that the field holds.
    EXPECT_EQ(RecordFrom<ShortString<3>>("\xFFxyz").view(), "xyz");
}

TEST(Fields, AnIndexOutsideItsSlotsStopsTheProgram) {
    TUserRecord user;
    EXPECT_DEATH(user.Inventory[0].Device = 1, "index 0 is outside 1..18");
}
