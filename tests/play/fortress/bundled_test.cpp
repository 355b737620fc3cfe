// The fortress menus, devices and texts of the bundled world.
#include "play/fortress/building.h"
#include "play/menu/menu.h"
#include "script/hooks.h"
#include "tests/play/fortress/fortress_test.h"

namespace {

// GateMenu and GoodsYardMenu go to RunMenu, while HolostoreAction goes straight to
// HookMenuCallback. The same action is also the last one that the gate menu test allows.
constexpr int GateMenu = 17, GoodsYardMenu = 65, HolostoreAction = 2064;

struct BundledFortressTest : PlayTest {
    BundledFortressTest() : PlayTest(World::Bundled) { visitor.LogOnKeys = "Ada\rW"; }
};

// Tries the squares of level 1 row by row until one may be built on. Cell 0 repeats the starting
// square, and cell MaxMapSize + 2 gives {1, 3, 2}. The tests then address the result as fortress
// 1, so the fortress table must be empty before the call.
void BuildSomewhere() {
    Place site{1, 1, 1};
    for (int cell = 0; !CanBuildFortress(site) && cell < MaxMapSize * MaxMapSize; ++cell) {
        site = {1, 1 + cell % MaxMapSize, 1 + cell / MaxMapSize};
    }
    MoveTo(CurrentUser, site);
    // The building takes BaseCost, so 500 is left in his pocket for the sums that the tests check.
    CurrentUser.Money = SetupRecord.BaseCost + 500;
    BuildFortress();
    CurrentFortress = 1;
}

TEST_F(BundledFortressTest, TheGateOffersNoneOfTheOwnersActions) {
    Visit([] {
        for (const TMenuKey& key : GameDef().ReadMenu(WorldData, GateMenu).Keys) {
            // A new action on the gate menu fails here until its number is added to the list.
            EXPECT_THAT(
                key.Action.get(),
                testing::AnyOf(0, 1, testing::AllOf(testing::Ge(183), testing::Le(189)), 2062, 2063, 2064));
        }
    });
}

TEST_F(BundledFortressTest, ANewFortressIsSuppliedAndItsOwnerCanRunIt) {
    const std::string keys = std::string("Ysalt keep\rYword\rY") + "EV " +  // build, enter, see the status
                             "MD100\rCQ" + "PE50\r4\rUYHYF9\rAQ" +          // money and prices
                             "SS1\rLP?\r1\r60\rWQ" + "DE1\rNq\rQ" + "W1?\rq\rS?\r1\rNq\rQ" +
                             "LY";  // storeroom, depot, workshop
    // One string answers all the prompts in turn, so a question added to or dropped from one of
    // these menus shifts the remaining keys onto the wrong prompts.
    const std::string seen = Visit(keys, [] {
        BuildSomewhere();
        EXPECT_TRUE(HasFortressSupply(1, false));
        CurrentUser.ExpertMode = true;
        RunMenu(GateMenu);
        const TFortressRecord& keep = FortressTable[1];
        EXPECT_EQ(keep.Treasury, 100);
        EXPECT_EQ(keep.EnergyForSale, 50);
        EXPECT_EQ(keep.ShopPrices[1], 60);

        HookMenuCallback(HolostoreAction);
        // The listing depends on the device: without a Relay Pad in the storage the keep is
        // absent, and with one in slot 4 it appears at the price of 60 typed in the shop.
        EXPECT_THAT(Seen(), Not(HasSubstr("Salt Keep at")));
        FortressTable[1].Storage[4] = NewItem(FindObjectByName("Relay Pad"));
        HookMenuCallback(HolostoreAction);
        EXPECT_THAT(Seen(), testing::ContainsRegex("60 +Salt Keep at 1,"));
    });
    EXPECT_THAT(seen, Not(HasSubstr("<unworded")));
}

TEST_F(BundledFortressTest, AnOwnerInsideAKeepThatWasTakenMeanwhileTakesNothingFromItAndIsPutOut) {
    // Taken before his next order, or while he says how much he withdraws.
    for (const auto& [before, after] : {std::pair{"M", "W"}, {"MW", "50\r"}}) {
        SCOPED_TRACE(after);
        for (const char* file : {"USERS.DAT", "BASES.DAT"}) os::EraseFile(file);  // a new game for each
        Visit("Ysalt keep\rYword\rYE", [&] {
            BuildSomewhere();
            CurrentUser.ExpertMode = true;
            const Place square = PlaceOf(FortressTable[1]);
            // The other node starts from the stored world, so the new fortress must be on the disk
            // before the script changes its owner.
            LiveWorld.SaveAll();
            Line().Type(before);
            Line()
                .Then([] {
                    WorldImages otherNode = StoredWorld();
                    otherNode.Fortresses[1].Owner = 2;
                    otherNode.Fortresses[1].Treasury = 100;
                    otherNode.Save({Image::Fortresses});
                })
                .Type(after);
            RunMenu(GateMenu);
            EXPECT_THAT(Seen(), HasSubstr("The gate stays shut."));
            EXPECT_EQ(PlaceOf(CurrentUser), square);
            EXPECT_EQ(CurrentFortress, FortressGone);
            // A withdrawal of 50 from the new owner's treasury would show as 50 here.
            EXPECT_EQ(StoredWorld().Fortresses[1].Treasury, 100);
        });
    }
}

TEST_F(BundledFortressTest, GoodsChangeHandsAtTheOwnersPrices) {
    const std::string keys = std::string("Ysalt keep\rYword\rY") + "EMD100\rQ" +  // build, fund
                             "GU8\r" + "16\r20\r" + "45\r12\r" +
                             "QLY" +                   // unload, offer six at 20, bid 5 with 12
                             "G99\r" + "S99\r" + "Q";  // at the gate
    Visit(keys, [] {
        BuildSomewhere();
        CurrentUser.ExpertMode = true;
        CurrentUser.ProfileFigures[1] = 10;
        RunMenu(GateMenu);
        RunMenu(GateMenu);
        const TFortressRecord& keep = FortressTable[1];
        // He unloads 8 of his 10 and buys the six on offer, as 99 is cut to what is there. The bid
        // of 12 at 5 each pays for 12 / 5 = 2, so he sells two and 2 stays in the bid.
        EXPECT_EQ(CurrentUser.ProfileFigures[1], 10 - 8 + 6 - 2);
        EXPECT_EQ(CurrentUser.Money, 400 - 120 + 10);
        EXPECT_EQ(keep.LinePool[1], 8 - 6 + 2);
        EXPECT_EQ(keep.LineBudget[1], 0);
        EXPECT_EQ(keep.LineTreasuryBudget[1], 2);
        // The 12 for the bid leaves the treasury when the bid is made, and the six sold at 20
        // bring in 120.
        EXPECT_EQ(keep.Treasury, 100 - 12 + 120);
    });
}

TEST_F(BundledFortressTest, GoodsThatAnotherTookWhileTheOwnerAnsweredAreNotHisToo) {
    Visit("Ysalt keep\rYword\rY", [] {
        BuildSomewhere();
        CurrentUser.ExpertMode = true;
        FortressTable[1].LinePool[1] = 8;
        LiveWorld.SaveAll();
        Line().Type("T").Then([] {
            WorldImages otherNode = StoredWorld();
            otherNode.Fortresses[1].LinePool[1] = 2;
            otherNode.Save({Image::Fortresses});
        });
        Line().Type("8\rQ");
        RunMenu(GoodsYardMenu);
        // He answers 8 to a prompt that opened on a pool of 8, but the disk holds 2 by then. The
        // amount is therefore measured against the stored pool after the answer, and not against
        // the one he was shown.
        EXPECT_EQ(CurrentUser.ProfileFigures[1], 2);
        EXPECT_EQ(StoredWorld().Fortresses[1].LinePool[1], 0);
        EXPECT_EQ(StoredUser().ProfileFigures[1], 2) << "on the disk as the script ends";
    });
}

}  // namespace
