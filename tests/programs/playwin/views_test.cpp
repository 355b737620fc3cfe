/*
 * Tests how the window program turns the records it receives into pictures, text pages and gauges,
 * along with the bitmap cache and the thread that redraws. The view tests share a DisplayState:
 * they change its records, update a view and read single pixels. Pictures are of one colour each,
 * so a pixel's colour tells which picture was drawn there. Gauges and text pages are compared as
 * values, with no drawing needed. The thread test steps through its passes with semaphores.
 */
#include <gmock/gmock.h>

#include <map>
#include <semaphore>

#include "common/colors.h"
#include "programs/playwin/gauges.h"
#include "programs/playwin/update_thread.h"
#include "programs/playwin/views/text_pages.h"
#include "resources/zarpm/resource_ids.h"

namespace {

using windows::Rect;

// The default size is that of a map tile, 51 by 31.
struct Plain {
    std::string Name;
    char Color;
    int Width = 51, Height = 31;
};

BitmapLibrary LibraryOf(const std::vector<Plain>& pictures) {
    BitmapLibrary library;
    for (const Plain& plain : pictures) {
        Bitmap bitmap{plain.Width, plain.Height};
        bitmap.Pixels.assign(bitmap.PixelSize(), plain.Color);
        library.Add(plain.Name, bitmap);
    }
    // Building the library again from its bytes sends the test pictures through the same reading
    // that damaged content gets below.
    return BitmapLibrary(library.Bytes());
}

/// Every character is a block of four by ten pixels.
windows::Font BlockFont() {
    windows::Font font;
    font.Glyphs.fill(windows::Surface(4, 10, 1));
    return font;
}

TEST(BitmapCache, LaterLibrariesHideEarlierOnesAndTilesHaveAStandIn) {
    // The last library wins, so RAT is 3 and not 1, and the empty one between does no harm. A
    // missing tile such as T7 gets MAPUNK; another missing name gets an empty picture.
    TBitmapCache cache({LibraryOf({{"RAT", 1}, {"MAPUNK", 2}}), LibraryOf({}), LibraryOf({{"RAT", 3}})});
    EXPECT_EQ(cache.GetCachedBitmap("rat").At(0, 0), 3);
    EXPECT_EQ(cache.GetCachedBitmap("T7").At(0, 0), 2);
    EXPECT_EQ(cache.GetCachedBitmap("X7").Width(), 0);
}

TEST(BitmapCache, DropsTheLeastRecentlyUsed) {
    TBitmapCache cache({LibraryOf({{"MAPUNK", 2}})});
    for (int number = 1; number <= 96; ++number) cache.GetCachedBitmap("T" + std::to_string(number));
    cache.GetCachedBitmap("T1");
    cache.GetCachedBitmap("T97");
    EXPECT_EQ(cache.CachedNames().size(), 96u);
    EXPECT_EQ(cache.CachedNames().back(), "T3");
    EXPECT_EQ(std::pair(cache.Hits, cache.Misses), std::pair(1u, 97u));
}

TEST(BitmapCache, ADamagedLibraryGivesAWholePictureOrNone) {
    // Two copies are cut short, and the others have one byte changed near the start, within the
    // length of two entries. The picture must then come out 51 wide or not at all, never with some
    // other width.
    const std::string sound = LibraryOf({{"RAT", 1}}).Bytes();
    std::vector<std::string> damaged{sound.substr(0, 30), sound.substr(0, sound.size() - 1)};
    for (std::size_t offset = 0; offset < 2 * sizeof(TBitmapLibraryEntry); ++offset) {
        for (const char byte : {'\0', '\x7F', '\xFF'}) damaged.emplace_back(sound)[offset] = byte;
    }
    for (const std::string& content : damaged) {
        TBitmapCache cache({BitmapLibrary(content)});
        EXPECT_THAT(cache.GetCachedBitmap("RAT").Width(), testing::AnyOf(0, 51));
    }
}

// Open sizes a view before its first update. ColorAt updates again before it reads, so a test can
// change the state and look at once.
class Views : public testing::Test {
protected:
    std::unique_ptr<TPanelView> Open(ViewKind kind, int width = 301, int height = 201) {
        auto view = NewView(state, kind);
        view->Resize(width, height);
        view->Update();
        return view;
    }

    static int ColorAt(TPanelView& view, int x, int y) {
        view.Update();
        return view.Picture().At(x, y);
    }

