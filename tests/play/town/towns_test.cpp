/*
 * Walks through the town menus on the bundled world data instead of the numbered test texts, and
 * checks that purchases, stock and screen layout work together there.
 */
#include "gamedata/items.h"
#include "play/menu/menu.h"
#include "tests/play_support/play_test.h"

namespace {

class TownsTest : public PlayTest {
protected:
    // The log-on keys answer the questions that a new character is asked.
    TownsTest() : PlayTest(World::Bundled) { visitor.LogOnKeys = "Ada\rW"; }

    static void ExpectReadable(std::string_view screen) {
        for (const std::string_view line : Split(screen, '\n')) {
            EXPECT_LE(line.size(), 80u) << line;  // with its carriage return
            EXPECT_FALSE(Contains(line, "<unworded") || Contains(line, "\x1B")) << line;
        }
    }
};

TEST_F(TownsTest, ANewcomerBuysEquipsHealsAndLeaves) {
    Visit("AB1\rY\r\rQE31\rQHYQ", [] {
        CurrentUser.Inventory = {};
        CurrentUser.Money = 1000;
        CurrentUser.HitPoints -= 10;
        RunMenu(30);
        ExpectReadable(Seen());
        const TItem& armour = CurrentUser.Equipment[equipment::Armour];
        EXPECT_TRUE(armour.Is(application::Armour));
        // Besides the armour he pays 20 for the 10 hit points restored.
        EXPECT_EQ(CurrentUser.Money, 1000 - Definition(armour).Cost - 20);
        EXPECT_EQ(CurrentUser.HitPoints, CurrentUser.MaxHitPoints);
    });
}

TEST_F(TownsTest, EveryStoreHasStockAndItsScreensFit) {
    for (const int town : {30, 40, 50}) {
        Visit("WLQALQSLQGLQTQMQFQQ", [&] {
            RunMenu(town);
            const std::string screen = Seen();
            ExpectReadable(screen);
            int lists = 0;
            // Counts the lines that begin with item 2, so a store is counted only if it lists at
            // least two goods.
            for (const std::string_view line : Split(screen, '\n')) lists += line.starts_with(" 2 ");
            EXPECT_EQ(lists, 4);
        });
        // The character exists after the first town; with the keys left in place, the later visits
        // would feed them to the menus.
        visitor.LogOnKeys = "";
    }
}

}  // namespace
