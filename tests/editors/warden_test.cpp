/*
 * Drives the WARDEN editor with keystrokes and mouse clicks and judges it by its screen and by the
 * data files it leaves behind. The fixture writes a small world with one player and one fortress;
 * a test then starts an editor session, sends input and waits for texts. Stored results are read
 * afresh from disk, the player through a newly opened user file and the world by loading its
 * images again. The fixture's records double as expected values: a test repeats the edit in memory
 * and compares. Tests of refusals take a snapshot of the files first and ask for no difference.
 */
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "storage/live_files.h"
#include "storage/message_base.h"
#include "tests/editors/editor_session.h"
#include "tests/editors/small_data_set.h"
#include "tests/support/child.h"
#include "tests/support/live_file_lines.h"
#include "tests/support/paths.h"

using namespace keys;
using testing::HasSubstr;
using testing::IsEmpty;

class Warden : public ScratchTest {
protected:
    // The user file has to exist before sandy can be saved into it as record 1. SaveAll puts the
    // fortress on disk, where the WARDEN process finds it; a later change to sandy or world stays
    // in memory until the test saves again.
    Warden() {
        PutSmallGameDef();
        UserFile::CreateIfMissing();
        CreateCloneFileIfMissing();
        MessageBase::Open();
        sandy.Inventory[1] = {.Device = device::Knife, .Var1 = 9999, .Application = application::CloseWeapon};
        UserFile::Open().Save(1, sandy);
        world.Fortresses[1] = {.Owner = 1, .Name = "KEEP", .Password = "SESAME", .Active = true};
        world.SaveAll();
    }

    static TUserRecord User() { return UserFile::Open().Load(1); }
    // An item lying in fortress 1: with MapLevel set to InFortress, X holds the number of the
    // fortress. The 77 in Var2 marks goods made by a test, since the goods that WARDEN creates are
    // expected to have 0 there.
    static TItem Good(int device) { return {.Device = device, .Var2 = 77, .X = 1, .MapLevel = InFortress}; }

    // The images in memory know nothing of what the WARDEN process wrote, so a test calls this
    // before it looks at world again.
    void ReloadWorld() {
        for (const Image image : {Image::Objects, Image::Fortresses, Image::GameRecord}) world.Load(image);
    }

