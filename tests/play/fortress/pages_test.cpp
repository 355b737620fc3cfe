// The status page, the device page, the overview and the directory.
#include "door/output.h"
#include "gamedata/monsters.h"
#include "play/fortress/device_page.h"
#include "play/fortress/directory.h"
#include "play/fortress/status.h"
#include "tests/play/fortress/fortress_test.h"

using PagesTest = PlayTest;

TEST_F(PagesTest, InAFightTheStatusShowsTheLiveShieldsAndLeavesTheOpponentAlone) {
    Visit(" ", [] {
        TFortressRecord& keep = AddKeep(Stranger);
        keep.FortressFlags = fortress_flag::HolostoreListing;
        keep.Storage[1] = NewItem(application::FortressShield);
        keep.Storage[2] = Special({special_group::RobotGuard.First});
        // The status page is drawn in the middle of a fight, so it must read the shields' state
        // from OpponentFighter without loading anyone into it. The 7 set below is the figure
        // expected on the page, and the Crab must still be there afterwards.
        LoadFighters(AttackerTemplate, FirstDrawnMonster);
        OpponentFighter.User.HitPoints = 7;
        ShowFortressStatus(Keep, true);
        const std::string page = Seen();
        for (const char* part : {" Fortress Status: Old Keep ", "[645]Bram ", "[654][413]",
                                 "[2796]7[2797]10[2798]", "[2784]Watchdog", "\n 3[662]\r"}) {
            EXPECT_THAT(page, HasSubstr(part));
        }
        EXPECT_EQ(OpponentFighter.User.Alias.str(), "Crab");
    });
}

TEST_F(PagesTest, AListOfFeaturesWrapsUnderItsStart) {
    Visit([] {
        AddKeep(1).Storage[1] = Special({0, 2, 10, 17, 25, 32, 34, 42, 45}, 9);
        NewLine();
        // Drops the output so far, because StartsWith below has to see the device line first.
        Seen();
        ShowFortressDevices(Keep, false);
        // The indent is the width of everything before the first feature: 2 for the number, 5 for
        // [663], 19 for the dotted name, a space and 5 for [664] make 32. Real words in place of
        // the text numbers would change it.
        const std::string indent = "\r\n" + std::string(32, ' ');
        EXPECT_THAT(Seen(),
                    testing::StartsWith(
                        " 1[663]SPECIAL............ [664][2770]9 per day, [2773], [2777]3, [2764]9," +
                        indent + "[2784]unknown-robo, [2786]20, [2767]300%," + indent + "[2602]\r\n"));
    });
}

TEST_F(PagesTest, OnlyAlliesShowTheirStocks) {
    Visit("l\r2\r1\rq\r", [] {
        TFortressRecord& listed = AddKeep(Stranger);
        listed.UnionListing = true;
        // Goods 1 get a budget but no rate, so the overview leaves them out and names 2, E and 3.
        listed.LineBudget[1] = listed.LineBudget[2] = listed.LineRate[2] = 5;
        listed.EnergyForSale = listed.EnergyUnitPrice = listed.LineTreasuryBudget[3] =
            listed.LineTreasuryRate[3] = 5;
        AddFortress(4, Stranger, {1, 14, 14});
        TFortressRecord& ownerless = AddFortress(5, 0, {2, 3, 4});
        ownerless.Name = "RUIN";
        ownerless.EnergyStock = 77;
        CreateObjectAt(NewItem(application::Key), InsideFortress(5));

        const std::string ruin = " 2   3   4  Ruin                Unknown     ",
                          stock = "   1      77     0\r\n";
        ShowFortressOverview();
        // Fortress 4 is missing because it is a stranger's and not listed. The listed keep gets
        // n/a for its stocks, while the ownerless ruin shows one stored object and 77 energy.
        EXPECT_EQ(Seen(),
                  "[1276][1277] 1  10  10  Old Keep            Bram           2  E       3   n/a     n/a   "
                  "n/a\r\n" +
                      ruin + std::string(17, ' ') + stock);
        ShowFortressDirectory();
        // The directory numbers its own lines, so fortress 5 is picked as 1. The answer 2 is past
        // the end and only brings the prompt back.
        EXPECT_EQ(Seen(), "[2436]l\r\n[2433][2434] 1 " + ruin + stock +
                              "[2436]2\r\n[2436]1\r\n>KEY               \r\n[2436]q\r\n");
    });
}
