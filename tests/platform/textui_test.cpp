/*
 * Drives widgets and windows by key and mouse events and checks their state or the cells they
 * paint, without a terminal. FirstRowOf and FaceOf paint into a screen as large as the widget and
 * read back its top row, and Drag plays a whole mouse gesture. DesktopTest opens text windows that
 * at first fill the area, so later coordinates follow from that start. The last cases test plain
 * text functions.
 */
#include <gmock/gmock.h>

#include "platform/textui/button.h"
#include "platform/textui/desktop.h"
#include "platform/textui/help.h"
#include "platform/textui/input_line.h"
#include "platform/textui/label.h"
#include "platform/textui/list_box.h"
#include "platform/textui/text_window.h"

using namespace ui;
using testing::ElementsAre;

namespace {

std::string FirstRowOf(const Widget& widget) {
    console::Screen screen(widget.Bounds.Width, widget.Bounds.Height);
    widget.Paint(Canvas(screen, Palette::Color));
    return screen.RowText(1);
}

// A click is the case where both points are equal.
void Drag(auto& target, Point from, Point to) {
    target.OnMouse({Mouse::Action::Press, from});
    target.OnMouse({Mouse::Action::Drag, to});
    target.OnMouse({Mouse::Action::Release, to});
}

class DesktopTest : public testing::Test {
protected:
    static constexpr Rect Area{0, 1, 80, 23};

    DesktopTest() { desktop.Fit(Area); }

    Window& Open() {
        desktop.Open(std::make_unique<TextWindow>("Text", std::vector<std::string>(100, "line"), 0));
        return *desktop.ActiveWindow();
    }

    Desktop desktop;
};

}  // namespace

TEST(InputLine, EditsScrollsAndKeepsToItsLength) {
    InputLine line({0, 0, 6, 1}, 10);
    line.Focused = true;
    line.SetText("old");
    // The first letter replaces the old text, and K and L exceed the length of 10. The cursor
    // behind j takes the sixth column, so the left arrow and four letters remain.
    for (const char typed : std::string_view("abcdefghijKL")) line.OnKey(typed);
    EXPECT_EQ(FirstRowOf(line), "\x11ghij");
    // From abcdefghij: Backspace drops j, Home and a Backspace there change nothing, Right and
    // Delete drop b, and after Insert the X overwrites c.
    for (const Key typed :
         {key::Backspace, key::Home, key::Backspace, key::Right, key::Delete, key::Insert, +'X'})
        line.OnKey(typed);
    EXPECT_EQ(line.Text(), "aXdefghi");
    EXPECT_EQ(FirstRowOf(line), "aXdef\x10");
}

/// The colours of the face's row, and its text, which shows the arrows of a focused button with room for
/// them.
std::string FaceOf(const Button& button, Palette palette) {
    console::Screen screen(button.Bounds.Width, button.Bounds.Height);
    button.Paint(Canvas(screen, palette));
    std::string face = screen.RowText(1) + '|';
    for (int x = 1; x <= button.Bounds.Width; ++x) face += static_cast<char>(screen.At(x, 1).Attribute);
    return face;
}

TEST(Button, ItsFocusShowsInEitherPaletteAlsoWithoutRoomForTheArrows) {
    for (const Palette palette : {Palette::Color, Palette::BlackAndWhite}) {
        for (const int width : {11, 15}) {
            Button button({0, 0, width, 2}, "P~e~rsonal", [] {});
            const std::string plain = FaceOf(button, palette);
            button.Focused = true;
            EXPECT_NE(FaceOf(button, palette), plain) << width;
        }
    }
}

TEST(ListBox, FollowsItsScrollBarUnlessTheMoveIsRefused) {
    ListBox list({0, 0, 10, 5}, 100, [](int item) { return std::to_string(item); });
    Drag(list, {9, 1}, {9, 20});
    EXPECT_EQ(list.Current(), 99);
    // Five rows show items 95 to 99 after the drag past the end, so a click on the top row picks
    // 95.
    Drag(list, {2, 0}, {2, 0});
    EXPECT_EQ(list.Current(), 95);

    list.MayMoveTo = [](int item) { return item != 0; };
    // Home asks for item 0 and is refused, so Up starts from 95.
    list.OnKey(key::Home);
    list.OnKey(key::Up);
    EXPECT_EQ(list.Current(), 94);
}

TEST_F(DesktopTest, TilesCoverEveryCellOnce) {
    std::vector<Window*> windows;
    while (windows.size() < 7) {
        windows.push_back(&Open());
        desktop.Tile();
        for (int cell = 0; cell < Area.Width * Area.Height; ++cell) {
            const Point point{cell % Area.Width, Area.Y + cell / Area.Width};
            ASSERT_EQ(std::ranges::count_if(windows, [&](Window* w) { return w->Bounds().Contains(point); }),
                      1);
        }
    }
}

TEST_F(DesktopTest, TheMouseResizesMovesZoomsRaisesAndCloses) {
    Window& lower = Open();
    Window& upper = Open();
    // The corner dragged from (79, 23) to (29, 10) leaves 30 columns and rows 1 to 10; the title
    // then moves by 5 and 3.
    Drag(desktop, {79, 23}, {29, 10});
    Drag(desktop, {10, 1}, {15, 4});
    const Rect placed{5, 4, 30, 10};
    EXPECT_EQ(upper.Bounds(), placed);

    desktop.OnMouse({Mouse::Action::Press, {15, 4}, true});
    EXPECT_EQ(upper.Bounds(), Area);
    upper.Zoom();
    EXPECT_EQ(upper.Bounds(), placed);

    // This cell is left of the upper window, so the click raises the lower one. The same click
    // closes it once it is active.
    Drag(desktop, {3, 1}, {3, 1});
    EXPECT_EQ(desktop.ActiveWindow(), &lower);
    Drag(desktop, {3, 1}, {3, 1});
    desktop.RemoveClosedWindows();
    EXPECT_EQ(desktop.ActiveWindow(), &upper);
}

TEST_F(DesktopTest, WindowsStayWithinReachWhenTheTerminalChanges) {
    Window& full = Open();
    Window& small = Open();
    small.SetBounds({60, 18, 20, 6});
    // The first area has a negative height, which must neither crash the painting nor spoil the
    // later fits.
    for (const Rect area : {Rect{0, 1, 1, -1}, {0, 1, 120, 48}, {0, 1, 40, 10}}) {
        desktop.Fit(area);
        console::Screen screen(area.Width, area.Height + 2);
        desktop.Paint(Canvas(screen, Palette::BlackAndWhite));
    }
    EXPECT_EQ(full.Bounds(), (Rect{0, 1, 40, 10}));
    EXPECT_TRUE(full.Bounds().Contains(small.Bounds().Corner()));
}

TEST(WrapText, BreaksAtBlanksLineFeedsAndWithinLongWords) {
    EXPECT_THAT(WrapText("ab cd ef\n\nabcdefg", 5), ElementsAre("ab cd", "ef", "", "abcde", "fg"));
}

TEST(HelpFile, ATopicServesEveryNumberThatItLists) {
    // Topic 10 loses its trailing blank line, and 2 must not match as the beginning of 20 or 200.
    const std::vector<std::string> file{"@", "@10 200 Two words", "text", "", "@20", "@30 Last", "more"};
    EXPECT_EQ(FindHelpTopic(file, 200)->Title, "Two words");
    EXPECT_THAT(FindHelpTopic(file, 10)->Lines, ElementsAre("text"));
    EXPECT_THAT(FindHelpTopic(file, 30)->Lines, ElementsAre("more"));
    EXPECT_FALSE(FindHelpTopic(file, 2));
}
