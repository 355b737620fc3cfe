// The map views, the map displays, the scanner and the direction device.
#include "door/output.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/items.h"
#include "gamedata/laptop.h"
#include "gamedata/level_maps.h"
#include "gamedata/objects.h"
#include "play/walk/map_displays.h"
#include "play/walk/map_view.h"
#include "play/walk/map_walk.h"
#include "play/walk/path_finder.h"
#include "play/walk/scanner.h"
#include "tests/play_support/play_test.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

// Gives the view tests a shared scene around the start square and a way to read single screen
// lines. Populate must run within a visit, since it fills the live tables.
struct ViewTest : PlayTest {
    // Counts screen lines from 1, as the terminal does, and returns a copy that outlives the split
    // text. A number past the last line throws instead of yielding an empty row.
    static std::string Row(int number) { return std::string(Split(ScreenText(), '\n').at(number - 1)); }

    // Player 2 stands on the square of fortress 1, diagonally north-east of the start, and the
    // weapon lies just east of it. One square thus has two occupants, which shows how each view
    // marks them.
    static void Populate() {
        AddFortress(1, 2, {1, 6, 4});
        AddPlayer(2, "BOB", {1, 6, 4});
        CreateObjectAt(NewItem(application::CloseWeapon), {1, 6, 5});
    }

    // Overwrites storage slot 1 with a special item that carries the Hidden bit, so a gun kept
    // there would be lost.
    static void Hide(TFortressRecord& fortress) {
        fortress.Storage[1] = NewItem(application::FortressSpecial);
        fortress.Storage[1].Var3.Set(special_bit::Hidden);
    }
};

TEST_F(ViewTest, TheTextViewShowsNeighboursAndFigures) {
    Visit([] {
        Populate();
        CurrentUser.Hunger = 90;
        ClearScreen();
        // Discards what clearing the screen sent, so that the comparison starts with the view
        // itself.
        Seen();
        DrawMapView(PlayerPlace());
        EXPECT_THAT(
            Split(Seen(), '\n'),
            testing::ElementsAre(
                "[218]               [118]\xC9" + Repeat('\xCD', 13) + "\xBB  [119]1,5,5        [124]50/50\r",
                "\xBA nn  ..  <>^ \xBA  [120]Start" + Repeat(' ', 33) + "[125]20/20/20\r",
                "\xBA ..  St  ..+ \xBA  [121]0/1\r", HasSubstr("[122]0% "),
                AllOf(HasSubstr("\xBC  [123]60 "), EndsWith("[128]1\r")), "\r", ""));
    });
}

TEST_F(ViewTest, TheFramedViewRedrawsOnlyChangesAndKeepsMessagesForOneTurn) {
    visitor.Ansi = true;
    Visit([] {
        Populate();
        CurrentUser.MapView = map_view::FiveByFive;
        // Each queued step runs when the walk next waits for input and so sees the screen the
        // player sees. The whole queue must be set up before WalkWorldMap is called at the end.
        Line().Then([] {
            EXPECT_THAT(Row(5), testing::StartsWith("   ..   nn   ..   <>^  ..   "));
            EXPECT_THAT(Row(7), testing::StartsWith("   ..   ..   St   ..+  []   "));
            EXPECT_EQ(Row(3).substr(32), "Start" + Repeat('\xFA', 11) + Repeat(' ', 19) + "50/50");
            EXPECT_EQ(Row(12), Repeat(' ', 35) + "{map}</>");
            Seen();
        });
        Line().Type("E").Then([] {
            // The screen is still complete, but what was sent for this step holds neither the
            // picture nor the unchanged hit points, just the parts that differ.
            EXPECT_THAT(Seen(), AllOf(Not(HasSubstr("{5x5}")), Not(HasSubstr("50/50")), HasSubstr("6,5")));
            EXPECT_EQ(Row(14), "[581]   1>KNIFE");
        });
        // The first S succeeds and the later ones are barred, yet a single message stands on the
        // screen.
        Line().Type("WSSSS").Then([] { EXPECT_EQ(Row(14) + Row(15), "{blocked}"); });
        Line().Type("N").Then([] {
            EXPECT_EQ(Row(14), "");
            EXPECT_EQ(Row(12), Repeat(' ', 35) + "{map}</>");
            // Changing the size during the walk forces a full redraw at the next key, since
            // nothing of the old frame fits the new one.
            CurrentUser.MapView = map_view::ThreeByThree;
        });
        Line().Type("U").Then([] {
            EXPECT_EQ(Row(1), "{3x3}");
            EXPECT_THAT(Row(6), testing::StartsWith("    ..     St     ..+ "));
        });
        Line().Type("QY");
        WalkWorldMap();
    });
}

