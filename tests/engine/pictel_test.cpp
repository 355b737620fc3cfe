// A PICTEL terminal at the other end of the line, and the records that it is sent.
#include <map>
#include <vector>

#include "common/checksums.h"
#include "common/random.h"
#include "common/run_length.h"
#include "door/pictel.h"
#include "gamedata/data_set.h"
#include "gamedata/item_lists.h"
#include "gamedata/items.h"
#include "gamedata/objects.h"
#include "gamedata/scene.h"
#include "gamedata/screen_state.h"
#include "gamedata/tile_transitions.h"
#include "play/walk/map_displays.h"
#include "play/walk/map_walk.h"
#include "tests/play_support/play_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Record types as they come in the low seven bits of a packet's first byte. The tests compare them
// in order of arrival.
constexpr int Full = 1, NoMap = 2, Misc = 4, Combat = 5, Mod = 11, RMap = 12;

/// Little-endian, by the offset alone: the terminal knows nothing of the game's types.
std::int64_t NumberAt(std::string_view record, int offset, int width = 1) {
    // Goes from the last byte down to the first, so the bytes 01 04 04 give 0x040401. The cast
    // keeps bytes from 0x80 up from turning negative, and at() throws when a record is too short.
    std::int64_t number = 0;
    while (width-- > 0) number = number << 8 | static_cast<unsigned char>(record.at(offset + width));
    return number;
}

// The byte at the offset holds the length and the text follows it. The result points into the
// record, which has to outlive it.
std::string_view TextAt(std::string_view record, int offset) {
    return record.substr(offset + 1, NumberAt(record, offset));
}

// Plays the far end of the line: it splits the output into packets and plain text, and can answer
// the packets as a real terminal would.
class Terminal {
public:
    explicit Terminal(FakeLine& line) : line_(line) {}

    /// Takes in what has arrived; true when it ends in a packet that waits for an answer.
    bool Read() {
        bool waits = false;
        const std::string bytes = line_.TakeOutput();
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            // Worked out anew for each item, so the last one decides: text behind a packet makes
            // it false again. A byte 1 opens a packet, and a clear top bit in the next byte asks
            // for an answer.
            waits = bytes[at] == 1 && NumberAt(bytes, at + 1) < 0x80;
            if (bytes[at] == 1) {
                // The length given back leaves out the opening byte, so this lands on the packet's
                // last byte and the loop steps past it.
                at += ReadPacket(std::string_view(bytes).substr(at + 1));
            } else {
                Text += bytes[at];
            }
        }
        return waits;
    }

    /// Answers every packet, and at each other wait takes the next step: keys to type, or a check.
    void Converse(std::deque<std::function<void()>> steps) {
        // Each call queues itself again with the steps that are left. The queue holds a pointer to
        // this terminal, which must therefore stay alive and in place until the conversation is
        // over.
        line_.Then([this, steps]() mutable {
            if (Read()) {
                // NAK or ACK. An answer uses up no step, so the lists in the tests need not count
                // the packets.
                line_.Type(Refuses ? "\x15" : "\x06");
            } else if (steps.empty()) {
                // Nothing is queued again here, which ends the conversation.
                return;
            } else {
                steps.front()();
                steps.pop_front();
            }
            Converse(steps);
        });
    }

    bool Refuses = false;
    std::vector<int> Types;
    // The last record of each type, already unpacked; an earlier one of the same type is
    // overwritten.
    std::map<int, std::string> Latest;
    std::string Text;

private:
    std::size_t ReadPacket(std::string_view bytes) {
        // The frame has its high byte first, unlike the numbers inside the records: 01 2C means
        // 300.
        const auto wordAt = [&](int at) { return NumberAt(bytes, at) << 8 | NumberAt(bytes, at + 1); };
        const int type = bytes[0] & 0x7F, length = wordAt(1);
        // The sum covers the type, the two length bytes and the data, and stands right behind
        // them.
        EXPECT_EQ(wordAt(3 + length), ByteSum(bytes.substr(0, 3 + length)));
        const std::string_view data = bytes.substr(3, length);
        // Mod records travel unpacked. Data that cannot be decoded is kept as an empty string, on
        // which NumberAt then throws.
        Latest[type] = type == Mod ? std::string(data) : RleDecode(data, 5000).value_or("");
        Types.push_back(type);
        // One byte of type, two of length and two of checksum around the data.
        return 5 + length;
    }

    FakeLine& line_;
};

