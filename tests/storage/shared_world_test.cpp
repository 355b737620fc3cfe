// Two nodes that load the same world, change it and save it one after the other.
#include "common/invariant.h"
#include "common/records/place.h"
#include "storage/live_files.h"
#include "storage/reset_list.h"
#include "tests/support/scratch.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

constexpr Image Images[] = {Image::Positions, Image::Objects, Image::Fortresses, Image::GameRecord,
                            Image::Teams};

WorldImages Loaded() {
    WorldImages world;
    // The results of Load are not looked at, because the fixture calls this before most of the
    // files exist.
    for (const Image image : Images) world.Load(image);
    return world;
}

TFortressRecord Fortress(const char* name, int x) {
    return {.X = x, .Y = 1, .MapLevel = 1, .Name = name, .Active = true};
}

// Gives the device numbers in slot order and passes over empty slots. It serves the world's
// objects as well as a fortress's shop.
std::vector<int> DevicesIn(const auto& items) {
    std::vector<int> devices;
    for (const TItem& item : items) {
        if (!item.empty()) devices.push_back(item.Device);
    }
    return devices;
}

// Two nodes played within one process. Both load the same saved start, and each then holds its own
// copy in memory, so what one changes is unknown to the other until it is saved.
class SharedWorld : public ScratchTest {
protected:
    SharedWorld() {
        UserFile::CreateIfMissing();
        WorldImages start = Loaded();
        // These land in slots 1 to 4. The tests remove by slot, so slots 2 and 3 stand for two
        // different objects of device 2.
        for (const int device : {1, 2, 2, 3}) start.Objects.Create({.Device = device});
        start.Fortresses[1] = Fortress("OLD", 9);
        start.Fortresses[1].Treasury = 100;
        start.Fortresses[1].EnergyStock = 10;
        start.Teams[1] = {.Members = {{1, 2, 3}}, .MemberCount = 3, .Name = "CREW"};
        start.GameRecord.TaxCollected = 50;
        start.SaveAll();
        // Both must load after the start is saved and before either changes anything, since a save
        // stores what has changed since the load.
        first = Loaded();
        second = Loaded();
    }

    WorldImages SaveBoth() {
        // The order matters: where both changed the same thing, the first is already on disk when
        // the second is merged into it.
        first.SaveAll();
        second.SaveAll();
        second.SaveAll();  // a second save must add nothing again
        return Loaded();
    }

    WorldImages first, second;
};

}  // namespace

TEST_F(SharedWorld, WhatEitherDroppedIsThereAndWhatEitherTookIsGone) {
    first.Objects.Remove(2);
    first.Objects.Create({.Device = 7});
    second.Objects.Remove(3);
    second.Objects.Remove(1);
    second.Objects.Create({.Device = 7});
    first.Positions[1] = {4, 5, 1, true};
    second.Positions[2] = {6, 7, 1, true};
    const WorldImages world = SaveBoth();
    // Of 1, 2, 2 and 3 the first node took one 2 and the second took the other 2 and the 1. The 3
    // stays, and two equal objects dropped by different nodes count as two.
    EXPECT_THAT(DevicesIn(world.Objects.Table), UnorderedElementsAre(3, 7, 7));
    EXPECT_EQ(PlaceOf(world.Positions[1]), (Place{1, 4, 5}));
    EXPECT_EQ(PlaceOf(world.Positions[2]), (Place{1, 6, 7}));
}

TEST_F(SharedWorld, ChangesToOneFortressAllSurviveAndPaymentsAddUp) {
    TFortressRecord &a = first.Fortresses[1], &b = second.Fortresses[1];
    a.Treasury += 30;
    b.Treasury += 5;
    a.EnergyStock = 2;
    b.EnergyStock = 12;
    a.Toll = 12;
    b.Password = "NEW";
    a.ShopItems[1].Device = 4;
    a.ShopPrices[1] = 40;
    b.ShopItems[1].Device = 5;
    b.ShopPrices[1] = 50;
    const TFortressRecord merged = SaveBoth().Fortresses[1];
    // Amounts are merged as differences: 100 + 30 + 5 is 135, and for the energy 10 - 8 + 2 is 4.
    // Taking the second node's values whole would give 105 and 12.
    EXPECT_EQ(merged.Treasury, 135);
    EXPECT_EQ(merged.EnergyStock, 4);
    EXPECT_EQ(merged.Toll, 12);
    EXPECT_EQ(merged.Password, "NEW");
    // Both nodes filled shop slot 1. The later item moves to slot 2 and takes its price of 50
    // along.
    EXPECT_THAT(DevicesIn(merged.ShopItems), ElementsAre(4, 5));
    EXPECT_THAT(merged.ShopPrices.Elements, ElementsAre(40, 50, 0, 0, 0, 0, 0, 0));
}

TEST_F(SharedWorld, ATakeThatComesTooLateIsRefusedNotMadeFromNothing) {
    // Each node takes 8 of the 10 units. After the first save 2 are left, too few for the second.
    first.Fortresses[1].EnergyStock = 2;
    second.Fortresses[1].EnergyStock = 2;
    // With invariants checked the second save ends the process, which EXPECT_DEATH lets happen in
    // a child. Without them the 2 units that are left stay as they are.
    if (InvariantsChecked) {
        first.SaveAll();
        EXPECT_DEATH(second.SaveAll(), "a merge would take more than there is");
    } else {
        EXPECT_EQ(SaveBoth().Fortresses[1].EnergyStock, 2);
    }
}