TEST_F(ViewTest, TheFrameWaitsBeforeItWipesUnreadText) {
    visitor.Ansi = true;
    Visit(" ", [] {
        CurrentUser.MapView = map_view::FiveByFive;
        DrawMapView(PlayerPlace());
        // These lines run over the frame, so the next view has to clear the screen. The pause [25]
        // must come before the form feed that wipes the text.
        for (int line = 0; line < 12; ++line) WriteLine("news");
        Seen();
        DrawMapView(PlayerPlace());
        EXPECT_THAT(Split(Seen(), '\f'), testing::ElementsAre(HasSubstr("[25]"), HasSubstr("{5x5}")));
    });
}

TEST_F(ViewTest, BoxMapsShowOccupantsButTheLocatorOnlyTerrain) {
    Visit([] {
        Populate();
        AddFortress(2, 2, {1, 4, 5});
        Hide(AddFortress(3, 2, {1, 3, 5}));
        // The box is 9 wide around X 3 and starts at -1, so the first two cells of a row are
        // blank. In the row of Y 5 the hidden fortress at X 3 looks like open ground, while the
        // one at X 4 shows.
        DrawMapBox({1, 3, 3}, 9);
        EXPECT_THAT(
            Seen(),
            HasSubstr("\xBA       .. .. .. nn .. ^^ .. \xBA\r\n\xBA       .. .. .. <> St ++ [] \xBA"));
        // Var1 packs the place as level times 1,000,000, plus X times 1,000, plus Y: 1,010,012 is
        // level 1, X 10, Y 12. In 1,000,012 X is 0, which is no square, so [2014] is the answer.
        ShowLocatorMap({.Var1 = 1'010'012});
        EXPECT_THAT(Seen(), AllOf(HasSubstr("\xBA .. .. .. .. St .. [] "),
                                  EndsWith("[2015]10[2016]12[2017]1[2018]")));
        ShowLocatorMap({.Var1 = 1'000'012});
        EXPECT_EQ(Seen(), "[2014]");
    });
}

TEST_F(ViewTest, TheOverviewEndsAtTheGridAndKeepsItsBackgroundAcrossColours) {
    visitor.Ansi = true;
    Visit([] {
        ClearScreen();
        DrawOverviewMap(70, 100, 0, 0);
        // Columns run from X 70, one character each, so 56 of them end at X 125.
        EXPECT_EQ(Row(6), " \xB4 " + Repeat('\xDF', 56) + " \xC3 109");
        EXPECT_THAT(Row(15), testing::StartsWith(" \xC0"));
        EXPECT_THAT(Row(16), testing::StartsWith(Repeat(' ', 12) + "79        89"));
        Seen();
        DrawOverviewMap(1, 4, 2, 5);
        // The 0 in each foreground sequence resets the background as well, so 44 has to be sent
        // again even where it has not changed.
        EXPECT_THAT(Seen(), HasSubstr("\x1B[0;34m\x1B[44m\xDF\x1B[0;31m\x1B[44m\xDF"));
        DrawOverviewMap(MaxLong, -MaxLong, 0, 0);
        DrawMapBox({1, MaxLong, -MaxLong}, 3);
    });
}

