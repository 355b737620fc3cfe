/*
 * Runs the CUSTOM program in a terminal on a small data set, sends it keys and compares the files
 * that it leaves behind. The fixture writes its tables to disk in the constructor, so a test that
 * changes a member must write that file again before the editor starts. Type waits until the
 * screen shows a text, while Send does not wait. Results are read after Quit, through Reload for
 * the tables and Cell for the maps; until Reload the members still hold the old values, from which
 * expected records are built.
 */
#include "editors/custom/code_names.h"
#include "editors/shared/listings.h"
#include "tests/editors/editor_session.h"
#include "tests/editors/small_data_set.h"
#include "tests/support/child.h"

using namespace keys;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Custom : public ScratchTest {
protected:
    Custom() {
        // Terrain 1 gets a name, a symbol and flags that the tests can recognize on the screen.
        terrain[1] = {.TerrainName = "Salt", .MapSymbol = "..", .TerrainFlags = 0x1C00};
        WriteDeviceFile(DevicesFileName, devices);
        WriteTerrainFile(TerrainFileName, terrain);
        WriteSetupFile(SetupFileName, setup);
        WriteMapFile("TWO.MAP", {});
        WriteMapFile("FIVE.MAP", {});
        // Only levels 2 and 5 can be edited. The first NAME stands outside a MAP block, level 99
        // must be passed over, and the line about map makers begins like a MAP command without
        // being one. Keywords occur in both cases and indented.
        PutFile("DATASET.TXT",
                "NAME The world\nMAP 2\n name two.map\nENDMAP\nMAP 99\nNAME x\nENDMAP\n"
                "Map makers wanted, says a pylon.\nmap 5\nNAME five.map\nENDMAP\n");
        // An entry is a code, a value and a name: 1001 names applications, 1003 what terrain is
        // passable to, and 3 the flags of a ranged weapon. Flags count from 1 here, so Burner,
        // number 18, is bit 17 of the mask.
        PutFile("CUST_FLG.TXT", "1001 2 Blade\n1001 3 Gun\n3 18 Burner\n1003 1 Wall\n");
    }

    // The editor is a process of its own, so its changes reach the members only through the files.
    // The device file may be shorter than the table, and the devices that it lacks are read as
    // nil.
    void Reload() {
        ReadDeviceFile(DevicesFileName, devices, MissingDevices::AreNil);
        ReadTerrainFile(TerrainFileName, terrain);
        ReadSetupFile(SetupFileName, setup);
    }

    // The map is indexed by column first, then by row.
    static int Cell(std::string_view file, int x, int y) {
        return RecordFrom<TMapFile>(os::ReadFile(file))[x][y];
    }

    TDeviceTable devices = SmallDeviceTable();
    TTerrainTable terrain;
    TMiscSetup setup;
};

TEST_F(Custom, OpeningEveryDialogChangesNoByteAndWritesNoFileInPlace) {
    // A full 40-bit mask and the largest cost would show any loss on the way through an edit field
    // and back.
    devices[1].Stores.SetMask(0xFF'FFFF'FFFF);
    devices[1].Cost = INT64_MAX;
    WriteDeviceFile(DevicesFileName, devices);
    const auto before = AllFiles();
    // Opened before the editor runs, these handles stay with the old files. If the editor saves by
    // putting a new file in place of the old one, they report theirs as erased; a write in place
    // would leave them current.
    const os::File oldFiles[] = {os::File::Open(DevicesFileName), os::File::Open(TerrainFileName),
                                 os::File::Open(SetupFileName), os::File::Open("TWO.MAP")};

    Editor custom("CUSTOM");
    const std::pair<std::string, const char*> dialogs[] = {
        {Alt('s') + "n", "Device #8"},
        {Alt('s') + "f", "Max Fort Atk/Day"},
        {Alt('s') + "c", "[X] Statistical Combat Available"},
        {Alt('s') + "i", "Normal Acct maximum $"},
        {Alt('s') + "m", "Raise Lev @ all cities"},
        {Alt('s') + "a", "\"MAXED\" % of Xeboc"},
        {Alt('s') + "t", "Tax percent 2 (0-100)"},
        {Alt('s') + End + Enter, "Maximum bet"},
        {Alt('a') + "pa", "30% upgrade mult %"},
        {Alt('a') + "pi", "70% intensify mult %"},
        {Alt('a') + "pc", "70% accurize mult %"},
        {Alt('a') + "pr", "800% burner mult %"},
        {Alt('a') + "pm", "scan-decloak mult %"},
    };
    for (const auto& [opening, label] : dialogs) {
        custom.Type(opening, label);
        // Enter confirms the dialog, so its values are stored again from what the fields show.
        // Cancelling would prove nothing about them.
        custom.Send(Enter);
    }
    custom.Type(Alt('e') + "d" + End, "Num      1024");
    custom.Type(Alt('d') + Alt('e') + "t", "1C00");
    custom.Type(Alt('d') + Alt('e') + "m", "Map #: 2");
    custom.Type(Alt('s'), "Alt-X Exit");
    custom.Quit();
    EXPECT_THAT(FilesChangedSince(before), IsEmpty());
    for (const os::File& file : oldFiles) EXPECT_TRUE(file.WasErased()) << file.Name();
}