    // Colours count up from 20, one for each picture. T2, INV5 and BANK differ in size from a tile
    // on purpose, to show clipping, centring and stretching.
    DisplayState state{TBitmapCache({LibraryOf({{"TERBORDE", 20, 60, 40},
                                                {"T1", 21},
                                                {"T1_2", 22},
                                                {"TERFORT", 23},
                                                {"BASICON", 24, 16, 16},
                                                {"CMPICON", 25, 16, 16},
                                                {"OBJICON", 26, 16, 16},
                                                {"T2", 27, 300, 200},
                                                {"INV5", 28, 200, 200},
                                                {"INVBLANK", 29},
                                                {"BANK", 30, 101, 101}})}),
                       BlockFont()};
    TScanRecord scan;
};

TEST_F(Views, TheMapShowsTilesVariantsFortressesAndIcons) {
    const auto map = Open(ViewKind::Map);
    EXPECT_EQ(ColorAt(*map, 123, 83), color::Yellow);
    const struct {
        int Picture, CellFlags, ScanFlags;
        // The probes are the tile's top left corner, then the left, middle and right icons along
        // its bottom edge. Where no icon is due, the tile's own colour must show.
        std::array<int, 4> Colors;  // of the tile's corner and of the three icons' places
    } cases[]{
        {1, 0, 0, {21, 21, 21, 21}},
        {1, 2 << cell_flag::VariantShift | cell_flag::Player | cell_flag::Objects, 0, {22, 25, 22, 26}},
        {1, cell_flag::Fortress, 0, {23, 23, 23, 23}},
        {1, cell_flag::Fortress, scan_flag::SmallFortress, {21, 21, 24, 21}},
        {2, 0, 0, {27, 27, 27, 27}},  // far too large
        {0, 0, 0, {0, 0, 0, 0}},
    };
    // One view serves all the cases, so anything left over from the case before would show up.
    for (const auto& test : cases) {
        state.ScanCopy.Pictures[4][3] = test.Picture;
        state.ScanCopy.CellFlags[4][3] = test.CellFlags;
        state.ScanCopy.Flags = test.ScanFlags;
        EXPECT_THAT(test.Colors, testing::ElementsAre(ColorAt(*map, 65, 5), ColorAt(*map, 65, 35),
                                                      ColorAt(*map, 82, 35), ColorAt(*map, 99, 20)));
        // The tile covers 65, 5 to 115, 35. This pixel lies just past its corner and must keep the
        // border's colour even under T2, which is 300 by 200.
        EXPECT_EQ(ColorAt(*map, 116, 36), 20);
    }
}

TEST_F(Views, ABigPictureCoversTheMapForAWhile) {
    const auto map = Open(ViewKind::Map);
    const windows::Surface before = map->Picture();
    // A location without a picture leaves the map as it was.
    state.ScanCopy.LocationName = "NOWHERE";
    map->Update();
    EXPECT_EQ(map->Picture(), before);
    state.ScanCopy.LocationName = "BANK";
    // Centred, the 101 by 101 picture starts at (301 - 101) / 2 = 100 and (201 - 101) / 2 = 50;
    // the column before it is background. Resized, it reaches the last pixel of the view.
    EXPECT_EQ(ColorAt(*map, 100, 50), 30);
    EXPECT_EQ(ColorAt(*map, 99, 50), color::LightGray);
    state.ResizeBigPictures = true;
    EXPECT_EQ(ColorAt(*map, 300, 200), 30);
    state.ScanCopy.LocationName = "";
    map->Update();
    EXPECT_EQ(map->Picture(), before);
}

TEST_F(Views, AnItemListScrollsOnlyWhenItMust) {
    // A picture number of 0xFFFF marks an empty slot, which is drawn as INVBLANK. Slot 20 alone
    // gets picture 5, its high and low bytes being stored apart.
    std::ranges::fill(state.ScanCopy.Items.PictureHigh, 0xFF);
    std::ranges::fill(state.ScanCopy.Items.PictureLow, 0xFF);
    state.ScanCopy.Flags = scan_flag::Built;
    state.ScanCopy.Items.PictureHigh[20] = 0;
    state.ScanCopy.Items.PictureLow[20] = 5;
    const auto list = Open(ViewKind::Equipment);
    EXPECT_TRUE(list->Vertical.Place.IsEmpty());
    // Rows are 34 pixels apart and a tile is 31 high, so INV5 is cut off after pixel 64 and the
    // gap follows at 65.
    EXPECT_EQ(ColorAt(*list, 0, 34), 28);
    EXPECT_EQ(ColorAt(*list, 0, 65), color::LightGray);

    // Six rows need 5 * 34 + 31 = 201 pixels. With one pixel less a scroll bar appears, and the
    // probes move right by 15 to clear it.
    list->Resize(301, 200);
    EXPECT_EQ(list->Vertical.Max, 1);
    EXPECT_EQ(ColorAt(*list, 15, 0), 29);
    list->Vertical.Position = 1;
    EXPECT_EQ(ColorAt(*list, 15, 0), 28);
}

TEST_F(Views, EveryViewBearsAnySizeAndAnyRecord) {
    for (int fill = 0; fill < 256; fill += 5) {
        // Each byte of the record gets the same value, so numbers, flags and lengths all take on
        // extreme values. The host record is read from the same bytes.
        std::ranges::fill(WritableBytesOf(scan), fill);
        state.Take(scan, RecordFrom<THostInfoRecord>(BytesOf(scan)));
        // The loop relies on Automap being the last kind; one added after it would go untested.
        for (int kind = 0; kind <= static_cast<int>(ViewKind::Automap); ++kind) {
            // The first two fills ask for heights of -6 and -1, which must give an empty picture.
            const auto view = Open(static_cast<ViewKind>(kind), 2 * fill - 6, fill - 6);
            EXPECT_EQ(view->Picture().Height(), std::max(fill - 6, 0));
        }
    }
}

TEST_F(Views, TheAutomapGathersLevelOneAndKeepsThePlayerInSight) {
    for (auto& column : scan.Pictures) std::ranges::fill(column, 1);
    const auto visit = [&](int level, int x, int y, int flags) {
        std::tie(scan.MapLevel, scan.X, scan.Y, scan.Flags) = std::tuple(level, x, y, flags);
        state.Take(scan, {});
    };
    // A scan of level 2 reaches LastScan but leaves the automap alone.
    visit(2, 60, 60, scan_flag::FullScan);
    EXPECT_EQ(state.LastScan.At(9, 9).Picture, 1);
    EXPECT_EQ(state.Automap.At(60, 60).Picture, 0);
    // A full scan reaches four cells each way, so 120, 6 is its corner. What lies beyond the map's
    // edge must not wrap round to column 1.
    visit(1, 124, 2, scan_flag::FullScan);
    EXPECT_EQ(state.Automap.At(120, 6).Picture, 1);
    EXPECT_EQ(state.Automap.At(1, 3).Picture, 0);
    // Without FullScan the neighbouring cell stays blank, though the player's own is gathered, as
    // the pixel test below shows.
    visit(1, 60, 70, 0);
    EXPECT_EQ(state.Automap.At(61, 70).Picture, 0);

    const auto automap = Open(ViewKind::Automap);
    EXPECT_EQ(std::pair(automap->Horizontal.Max, automap->Vertical.Max), std::pair(117, 117));
    // Cells here are 35 by 22 pixels, after 15 for the scroll bar. The view opens with the player
    // four cells in from the left and the top; scrolled to the top, the same pixel shows a cell
    // not yet seen.
    EXPECT_EQ(ColorAt(*automap, 15 + 4 * 35, 4 * 22), 21);
    automap->Vertical.Position = 0;
    EXPECT_EQ(ColorAt(*automap, 15 + 4 * 35, 4 * 22), 0);
}

TEST_F(Views, TheStatusPageWordsAndColoursItsFigures) {
    state.ScanCopy.Distance = 61;
    state.ScanCopy.HitPoints = 33;
    state.HostCopy.MaxHitPoints = 100;
    state.ScanCopy.HungerLevel = 3;
    state.ScanCopy.DangerModifierState = 7;
    const auto page = TextPage(state, ViewKind::Status);
    EXPECT_EQ(page[2].Value, "61/3");
    EXPECT_EQ(page[5], (PageLine{"Health: ", "33/100", color::Yellow}));
    EXPECT_EQ(page[9], (PageLine{"Hunger: ", "Extreme", color::LightRed}));
    // A state of 7 has no wording, so the line has no value at all.
    EXPECT_EQ(page[11].Value, std::nullopt);

    // The widest label has 13 characters of 4 pixels; Health is the sixth line of 10 pixels.
    const auto view = Open(ViewKind::Status);
    std::map<int, int> colors;
    for (int x = 13 * 4; x < 301; ++x) {
        for (int y = 50; y < 60; ++y) ++colors[view->Picture().At(x, y)];
    }
    // The keys are the colours found, so a third colour anywhere in the value's area fails the
    // test.
    EXPECT_THAT(colors, testing::ElementsAre(testing::Key(color::LightGray), testing::Key(color::Yellow)));
}

TEST_F(Views, TheHostPageNamesTheCharacterInProperCaseOnceItIsFilled) {
    state.HostCopy.RealName = "ADA LOVELACE";
    state.HostCopy.Alias = "SIXER";
    // While Format is zero the host record counts as not yet filled, and the alias stays hidden
    // although it is set.
    EXPECT_EQ(TextPage(state, ViewKind::HostInfo)[7].Value, "");
    state.HostCopy.Format = 1;
    const auto page = TextPage(state, ViewKind::HostInfo);
    EXPECT_EQ(page[6].Value, "Ada Lovelace");
    EXPECT_EQ(page[7].Value, "Sixer");
}

TEST(Gauges, ReadTheRecords) {
    using namespace windows::dialog_color;
    TScanRecord scan;
    THostInfoRecord host{.MaxHitPoints = 100,
                         .Level = 2,
                         .Level2Experience = 1000,
                         .ExperienceMult = 200,
                         .ExperLevelRepeat = 20};
    for (const auto& [points, color] : {std::pair{20, Red}, {50, Yellow}, {70, DarkGreen}}) {
        scan.HitPoints = points;
        EXPECT_EQ(ReadGauge(resource::HitPointsDialog, scan, host), (GaugeReading{points, 100, color}));
    }
    scan.HungerLevel = 4;
    // The gauge runs down as hunger grows: level 4 leaves 0 of 4.
    EXPECT_EQ(ReadGauge(resource::HungerDialog, scan, host), (GaugeReading{0, 4, Red}));
    // A count of 0xFFFF means an empty slot and must read as 0, not 65535.
    scan.Items.CountHigh[21] = scan.Items.CountLow[21] = 0xFF;
    EXPECT_EQ(ReadGauge(resource::ArmorDialog, scan, host), (GaugeReading{0, 0, DarkGreen}));
    scan.Experience = 1250;
    // Level 2 begins at 1000 and level 3 at 200 percent of that, 2000, so 1250 is 250 of 1000. Far
    // more experience stops at the full 1000.
    EXPECT_EQ(ReadGauge(resource::ExperienceDialog, scan, host), (GaugeReading{250, 1000, Blue}));
    scan.Experience = 999999;
    EXPECT_EQ(ReadGauge(resource::ExperienceDialog, scan, host).Value, 1000);

    // Beyond the repeat level each level adds 1501.5, and the gauge rounds only the sums: 3003 and 4504.
    host.Level = 4;
    host.Level2Experience = 1001;
    host.ExperienceMult = 150;
    host.ExperLevelRepeat = 3;
    scan.Experience = 3500;
    // 3500 - 3003 = 497 and 4504 - 3003 = 1501. Cutting each step to 1501 first would put level 4
    // at 3002 and give 498.
    EXPECT_EQ(ReadGauge(resource::ExperienceDialog, scan, host), (GaugeReading{497, 1501, Blue}));
}

TEST(DisplayThread, WakeUpsDuringAPassMakeOneMore) {
    // Declared before the thread, so that they outlive it: the passes use them until it stops.
    std::counting_semaphore<> began(0), mayEnd(0);
    int passes = 0;
    UpdateThread thread;
    thread.Start([&] {
        ++passes;
        began.release();
        mayEnd.acquire();
    });
    thread.Wake();
    // Waits until the first pass is under way, so that the three wake-ups surely fall within it.
    began.acquire();
    for (int i = 0; i < 3; ++i) thread.Wake();
    // More permits than needed, so that a surplus pass would run and be noticed, not hang.
    mayEnd.release(9);
    began.acquire();
    EXPECT_FALSE(began.try_acquire_for(std::chrono::milliseconds(50)));
    // The thread must have stopped before passes is read, as nothing else guards it.
    thread.Stop();
    EXPECT_EQ(passes, 2);
}

}  // namespace