struct PictelTest : PlayTest {
    /// Runs the body for a terminal that acknowledges nothing, and gives what that received.
    static Terminal Receive(const Body& body) {
        // Without acknowledgements the body runs through without a terminal to answer it, so a
        // single Read afterwards gets everything. Both flags stay set for what follows in the same
        // visit.
        PictelActive = PictelNoAck = true;
        body();
        Terminal terminal(Line());
        terminal.Read();
        return terminal;
    }
};

TEST_F(PictelTest, ATerminalActivatesIsServedAndLosesTheModeByRefusing) {
    Visit([] {
        Terminal terminal(Line());
        // Makes a step that first compares the records received since the last comparison, then
        // types. The expected list thus belongs to the keys of the step before: Misc and NoMap are
        // the reply to \xAF, not to the space.
        const auto then = [&](std::vector<int> expected, std::string keys) {
            return [&, expected, keys] {
                EXPECT_EQ(std::exchange(terminal.Types, {}), expected) << "before " << keys;
                Line().Type(keys);
            };
        };
        // Only queues the steps; they run when the walk below asks for input.
        terminal.Converse(
            {then({}, "\xB0"), then({}, "\xAF"), then({Misc, NoMap}, " "), then({Full, Mod, NoMap}, "\xB0"),
             then({RMap}, "\xB1"), then({Misc}, "E"),
             [&] {
                 EXPECT_EQ(NumberAt(terminal.Latest[Full], 82), 6);
                 EXPECT_EQ(TextAt(terminal.Latest[Mod], 0), "HOME");
                 EXPECT_THAT(terminal.Text, AllOf(HasSubstr("interface activated"), HasSubstr("\\HE")));
                 // Leaves just the output after this point for the checks at the end.
                 terminal.Text.clear();
                 // From here each packet is refused. The next W brings the full record three
                 // times, and the W after that brings none, because the mode has been given up.
                 terminal.Refuses = true;
             },
             then({Full, NoMap}, "W"), then({Full, Full, Full}, "W"), then({}, "Q"), then({}, "Y")});
        WalkWorldMap();
        EXPECT_FALSE(PictelActive);
        EXPECT_THAT(terminal.Text, AllOf(HasSubstr("\\GE"), HasSubstr("[119]1,4,5")));
    });
}