TEST_F(SharedWorld, WhatIsTakenInMemoryAloneIsNamedAndWhatIsAddedMayWait) {
    first.Objects.Create({.Device = 7});
    // A new object that is not stored yet is no take, so nothing is named.
    EXPECT_EQ(first.UnstoredTakes(), "");
    first.Objects.Remove(1);
    EXPECT_EQ(first.UnstoredTakes(), "an object");
    first.SaveAll();
    EXPECT_EQ(first.UnstoredTakes(), "");
    first.Fortresses[1].Toll = 3;
    // A changed toll is reported too, under the number of its fortress.
    EXPECT_EQ(first.UnstoredTakes(), "fortress 1");
}

TEST_F(SharedWorld, ATollDoesNotReachTheNextFortressOfASlotAndNewOnesBothStand) {
    // The 5 that the second node adds are meant for OLD. By the time they are saved the slot
    // belongs to REBUILT, whose treasury must stay at 0.
    first.Fortresses[1] = Fortress("REBUILT", 20);
    second.Fortresses[1].Treasury += 5;
    first.Fortresses[2] = Fortress("FIRST", 30);
    second.Fortresses[2] = Fortress("SECOND", 40);
    const WorldImages world = SaveBoth();
    EXPECT_EQ(world.Fortresses[1].Name, "REBUILT");
    EXPECT_EQ(world.Fortresses[1].Treasury, 0);
    EXPECT_EQ(world.Fortresses[2].Name, "FIRST");
    // Both nodes built in slot 2, so the one saved later moves on to slot 3.
    EXPECT_EQ(world.Fortresses[3].Name, "SECOND");
}

TEST_F(SharedWorld, AClaimIsSeenAtOnceAndStoresNothingElse) {
    first.Fortresses[1].Treasury += 30;
    first.Claim(Image::Fortresses, [&] { first.Fortresses[2] = Fortress("FIRST", 30); });
    // The second node sees FIRST without a load of its own, so a claim brings in what is on disk
    // before it runs the function.
    second.Claim(Image::Fortresses, [&] { EXPECT_EQ(second.Fortresses[2].Name, "FIRST"); });
    // Still 100: the claim stored the new fortress but not the 30 that the first node had added
    // before it.
    EXPECT_EQ(second.Fortresses[1].Treasury, 100);
    const WorldImages world = SaveBoth();
    EXPECT_EQ(world.Fortresses[1].Treasury, 130);
    // The later full saves must not store the claimed fortress a second time in the next slot.
    EXPECT_FALSE(world.Fortresses[3].Active);
}

TEST_F(SharedWorld, TeamsKeepBothComingsAndGoings) {
    first.Teams[1] = {.Members = {{1, 3, 8}}, .MemberCount = 3, .Name = "CREW"};
    second.Teams[1] = {.Members = {{1, 2, 3, 9}}, .MemberCount = 4, .Name = "CREW"};
    const TTeamRecord team = SaveBoth().Teams[1];
    // From 1, 2, 3 the first node drops 2 and adds 8, and the second adds 9. The second's list
    // still has the 2, but that is no change of its own and does not bring it back.
    EXPECT_THAT(team.Members.Elements, ElementsAre(1, 3, 8, 9, 0));
    EXPECT_EQ(team.MemberCount, 4);
}

TEST_F(SharedWorld, TaxAddsUpAcrossAMaintenanceAndTheFirstWinnerKeepsHisPart) {
    // The tax falls from 50 to 0 while the second node adds 8 to the 50 it knows. Merged as a
    // difference that makes 8, not 58.
    first.GameRecord.TaxCollected = 0;
    first.GameRecord.MaintenanceStamp = 77;
    second.GameRecord.TaxCollected += 8;
    ++first.GameRecord.Statistics[12].CountA;
    ++second.GameRecord.Statistics[12].CountA;
    first.GameRecord.PuritronSlots[3] = {true, "FIRST", false, 1};
    second.GameRecord.PuritronSlots[3] = {true, "SECOND", true, 2};
    second.GameRecord.PuritronSlots[4] = {true, "SECOND", true, 2};
    const TMDataRecord game = SaveBoth().GameRecord;
    EXPECT_EQ(game.TaxCollected, 8);
    EXPECT_EQ(game.MaintenanceStamp, 77u);
    EXPECT_EQ(game.Statistics[12].CountA, 2);
    EXPECT_EQ(game.PuritronSlots[3].Provider, "FIRST");
    // The slot is taken over as a whole: the second winner's Reroll and number must not be mixed
    // into the first one's.
    EXPECT_FALSE(game.PuritronSlots[3].Reroll);
    EXPECT_EQ(game.PuritronSlots[3].ProviderNumber, 1);
    // The part that only the second won is his whole, his record number too.
    EXPECT_EQ(game.PuritronSlots[4].Provider, "SECOND");
    EXPECT_TRUE(game.PuritronSlots[4].Reroll);
    EXPECT_EQ(game.PuritronSlots[4].ProviderNumber, 2);
}

TEST_F(SharedWorld, ANodeOfAnEndedGameWritesNothingIntoTheNextOne) {
    // The old game ends and a new one begins while the first node still holds the old images in
    // memory.
    DeleteGameFiles();
    UserFile::CreateIfMissing();
    first.Claim(Image::Teams, [&] { first.Teams[2].MemberCount = 1; });
    first.SaveAll();
    // Neither the claim nor the save may bring a file of the old game back, so the new register
    // stays alone.
    EXPECT_THAT(os::FindFiles(""), ElementsAre("USERS.DAT"));
}