TEST_F(ViewTest, TheScannerReportsLandmarksAndOnlyADeepScanHiddenFortresses) {
    Visit([] {
        Populate();
        Hide(AddFortress(2, 2, {1, 5, 25}));
        // This fortress is about 20.02 squares away and appears in neither scan, while the hidden
        // one at exactly 20.0 is still within reach of the deep scan.
        AddFortress(3, 2, {1, 6, 25});
        PlayerPositionTable[1] = {};
        TItem scanner = NewItem(application::Scanner);
        RunTerrainScanner(scanner);
        EXPECT_THAT(Seen(), AllOf(HasSubstr("[422]Dunes         [423]1.4 [425]315.0[426]"),
                                  HasSubstr("[422]Town          [423]2.0 [425]90.0[426]"),
                                  Not(HasSubstr("[422]Water")),
                                  HasSubstr("[416]1.4 [425]45.0[426][424]1.4 [425]45.0[426][428]"),
                                  HasSubstr("Plain........: 97% "), Not(HasSubstr("Town..."))));
        scanner.Var1 = 1;
        RunTerrainScanner(scanner);
        EXPECT_THAT(Seen(), AllOf(HasSubstr("[1445]"), HasSubstr("[417]20.0[425]180.0[426][428]")));
    });
}

TEST(PathFinder, KeepsToItsWindowAndItsLength) {
    const auto open = [](Place) { return true; };
    // A path includes its starting square, so 50 steps give 51 squares. One column further lies
    // outside the window and is reported as OutOfRange.
    EXPECT_EQ(FindPathDistances({1, 10, 10}, {1, 60, 10}, open).Path.size(), 51u);
    EXPECT_TRUE(FindPathDistances({1, 10, 10}, {1, 61, 10}, open).OutOfRange);
    // Around the end of a wall: 50 down, 2 across, 50 up, and then along the top.
    const auto walled = [](Place square) { return square.X != 2 || square.Y > 50; };
    // The way takes 50 + 2 + 50 + 24 = 126 steps, or 127 squares. The target one column further
    // needs 127 steps: it lies inside the window but is too far to walk, so the path is empty
    // without OutOfRange.
    EXPECT_EQ(FindPathDistances({1, 1, 1}, {1, 27, 1}, walled).Path.size(), 127u);
    const PathSearch tooLong = FindPathDistances({1, 1, 1}, {1, 28, 1}, walled);
    EXPECT_TRUE(tooLong.Path.empty() && !tooLong.OutOfRange);
    EXPECT_THAT(
        FindPathDistances({1, 1, 1}, {1, 3, 1}, [](Place square) { return square.X != 2 || square.Y > 51; })
            .Path,
        testing::IsEmpty());
}

TEST_F(ViewTest, TheDirectionDeviceLeadsAroundObstaclesOrGivesUp) {
    Visit([] {
        NavigationTarget = {1, 5, 1};
        ShowDirectionDevice();
        EXPECT_EQ(Seen(), "No dev\r\n");
        CurrentUser.Equipment[equipment::Laptop] = NewItem(application::Laptop);
        CurrentUser.Equipment[equipment::Laptop].Var3.Set(laptop_feature::DirectionDevice);
        CurrentUser.Y = 6;
        // The player stands at 1,5,6, and the square south of him is barred, so targets to the
        // south are reached by first going aside. The target is kept while a way leads to it and
        // dropped on another level, on arrival, when no way is found, and at 51 columns, beyond
        // the path finder's window.
        const std::tuple<Place, std::string_view, bool> cases[] = {
            {{1, 5, 1}, "[1247]", true},  {{1, 6, 8}, "[1249]", true},  {{1, 4, 8}, "[1250]", true},
            {{2, 5, 1}, "[1246]", false}, {{1, 5, 6}, "[1258]", false}, {{1, 3, 12}, "[1251]", false},
            {{1, 56, 6}, "[1924]", false}};
        for (const auto& [target, reading, kept] : cases) {
            NavigationTarget = target;
            ShowDirectionDevice();
            EXPECT_EQ(Seen(), reading);
            EXPECT_EQ(NavigationTarget == target, kept);
        }
    });
}

}  // namespace