TEST_F(PictelTest, TheFullRecordHasEachFactAtItsOffset) {
    Visit([] {
        MoveTo(CurrentUser, {1, 4, 4});
        // More than four bytes can hold, so the record must show MaxLong at offset 92.
        CurrentUser.Money = std::int64_t{1} << 40;
        CurrentUser.Experience = 1234;
        CurrentUser.Hunger = 225;
        CurrentUser.QuestFlags = 5;
        CurrentUser.Loan = 77;
        DefinitionTable[application::Laptop].Name = "Laptop";
        // The same item in places 1 and 3, to see how a repeated name is stored.
        CurrentUser.Inventory[1] = CurrentUser.Inventory[3] = NewItem(application::Ammunition);
        CurrentUser.Inventory[4] = NewItem(application::DangerModifier);
        CurrentUser.Equipment[equipment::Armour] = NewItem(application::Armour);
        CurrentUser.Equipment[equipment::Laptop] = NewItem(application::Laptop);
        CreateObjectAt(NewItem(1), {1, 5, 4});
        AddFortress(1, 2, {1, 5, 4});
        AddPlayer(2, "BOB", {1, 4, 3});
        const ScopedLocation town("town");

        // The second call changes nothing and must send nothing: one host record and one full
        // record arrive in all.
        Terminal terminal = Receive([] {
            UpdateFullScreen(PlayerPlace(), false, true);
            UpdateFullScreen(PlayerPlace(), false, true);
        });
        EXPECT_THAT(terminal.Types, ElementsAre(Misc, Full));
        EXPECT_EQ(BytesOf(ScanRecord), terminal.Latest[Full]);
        const std::string full = terminal.Latest[Full];
        // Ends the test if the size is wrong, since the offsets below would mean nothing then.
        ASSERT_EQ(full.size(), 815u);
        // Offset, width and value. The map at 652 has nine cells to a column and the player at
        // cell 40: one step east adds 9, so the fortress at 5,4 is cell 49, and one step north
        // takes 1 away, so Bob at 4,3 is cell 39.
        const std::int64_t facts[][3] = {{40, 1, 12},
                                         {50, 1, 15},
                                         {67, 1, 0},
                                         {81, 3, 0x040401},
                                         {84, 1, 1},
                                         {85, 1, 8},
                                         {86, 2, 50},
                                         {88, 4, 1234},
                                         {92, 4, MaxLong},
                                         {96, 1, 4},
                                         {97, 2, 0xFF00},
                                         {121, 2, 0xFF08},
                                         {169, 2, 0xFF19},
                                         {169 + 20, 2, 0xFF28},
                                         {193 + 19, 1, 0},
                                         {193 + 2 * 19, 2, 1},
                                         {193 + 21 * 19, 1, 179},
                                         {649, 3, 0x3C0404},
                                         {652 + 49, 1, 5},
                                         {652 + 39, 1, 2},
                                         {759, 2, 12},
                                         {767, 4, 5},
                                         {779, 4, 77}};
        for (const auto& [offset, width, value] : facts)
            EXPECT_EQ(NumberAt(full, offset, width), value) << offset;
        // Six characters, so that the zero behind the name is compared as well.
        EXPECT_EQ(full.substr(193, 6), std::string_view("SLUGS", 6));
        EXPECT_EQ(TextAt(full, 733), "Dunes");
        EXPECT_EQ(TextAt(full, 750), "TOWN");
        // Names take 19 bytes each from 193 on. The third holds the number 1 instead of text and
        // still unpacks to the name of the first; the 22nd starts at 592.
        EXPECT_EQ(UnpackItemName(ScanRecord.Items, 3) + UnpackItemName(ScanRecord.Items, 22), "SLUGSLaptop");

        const std::string host = terminal.Latest[Misc];
        const std::pair<int, std::string_view> texts[] = {
            {2, "5.01"}, {44, "ADA LOVELACE"}, {116, "Test Board"}, {199, "Fixture"}, {245, "Tester"}};
        for (const auto& [offset, text] : texts) EXPECT_EQ(TextAt(host, offset), text);
        // Two words side by side: 50 at 189 and 20 at 191.
        EXPECT_EQ(NumberAt(host, 189, 4), 20 << 16 | 50);
        EXPECT_EQ(NumberAt(host, 291, 4), 1250);
        EXPECT_EQ(NumberAt(host, 298, 2), 40);

        // A scan fills the outer cells, and the status record takes the mark of a scan away again.
        Terminal later = Receive([] {
            DrawMapBox(PlayerPlace(), 9);
            PopLocationName();
            RefreshCombatRecord();
        });
        EXPECT_THAT(later.Types, ElementsAre(Full, NoMap, Combat));
        EXPECT_EQ(NumberAt(later.Latest[Full], 67), 11);
        EXPECT_EQ(NumberAt(later.Latest[Full], 649), 5);
        EXPECT_EQ(ScanRecord.Flags, scan_flag::Built);
        // The status record is the full one without its map: bytes 86 to 651 come first, and what
        // follows from 767 on starts at 583.
        EXPECT_EQ(later.Latest[NoMap].substr(0, 566), full.substr(86, 566));
        EXPECT_EQ(later.Latest[NoMap].substr(583), full.substr(767));
        // The same 552 bytes of items, 97 to 648 in the full record, start at 26 here.
        EXPECT_EQ(later.Latest[Combat].substr(26, 552), full.substr(97, 552));
    });
}