    // Current and maximum hit points differ so that a test can tell which of the two was copied.
    // The high bits in the two flag fields belong to no edit made here; comparing whole records
    // shows whether they outlive a change to a low bit.
    TUserRecord sandy{.RealName = "ALEXANDRINA WOLFESCHLEGELSTEINHAUSE",  // all 35 characters
                      .Alias = "SANDY",
                      .HitPoints = 7,
                      .MaxHitPoints = 40,
                      .Money = 1234,
                      .Alive = true,
                      .UserNumber = 1,
                      .OptionFlags = 0x8000,
                      .QuestFlags = 0xFFFF'0000};
    WorldImages world;
};

TEST_F(Warden, OpeningEveryPageChangesNoByte) {
    OpenCloneFile().Write(1, {.RealName = sandy.RealName, .Alias = "SANDY"});
    world.Objects.Create(Good(device::Knife));
    world.SaveAll();
    // Taken before WARDEN starts, so that writes during its start and its end count as well.
    const auto before = AllFiles();

    Editor warden("WARDEN");
    // Opens one editor from the menu, turns to the given pages in order and waits for a text that
    // belongs to the page before going on. Leaving is by Alt('d'), which stores edits, so an
    // unchanged disk proves that looking at a page is not taken for an edit.
    const auto visit = [&](char editor, std::initializer_list<std::pair<char, const char*>> pages) {
        warden.Send(Alt('e') + editor);
        for (const auto& [key, label] : pages) warden.Type(Alt(key), label);
        warden.Send(Alt('d'));
    };
    visit('u', {{'s', "Maximum Hit Points"},
                {'f', "Accumulated Rent"},
                {'c', "Times Surrendered"},
                {'r', "[X] Old-age del."},
                {'q', "Quest #13: Freedom City"},
                {'m', "EMWarp Anchor (X,Y,Z)"},
                {'u', "Ranged combat weapon"},
                {'i', "Knife"},
                {'e', "Real Name"}});
    visit('f', {{'1', "#5"},
                {'2', "#8"},
                {'t', "Traders union listing"},
                {'s', "Knife"},
                {'w', "confidential"},
                {'y', "SESAME"},
                {'m', "Money in treasury"},
                {'e', "1:Keep"}});
    visit('c', {{'s', "Hit Points"}, {'e', "Real Name"}});
    warden.Type(Alt('e') + "p", "Rad Converter");
    warden.Send(Enter);
    warden.Quit();
    EXPECT_THAT(FilesChangedSince(before), IsEmpty());
}

TEST_F(Warden, ShowsTheWorldWithASaveThatANodeLeftHalfwayFinished) {
    const Outcome died = RunInChild([&] {
        world.Fortresses[1].Name = "NEWER";
        // Dies at the rename of BASES.DAT, which comes after the journal.
        os::InjectFaults([count = 0](std::string_view name) mutable {
            if (name.ends_with("BASES.DAT") && ++count == 4) _exit(99);
            return 0;
        });
        TUserRecord renamed = sandy;
        renamed.Alias = "SANDRA";
        // The fortress image and the patch of the player's record belong to one save. Finishing it
        // therefore has to bring both the new fortress name and the new alias.
        world.Save({Image::Fortresses}, [&] { return std::vector{UserFile::Open().PatchOf(1, renamed)}; });
    });
    // Code 99 can come only from the injected exit; a child that got through the save would make
    // the rest of the test meaningless.
    ASSERT_EQ(died.ExitCode, 99);
    ASSERT_TRUE(os::FileExists("SAVING.JNL"));
    // Nothing of it is carried out over a damaged file, which WARDEN names first.
    const std::string sound = os::ReadFile("BASES.DAT");
    std::filesystem::rename("BASES.DAT", "SOUND");
    // Ten bytes short, the file no longer has its proper length. The sound one waits under another
    // name and goes back before the next start, which then finds the journal still there to carry
    // out.
    PutFile("BASES.DAT", sound.substr(10));
    const auto before = AllFiles();
    EXPECT_THAT(RunProgram("WARDEN").Output, HasSubstr("Error - BASES.DAT has been corrupted!"));
    EXPECT_THAT(FilesChangedSince(before), IsEmpty());
    std::filesystem::rename("SOUND", "BASES.DAT");
    Editor warden("WARDEN");
    warden.Type(Alt('e') + "f", "1:Newer");
    warden.Send(Alt('d'));
    warden.Quit();
    // The journal goes once its contents are in place, so a further start has nothing left to
    // repeat.
    EXPECT_FALSE(os::FileExists("SAVING.JNL"));
    EXPECT_EQ(User().Alias.str(), "SANDRA");
}

TEST_F(Warden, StoresOnlyTheEditedFieldsOverWhatTheGameWroteMeanwhile) {
    Editor warden("WARDEN");
    // Waiting for the alias makes sure that WARDEN has read the record before the test writes to
    // it. Otherwise the editor might pick up the new money and flag by itself, and the test would
    // prove nothing.
    warden.Type(Alt('e') + "u", "SANDY");
    sandy.Money = 99;
    sandy.OptionFlags |= option::PictelQuick;
    UserFile::Open().Save(1, sandy);

    // The alias is trimmed and put in capitals. Coordinates are typed as X, Y, Z while a Place
    // starts with the level, so 5,6, 7 becomes {7, 5, 6} below. The blank on the quest page ticks
    // its first box, which is bit 0.
    warden.Send(Tabs(2) + " dusty " + Alt('m') + "5,6, 7" + Alt('q') + " " + Alt('r'));
    warden.Click("Rankings");
    // The Tab on the inventory page passes over slot 1, so the two kits land in slots 2 and 3. The
    // figure chooses between devices of one name: medkit/10 gives the large kit and Medkit/4 the
    // small one. Alt('n') stores the record and goes on to player 2.
    warden.Send(Alt('u') + "knife" + Alt('i') + Tab + "medkit/10" + Tab + "Medkit/4" + Alt('n'));
    // This text is typed into record 2 and given up with Alt('a'), so that record must still read
    // as a free one at the end.
    warden.Send(Alt('e') + "dropped" + Alt('a'));
    warden.Quit();

    const TDeviceTable devices = SmallDeviceTable();
    sandy.Alias = "DUSTY";
    MoveTo(sandy, {7, 5, 6});
    sandy.QuestFlags |= 1;
    sandy.OptionFlags |= option::Unranked;
    sandy.Equipment[equipment::CloseWeapon] = devices[device::Knife].NewItem();
    sandy.Inventory[2] = devices[device::LargeMedkit].NewItem();
    sandy.Inventory[3] = devices[device::SmallMedkit].NewItem();
    // sandy already holds the money and the flag written while the editor was open, so equal bytes
    // show that they were kept beside the edits.
    EXPECT_EQ(BytesOf(User()), BytesOf(sandy));
    EXPECT_EQ(UserFile::Open().Load(2).RealName, "Nil User");
}

TEST_F(Warden, StoresNoEditOfAPlayerWhileANodePlaysHimAndSaysSo) {
    // Holding the lock on record 1 makes this process look like a node on which the player is on
    // line. It lasts until the optional is reset.
    std::optional<os::Lock> onLine = UserFile::TryHoldRecord(1);
    ASSERT_TRUE(onLine);
    const std::string before(BytesOf(User()));
    Editor warden("WARDEN");
    warden.Type(Alt('e') + "u", "SANDY");
    warden.Send(Alt('n') + Alt('p'));  // passing by is no edit
    warden.Send(Tabs(2) + " dusty " + Alt('n'));
    warden.Expect("Sandy is on line");
    EXPECT_EQ(BytesOf(User()), before);

    onLine.reset();
    // Enter closes the message and the typed alias is still in its field, so the same Alt('n') now
    // succeeds without typing it again.
    warden.Send(Enter + Alt('n') + Alt('d'));
    warden.Quit();
    EXPECT_EQ(User().Alias, "DUSTY");
}

TEST_F(Warden, RefusesAFieldThatDoesNotReadAndStoresNothing) {
    // Each entry ends with a key that would store the record. The second one spoils the money
    // field, then turns to another page and edits there, which shows that fields out of sight are
    // checked too. 300 does not fit a byte, and "1 2 3" lacks the commas.
    const struct {
        std::string Typed, Complaint;
    } slips[] = {
        {Alt('f') + Tabs(4) + "12o4" + Alt('d'), "Money on hand must be a whole number"},
        {Alt('f') + Tabs(4) + EraseField + Alt('s') + "50" + Alt('n'), "Money on hand must be"},
        {Alt('m') + Tabs(3) + "300" + Alt('n'), "Deaths Today must be a whole number from 0 to 255."},
        {Alt('m') + Tab + "300, 1, 2" + Alt('d'), "Coordinates (X,Y,Z) must be three numbers"},
        {Alt('m') + Tabs(2) + "1 2 3" + Alt('d'), "EMWarp Anchor (X,Y,Z) must be three numbers"},
        {Alt('i') + Tab + "spoon" + Alt('n'), "Inv/Equip Item Invalid: \"spoon\""},
        {Alt('p') + Tab + EraseField + "  " + Alt('n'),
         "Real Name must be a name, or NIL USER for a free record."},
    };
    const auto before = AllFiles();
    Editor warden("WARDEN");
    for (const auto& slip : slips) {
        warden.Type(Alt('e') + "u" + slip.Typed, slip.Complaint);
        warden.Send(Enter);
        warden.ExpectGone(slip.Complaint);
        // An octal escape ends after three digits, so this is character 16 followed by "1:Sandy".
        // The mark before the name shows that record 1 is still the chosen one after the refusal.
        warden.ExpectOnScreen("\0201:Sandy");
        warden.Send(Alt('a'));
    }
    warden.Quit();
    EXPECT_THAT(FilesChangedSince(before), IsEmpty());
}

TEST_F(Warden, KeysInAFieldLeaveTheListAndTheRecordAlone) {
    const auto before = AllFiles();
    Editor warden("WARDEN");
    // The keys come in pairs that would end where they began, so the screen alone might not give a
    // move away. The typed 50 does: leaving the record in the list would store it, and the files
    // would differ.
    const std::string keys = PageDown + PageUp + Down + Up;
    warden.Send(Alt('e') + "u" + Tab + Alt('s') + "50" + keys);  // in an input line
    warden.Send(Alt('r') + keys);                                // in check boxes
    warden.Send(Tabs(2) + PageDown + PageUp);                    // on the Next button
    warden.ExpectOnScreen("\0201:Sandy");
    warden.Send(Alt('a'));
    warden.Quit();
    EXPECT_THAT(FilesChangedSince(before), IsEmpty());
}

TEST_F(Warden, TabGoesDownTheDevicesOnSaleAndThenDownTheirPrices) {
    Editor warden("WARDEN");
    // Page 1 holds devices 1 to 5 and then their prices. From device 2, four Tabs pass devices 3,
    // 4 and 5 and reach the price of device 1, so 250 goes to ShopPrices[1].
    warden.Send(Alt('e') + "f" + Tab + Alt('1') + "knife" + Tab + "medkit" + Tabs(4) + "250");
    // Page 2 holds devices 6 to 8, so three Tabs from device 6 pass 7 and 8 and reach price 6.
    warden.Send(Alt('2') + "knife" + Tabs(3) + "99" + Alt('d'));
    warden.Quit();

    const TDeviceTable devices = SmallDeviceTable();
    ReloadWorld();
    const TFortressRecord& keep = world.Fortresses[1];
    EXPECT_EQ(BytesOf(keep.ShopItems[1]), BytesOf(devices[device::Knife].NewItem()));
    EXPECT_EQ(BytesOf(keep.ShopItems[2]), BytesOf(devices[device::SmallMedkit].NewItem()));
    EXPECT_EQ(BytesOf(keep.ShopItems[6]), BytesOf(devices[device::Knife].NewItem()));
    EXPECT_EQ(keep.ShopPrices[1], 250);
    EXPECT_EQ(keep.ShopPrices[6], 99);
}

TEST_F(Warden, ChangesTheGoodsOfAFortressLineByLine) {
    for (int count = 0; count < 30; ++count) world.Objects.Create(Good(device::Knife));
    world.SaveAll();
    // Opened before WARDEN saves, these handles stay with the old files. WasErased then tells
    // whether a file was replaced by a new one or overwritten where it stood.
    const os::File oldFiles[] = {os::File::Open(live_file::Objects), os::File::Open(live_file::Fortresses)};

    Editor warden("WARDEN");
    // Debug mode brings up a message for each change of goods, and the test waits for these.
    warden.Type(AltF1, "Debug mode engaged!");
    warden.Type(Enter + Alt('e') + "f" + Alt('w'), "Continue?");
    // The n declines the question. After the new name, emptying the first line of goods deletes
    // that knife, and medkit in the second line changes another; Alt('n') carries this out and
    // goes on to fortress 2, where the next knife is added.
    warden.Type("n" + Tab + "last stand" + Alt('s') + EraseField + Tab + "medkit" + Alt('n'),
                "Deleted Knife");
    warden.Type(Enter, "Changed Knife to MEDKIT/3");
    warden.Type(Enter + "knife" + Alt('d'), "Added Knife");
    warden.Send(Enter);
    warden.Quit();

    for (const os::File& file : oldFiles)
        EXPECT_TRUE(file.WasErased()) << file.Name() << " was written in place";
    ReloadWorld();
    EXPECT_EQ(world.Fortresses[1].Name, "LAST STAND");
    const auto count = [&](int fortress, int device, int var2) {
        return std::ranges::count_if(world.Objects.Table, [&](const TItem& item) {
            return item.Device == device && item.Var2 == var2 &&
                   PlaceOf(item) == Place{InFortress, fortress, 0};
        });
    };
    // Of 30 knives one was deleted and one changed, which leaves 28 still bearing the 77. The
    // medkit and the knife of fortress 2 are new and have 0.
    EXPECT_EQ(count(1, device::Knife, 77), 28);
    EXPECT_EQ(count(1, device::SmallMedkit, 0), 1);
    EXPECT_EQ(count(2, device::Knife, 0), 1);
}

TEST_F(Warden, AFortressMadeInactiveIsAbandonedWithItsGoodsAndSleepersPutOnItsSquare) {
    // Level 1, X 4, Y 6. It is kept apart because the fortress record that holds it is all zeros
    // by the time of the checks.
    constexpr Place square{1, 4, 6};
    MoveTo(world.Fortresses[1], square);
    world.Objects.Create(Good(device::Knife));
    world.SaveAll();
    // Puts the player to sleep inside fortress 1, so he has to be moved out when it goes.
    MoveTo(sandy, {InFortress, 1, 0});
    UserFile::Open().Save(1, sandy);

    Editor warden("WARDEN");
    warden.Type(Alt('e') + "f", "1:Keep");
    warden.Click("No");
    warden.Send(Alt('d'));
    warden.Quit();

    ReloadWorld();
    EXPECT_FALSE(world.Fortresses[1].Active);
    EXPECT_EQ(BytesOf(world.Fortresses[1]), std::string(sizeof(TFortressRecord), '\0'));
    EXPECT_EQ(PlaceOf(world.Objects.Table[1]), square);
    EXPECT_EQ(PlaceOf(User()), square);
}

TEST_F(Warden, ReportsAGoodForWhichThereIsNoRoom) {
    while (world.Objects.Create({.Device = device::Knife, .MapLevel = 1}) != 0) continue;
    // Create returns 0 once the object table is full, which ends the loop above. The full table
    // must be on disk before WARDEN loads it.
    world.SaveAll();
    Editor warden("WARDEN");
    warden.Type(Alt('e') + "f" + Alt('s') + Tab + "medkit" + Alt('d'), "full. MEDKIT/3 was not created.");
}

TEST_F(Warden, ClonesALivingPlayerAndKillsTheClone) {
    Editor warden("WARDEN");
    warden.Type(Alt('e') + "c" + Alt('c') + "y", "(*) Yes");
    warden.Type(Alt('k') + "y", "Clone killed.");
    // Record 2 is a free player, and asking for a clone of him must leave clone record 2 empty.
    warden.Type(Enter + Alt('n') + Alt('c') + "y", "Player is not alive!");
    warden.Send(Enter + Alt('d'));
    warden.Quit();

    // A clone gets the maximum of 40 hit points, not the 7 that the player has left. Killing it
    // leaves names and hit points and clears only what says that it lives.
    const TCloneRecord killed{.RealName = sandy.RealName, .Alias = "SANDY", .HitPoints = 40};
    EXPECT_EQ(BytesOf(OpenCloneFile().Read(1)), BytesOf(killed));
    EXPECT_EQ(BytesOf(OpenCloneFile().Read(2)), BytesOf(TCloneRecord{}));
}

TEST_F(Warden, KeepsAnUnknownProviderWithAWarningAndSavesOnAStopSignal) {
    os::EraseFile(live_file::GameRecord);
    Editor warden("WARDEN");
    // The blanks tick the boxes of the first two parts, and two Tabs lead from a box to the name
    // of its provider. Both names are unknown, so the warnings come one after the other.
    warden.Type(Alt('e') + "p " + Tabs(2) + "nil user" + Tab + " " + Tabs(2) + "nobody" + Enter,
                "Puritron Part Rad Extract(#1) provider name \"NIL USER\"");
    warden.Type(Enter, "Storage Vessel(#2) provider name \"NOBODY\"");
    // The signal arrives while the second warning is still open. WARDEN must nevertheless save,
    // give the terminal back in order and exit with 0.
    warden.Signal(SIGTERM);
    EXPECT_EQ(warden.Finish(), 0);
    EXPECT_TRUE(warden.TerminalIsSane());
    EXPECT_THAT(warden.Received(), HasSubstr("Error - cannot open MDATA.DAT"));

    ReloadWorld();
    EXPECT_TRUE(world.GameRecord.PuritronSlots[2].Present);
    EXPECT_EQ(world.GameRecord.PuritronSlots[2].Provider, "NOBODY");
}

TEST_F(Warden, AProviderGivenANewNameIsNoLongerKnownByTheFormersNumber) {
    // The last value is the provider's number. The 7 must become 0 once another name is typed,
    // while slot 2 is not edited and keeps its 1.
    world.GameRecord.PuritronSlots[1] = {true, "", false, 7};
    world.GameRecord.PuritronSlots[2] = {false, "BOB", false, 1};
    world.SaveAll();
    Editor warden("WARDEN");
    warden.Type(Alt('e') + "p" + Tabs(2) + "nobody" + Enter, "Rad Extract(#1) provider name \"NOBODY\"");
    warden.Send(Enter);
    warden.Quit();

    ReloadWorld();
    EXPECT_EQ(world.GameRecord.PuritronSlots[1].ProviderNumber, 0);
    EXPECT_EQ(world.GameRecord.PuritronSlots[2].ProviderNumber, 1);
}

TEST_F(Warden, ShowsTheLogTheObjectsAndTheMail) {
    world.Objects.Create(
        {.Device = device::LargeMedkit, .X = 104, .Y = 9, .MapLevel = 2, .Application = 1, .Uses = 6});
    world.SaveAll();
    Editor warden("WARDEN");
    warden.Type(Alt('u') + "v", "Log file does not exist.");
    // A line of the list gives level, X and Y, then the name with the uses left.
    warden.Type(Alt('u') + "o", " 2  104   9  MEDKIT/6");
    warden.Type(Alt('m') + "r", "No messages are present.");

    // The messages are added while WARDEN is running, so the reader has to look at the message
    // base anew when it is opened again.
    for (const char* subject : {"First", "Second"})
        MessageBase::Open().AppendMessage(
            {{.From = "SANDY", .Subject = subject}, {subject + std::string(" body")}});
    warden.Type(Enter + Alt('m') + "r" + "p", "Number: 1 of 2");
    // The first n leads to message 2, and the second finds nothing further and stays there.
    warden.Type("nn", "Subject: Second");
    warden.ExpectOnScreen("Second body");
    // The header from the first row, the body in rows 8 to 15 and its scroll bar in row 16.
    const std::string screen = warden.ScreenText();
    const auto rows = Split(screen, '\n');
    const auto frame =
        std::ranges::find_if(rows, [](const auto& row) { return Contains(row, "Message Reader"); });
    // Keeps frame[16] inside the screen: of 25 rows the title may stand at index 8 at the latest.
    // It also stops the test if no title was found, since frame then equals the end.
    ASSERT_LE(frame - rows.begin(), std::ssize(rows) - 17);
    EXPECT_THAT(frame[1], HasSubstr(" Number: 2 of 2"));
    EXPECT_THAT(frame[4], HasSubstr("Subject: Second"));
    EXPECT_THAT(frame[8], HasSubstr("Second body"));
    EXPECT_THAT(frame[16], HasSubstr("\x11\xB0\xB0"));
}

TEST_F(Warden, StopsWithALineWhenAFileIsMissingOrDamaged) {
    // A null Content stands for a missing file; any other text replaces the whole file and is too
    // short for it.
    const struct {
        const char *File, *Content, *Line;
    } faults[] = {
        {"USERS.DAT", nullptr, "Error - Cannot open user file."},
        {"USERS.DAT", "short", "Error - USERS.DAT has been corrupted!"},
        {"OBJECTS.DAT", nullptr, "Error - Cannot open object file."},
        {"OBJECTS.DAT", "odd", "Error - OBJECTS.DAT is corrupted!"},
        {"USERIDX.DAT", nullptr, "Error - trouble loading USERIDX.DAT"},
        {"BASES.DAT", nullptr, "Error - cannot open BASES.DAT"},
        {"MDATA.DAT", "short", "Error - MDATA.dat has been corrupted."},
        {"CLONES.DAT", nullptr, "Error - cannot open CLONES.DAT"},
        {"CLONES.DAT", "short", "Error - CLONES.DAT has been corrupted!"},
    };
    for (const auto& fault : faults) {
        const std::string sound = os::ReadFile(fault.File);
        fault.Content ? PutFile(fault.File, fault.Content) : os::EraseFile(fault.File);
        const Outcome outcome = RunProgram("WARDEN");
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_THAT(outcome.Output, HasSubstr(fault.Line));
        // The sound contents go back after each case, or the next start would stop at this fault
        // instead of its own.
        PutFile(fault.File, sound);
    }
    // The clones are opened last, after the world's record, whose loss only warns.
    for (const char* file : {"MDATA.DAT", "CLONES.DAT"}) os::EraseFile(file);
    EXPECT_THAT(RunProgram("WARDEN").Output,
                testing::ContainsRegex("cannot open MDATA.DAT.*\n.*cannot open CLONES.DAT"));
}

TEST_F(Warden, RefusesWhatTheGameRefusesAndWritesNothing) {
    // With a letter in the base, the message files have contents to spoil, and its text can be cut
    // short at the end.
    MessageBase::Open().AppendMessage({{.From = "SANDY"}, {"a letter"}});
    for (const auto& [file, line, excess] : LiveFileLines) {
        const std::string sound = os::ReadFile(file);
        // Fills the file with 0xFF bytes at its sound length plus the excess listed for it, so a
        // fault can lie in the contents, or in the length as well.
        PutFile(file, std::string(sound.size() + excess, '\xFF'));
        const auto before = AllFiles();
        const Outcome outcome = RunProgram("WARDEN");
        EXPECT_EQ(outcome.ExitCode, 1) << file;
        EXPECT_THAT(outcome.Output, HasSubstr(line));
        EXPECT_THAT(FilesChangedSince(before), IsEmpty()) << file;
        PutFile(file, sound);
    }
    PutFile("MSGBDY.DAT", "a let");
    EXPECT_THAT(RunProgram("WARDEN").Output, HasSubstr("Error - MSGBDY.DAT is corrupted!"));
}

TEST_F(Warden, HelpFollowsTheContextAndOpensOnce) {
    Editor warden("WARDEN");
    warden.Type(F1, "Could not open help file.");
    // The file appears while WARDEN is running, so a failed attempt to open it must not be
    // remembered.
    PutFile("WARDEN.HLP", os::ReadFile(BuildPath("world/WARDEN.HLP")));
    warden.Type(Enter + Alt('e') + Down + F1, "Help: Fortress editor");
    // F1 is pressed twice but Escape only once. If the second press had opened another window, a
    // help title would still be on the screen.
    warden.Type(Enter + "c" + F1 + F1, "Help: Clone editor");
    warden.Send(Escape);
    warden.ExpectGone("Help:");
    warden.ExpectOnScreen("Clone Editor");
}

TEST_F(Warden, RestoresSavedOptionsAndAnswersOnlyTheMainButton) {
    Editor warden("WARDEN");
    warden.Click("Editors", Editor::Button::Right);
    warden.Click("Options");
    warden.Click("Mouse");
    warden.Type(Right + Tab + " " + Enter + Alt('o') + "v" + End + Up + Enter + Alt('o') + "r",
                "No configuration file found.");
    warden.Send(Enter + Alt('o') + "s");
    warden.Quit();
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end.
    EXPECT_EQ(os::ReadFile("NEWZARED.CFG"), std::string("\x02\x01\x09\x00\x01", 5));

    Editor again("WARDEN");
    // The saved options have exchanged the mouse buttons: the left click on Options must now do
    // nothing, and the right one opens the Editors menu.
    again.Click("Options");
    again.Click("Editors", Editor::Button::Right);
    again.ExpectOnScreen("Puritron");
    // Four bytes where a saved file has five, so the length alone is wrong.
    PutFile("NEWZARED.CFG", "four");
    again.Type(Alt('o') + "r", "Invalid configuration file.");
}