TEST_F(Custom, SetupDialogsStoreOnlyOnOkAndOnlyWhatFits) {
    Editor custom("CUSTOM");
    // The first field's 1 is valid, but the 101 beside it keeps the dialog open, and Cancel then
    // drops both.
    custom.Type(Alt('s') + "t" + "1" + Tab + "101" + Enter,
                "Tax percent 1 (0-100) must be a whole number from 0 to 100.");
    custom.Send(Enter);
    custom.ExpectGone("must be");
    custom.Click("Cancel");
    // Start devices of a fort are stored in upper case, those of a player as typed.
    custom.Send(Alt('s') + "f" + "wind mill" + Enter + Alt('s') + "n" + Tabs(5) + "Knife" + Enter);
    // The 40 leading zeros test that a number is judged by its value and not by its length: the
    // payment must be 5.
    custom.Send(Alt('s') + "c" + Down + " " + Enter + Alt('s') + "m" + "n" + Tab + Repeat('0', 40) + "5" +
                Tab + "y" + Enter);
    custom.Quit();

    // Starting from the defaults and comparing the whole file also catches a change to a field
    // that no key was meant for.
    TMiscSetup expected;
    expected.FortStartDevice[1] = "WIND MILL";
    expected.StartDevice[1] = "Knife";
    expected.AlphaCombat = expected.JanitorAvailable = false;
    expected.RaiseLevelAllCities = true;
    expected.JanitorPayment = 5;
    EXPECT_EQ(os::ReadFile(SetupFileName), BytesOf(expected));
}

TEST_F(Custom, SetupDialogsShowEachValueBesideItsWholeLabel) {
    // A value must start right behind the padded label: "Money" has 5 characters, so with a width
    // of 18 it is followed by 13 blanks and then 2000. No label may be longer than its width,
    // because the unsigned subtraction below would wrap to a huge count.
    const struct {
        std::string Opening;
        std::string_view Label;
        int LabelWidth;  // 18 in the two columns of a wide dialog
        std::string_view Value;
    } fields[] = {
        {Alt('s') + "n", "Money", 18, "2000"},
        {Alt('s') + "n", "Device #5", 18, "FLASHBOMB"},
        {Alt('s') + "f", "Starting Energy", 18, "250"},
        {Alt('s') + "f", "Max bases/player", 18, "25"},
        {Alt('s') + "f", "Max items/base", 18, "50"},
        {Alt('s') + "c", "Reflex Delay (ms)", 23, "30"},
        {Alt('s') + "i", "Normal Acct maximum $", 23, "50000000"},
        {Alt('s') + "m", "Janitor Available", 23, "Y"},
        {Alt('s') + "a", "Maximum deaths per day", 23, "3"},
        {Alt('s') + "t", "Team discount percent", 23, "5"},
        {Alt('s') + End + Enter, "Maximum bet", 23, "500000"},
        {Alt('a') + "pa", "30% upgrade base", 23, "1000000"},
        {Alt('a') + "pi", "70% intensify mult %", 23, "1300"},
        {Alt('a') + "pc", "20% accurize mult %", 23, "300"},
        {Alt('a') + "pr", "800% burner mult %", 23, "525"},
        {Alt('a') + "pm", "scan-decloak mult %", 23, "100"},
    };
    Editor custom("CUSTOM");
    for (const auto& field : fields) {
        custom.Type(field.Opening, std::string(field.Label));
        custom.ExpectOnScreen(std::string(field.Label) +
                              std::string(field.LabelWidth - field.Label.size(), ' ') +
                              std::string(field.Value));
        custom.Send(Escape);
        // Waiting for the label to go keeps the next keys from landing in the dialog that is still
        // closing.
        custom.ExpectGone(field.Label);
    }
    custom.Quit();
}