TEST_F(PictelTest, TheOverviewScalesTheLevelAndKeepsItInATown) {
    Visit([] {
        const std::string first = Receive([] { SendOverviewMap(true); }).Latest[RMap];
        EXPECT_EQ(NumberAt(first, 0, 4), 4);
        // Square 5,5 fills the cells 17 to 20, and the 30 squares end at cell 120.
        EXPECT_EQ(NumberAt(first, 4 + 4 * 125 + 15, 6), 0x55AAAAAAAA55);
        // Rows are 125 cells long and 30 squares of 4 cells fill 120, so cell 120 still holds
        // ground and cell 121 is blank.
        EXPECT_EQ(NumberAt(first, 4 + 119, 2), 0x0055);
        MoveTo(CurrentUser, {InTown, 1, 0});
        const std::string second = Receive([] { SendOverviewMap(true); }).Latest[RMap];
        // The second word of the header is 0 out on the level and 1 in a town; the map behind it
        // stays the same.
        EXPECT_EQ(NumberAt(second, 2, 2), 1);
        EXPECT_EQ(second.substr(4), first.substr(4));
    });
}

TEST(TileTransitions, ChooseTheVariantByTheNeighboursThatBlend) {
    struct Case {
        char Terrain;  // its number is its kind of transition
        // Three rows of three cells with the square itself in the middle. A # stands for the same
        // terrain, and other characters are terrains of their own.
        std::string_view Around;
        int Variant;
    };
    constexpr Case Cases[] = {
        {1, "#########", 2},  {1, "...###...", 1},  {1, "....##.#.", 7},  {1, ".#..#....", 11},
        {1, "########.", 2},  {2, "########.", 12}, {2, ".#.######", 17}, {2, "...######", 6},
        {3, ".#..#....", 13}, {3, "...##....", 15}, {3, "...###...", 1},  {4, ".#..#..#.", 2},
        {4, "....#..#.", 1},  {6, "#########", 0},  {1, "#g#e#m###", 2},  {2, "#g#e#m###", 11},
    };
    RunInChild([&] {
        for (int kind = 1; kind <= 6; ++kind) TerrainTable[kind].TerrainFlags = kind << 3;
        // Terrain 1 blends with g, e and m, so a ring with all three counts as closed and gives 2.
        // Terrain 2 lacks these flags and gets 11 for the same ring.
        TerrainTable[1].TerrainFlags |=
            0x40 | terrain_flag::BlendsWithEntrances | terrain_flag::BlendsWithMarked;
        TerrainTable['g'].TerrainFlags = 0x40;
        TerrainTable['e'].EnterCode = 1;
        TerrainTable['m'].TerrainFlags = terrain_flag::BlendMark;
        SeedRandom(5);
        BuildTileBlendSets();
        // The number drawn next shows how many draws the building has used up.
        const int drawnNext = Random(1000);
        for (const Case& each : Cases) {
            const auto terrainOf = [&](Place cell) {
                const char drawn = each.Around.at((cell.Y - 1) * 3 + cell.X - 1);
                return drawn == '#' ? each.Terrain : drawn;
            };
            EXPECT_EQ(CellPicture({1, 2, 2}, terrainOf).Variant, each.Variant)
                << int{each.Terrain} << each.Around;
        }
        // Every place answers with terrain 4, yet the variant is the one for no neighbour to the
        // north: above the first row there is nothing to blend with.
        EXPECT_EQ(CellPicture({1, 5, 1}, [](Place) { return 4; }).Variant, 1);
        const auto texture = [](int x, int y) {
            return CellPicture({1, x, y}, [](Place) { return 5; }).Variant;
        };
        // The pattern repeats every 16 squares, and 17 and 33 both leave 1.
        EXPECT_EQ(texture(17, 33), texture(1, 1));
        // The field is drawn 32 by 32, row by row, and read in its first 16 by 16.
        SeedRandom(5);
        std::vector<int> field;
        for (int draw = 0; draw < 32 * 32; ++draw) field.push_back(Random(4) + 1);
        // Starting from the same seed, 1024 draws must lead to the same next number, so the
        // building draws exactly that often.
        EXPECT_EQ(Random(1000), drawnNext);
        for (const auto& [x, y] : {std::pair{1, 1}, {3, 5}, {15, 2}, {18, 31}}) {
            // X picks the row of the field and Y the place in it: 18,31 becomes 2 * 32 + 15, which
            // is draw 79 counted from 0.
            EXPECT_EQ(texture(x, y), field[x % 16 * 32 + y % 16]) << x << ',' << y;
        }
    });
}

}  // namespace