TEST_F(Custom, EditsADeviceAndStoresItOnEscape) {
    Editor custom("CUSTOM");
    // The search goes by the beginning of the name and ignores case: "nife" finds nothing, "kn"
    // finds Knife.
    custom.Type(Alt('e') + "d" + Alt('f') + "nife" + Enter, "Unable to find device.");
    custom.Type(Enter + Alt('f') + "kn" + Enter, "Applicat Blade");
    // Uses are typed as maximum/left. The bad 5/x holds the cursor in its field until 5/3 replaces
    // it.
    custom.Type(Tabs(2) + "5/x" + Down, "Uses must be");
    custom.Type(Enter + "5/3" + Tabs(5) + Enter + Down + Enter, "Applicat Gun");
    // The escape sequence is Shift-Tab, which steps back to the flags of the application just
    // chosen. Their names depend on it, so Burner is offered only now that the device is a ranged
    // weapon.
    custom.Type("\033[Z" + Enter + Tab + Down + " ", "[X] Burner");
    custom.Type(Enter, "0000:0000:0002:0000");
    // The space typed before Alt-C in the flag editor must leave no trace. Of the list "0 3 45 7"
    // the bits 0, 3 and 7 are stored and 45 is left out, and a cost of 12.5 becomes 12.
    custom.Send(Enter + " " + Alt('c') + Tabs(2) + "0 3 45 7" + Tab + "12.5" + Escape);
    custom.ExpectGone("Device Editor");
    custom.ExpectGone("Flag Editor");
    custom.Quit();

    TDeviceDef expected = devices[device::Knife];
    expected.MaxUse = 5;
    expected.UsesLeft = 3;
    expected.Application = application::RangedWeapon;
    expected.Var3.Set(17);
    expected.Stores.SetMask(0b1000'1001);
    expected.Cost = 12;
    Reload();
    EXPECT_EQ(BytesOf(devices[device::Knife]), BytesOf(expected));
}

TEST_F(Custom, InsertAndRemoveShiftTheDevicesBehind) {
    Editor custom("CUSTOM");
    // Removing device 1 moves the larger medkit to 1 and Knife to 2. Two inserts at 2 then push
    // Knife to 4, and the third is called off with "c". Inserting and removing at the last device
    // cancel out.
    custom.Send(Alt('e') + "d" + Alt('r') + Enter + Down + Alt('i') + Enter + Alt('i') + Enter + Alt('i') +
                "c");
    custom.Send(End + Alt('i') + Enter + Alt('r') + Enter + Alt('d'));
    custom.Quit();

    Reload();
    EXPECT_EQ(devices[1].MaxUse, 10);
    EXPECT_TRUE(IsEmptyDefinition(devices[2]) && IsEmptyDefinition(devices[3]));
    EXPECT_EQ(devices[4].Name, "Knife");
    // The file ends with the last device in use: records 0 to 4, with Knife at 4.
    EXPECT_EQ(os::ReadFile(DevicesFileName).size(), 5 * sizeof(TDeviceDef));
}

TEST_F(Custom, TerrainEditsSurviveTheMapEditor) {
    Editor custom("CUSTOM");
    // Alt-D must not close the editor while the color is out of range; after Enter the cursor is
    // back in that field.
    custom.Type(Alt('e') + "t" + Tab + "Brine" + Tabs(2) + "300" + Alt('d'), "Color must be");
    custom.Type(Enter + "9" + Tabs(2) + Enter + Down + Enter, "Passable Wall");
    // The map editor's legend already shows the new name, and aborting the map editor discards map
    // changes only, not the terrain edited before.
    custom.Type(Alt('d') + Alt('e') + "m", "A - Brine      (..)");
    custom.Send(Alt('a'));
    custom.Quit();

    Reload();
    EXPECT_EQ(terrain[1].TerrainName, "Brine");
    EXPECT_EQ(terrain[1].Color, 9);
    EXPECT_EQ(terrain[1].Passable, 1);
}

TEST_F(Custom, MapEditorSavesTheLevelsThatItLeavesAndDropsTheAbortedOne) {
    Editor custom("CUSTOM");
    // The digit 6 steps right like the arrow key, and a letter sets the cell without moving the
    // cursor. The letter a stands for terrain 1.
    custom.Type(Alt('e') + "m" + Left + "6" + Down + Down + "a", "Coord: 2,3");
    custom.ExpectOnScreen("Type: Salt");
    custom.Type(PageUp + PageDown, "Map #: 5");
    // The > key moves the letters on to higher terrain numbers and stops at the end, where c is
    // 255 and d is 244. The cursor keeps its place from level to level, and PageDown goes from 5
    // round to 2.
    custom.Type(Repeat('>', 30) + "c" + Right + "d" + PageDown, "Map #: 2");
    custom.Send("b" + Alt('a'));
    custom.Quit();

    // Level 2 was saved with its 1 when PageUp and PageDown left it; the b set on the second visit
    // is lost to Alt-A.
    EXPECT_EQ(Cell("TWO.MAP", 2, 3), 1);
    EXPECT_EQ(Cell("TWO.MAP", 3, 3), 0);
    EXPECT_EQ(Cell("FIVE.MAP", 2, 3), 255);
    EXPECT_EQ(Cell("FIVE.MAP", 3, 3), 244);
}

TEST_F(Custom, MapEditorNeverWritesOverAMissingOrShortFile) {
    PutFile("FIVE.MAP", "short");
    const auto before = AllFiles();
    Editor custom("CUSTOM");
    custom.Type(Alt('e') + "m" + PageDown, "five.map of level 5 is too short.");
    // Opening the next menu shows that the map editor has closed and finished its saving, so the
    // files can be compared.
    custom.Type(Enter + Alt('s') + Alt('u'), "Dumpdev");
    EXPECT_THAT(FilesChangedSince(before), IsEmpty());

    os::EraseFile("TWO.MAP");
    // One Enter dismisses the message about level 2, the next the one about level 5, whose file is
    // still too short. With no level left the editor gives up.
    custom.Type(Alt('e') + "m", "two.map of level 2 is missing.");
    custom.Type(Enter + Enter, "names no map that can be edited");
    custom.Send(Enter);
    custom.Quit();
    EXPECT_FALSE(os::FileExists("TWO.MAP"));
}

TEST_F(Custom, StopsWithALineWhenATableIsMissingOrDamaged) {
    const Outcome outsideATerminal = RunProgram("CUSTOM");
    EXPECT_EQ(outsideATerminal.ExitCode, 1);
    EXPECT_EQ(outsideATerminal.Errors, "Error - this editor must be run in a terminal.\n");
    EXPECT_EQ(outsideATerminal.Output, "");
    const auto expectStop = [](std::string_view line) {
        const Outcome outcome = RunProgram("CUSTOM");
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_THAT(outcome.Output, HasSubstr(line));
    };
    // The damage adds up from the last table loaded to the first. Devices are read before terrain
    // and terrain before setup, so each new fault is met before the older ones; in another order
    // an older message would come first.
    PutFile("MISC.BIN", "old");
    expectStop("Error - trouble loading MISC.BIN.");
    os::EraseFile("TERRAIN.BIN");
    expectStop("Error - cannot open terrain definition file.");
    PutFile("DEVICES.BIN", "odd");
    expectStop("(DEVICES.BIN) invalid size");
}

TEST_F(Custom, ListsDevicesAndLevels) {
    devices[1].Var3.SetMask(0xC0);
    devices[1].Stores.SetMask(0b1010);
    devices[1].Usable = true;
    devices[1].UsesLeft = 2;
    devices[1].AnsiPic = "KIT";
    devices[2].Application = 0;
    const auto lines = DeviceListing(devices);
    // Two heading lines and the three devices come first; the other lines belong to the second
    // part, where device 1 appears again.
    ASSERT_EQ(lines.size(), 2 + 3 + 4 + 2 + 2u);
    // The mask of Var3 is printed in hex as C0, and the stores 0b1010 as the bit numbers 1 and 3.
    EXPECT_EQ(lines[2],
              "  1 MEDKIT                     0   1          0          0               C0 Y KIT        0    "
              "  2      3 N "
              " 1 3");
    EXPECT_EQ(lines[11], lines[2]);

    // The editor lists the devices that the constructor wrote, since the changes above were never
    // saved to DEVICES.BIN.
    Editor custom("CUSTOM");
    custom.Type(Alt('u') + "dd", "placed in DEVLIST.TXT");
    custom.Type(Enter + Alt('u') + "ad", "placed in ADVANCE.TXT");
    EXPECT_THAT(os::ReadFile("DEVLIST.TXT"), HasSubstr("CUSTOM.EXE.\r\n\r\nNum Name"));
    EXPECT_THAT(os::ReadFile("ADVANCE.TXT"), HasSubstr("\r\n  3                  2500\r\n"));
}

TEST(CodeNames, TheLastOfTheFirst512EntriesNamesACode) {
    // The first two lines are no entries and don't count. A later entry replaces an earlier one
    // for the same code and value, and one without a value counts as value 0.
    std::vector<std::string> lines{"", "noblank", " 1001 2 Old ", "1001 2 Close weapon", "7 Lonely"};
    lines.resize(2 + 511, "1 1 Filler");
    lines.insert(lines.end(), {"1 2 Last", "1 3 Ignored"});
    const CodeNames names(lines);
    EXPECT_THAT((std::vector{names.GetCodeName(1001, 2), names.GetCodeName(7, 0), names.GetCodeName(1, 2),
                             names.GetCodeName(1, 3)}),
                ElementsAre("Close weapon", "Lonely", "Last", "3"));
}
