// Which live files the game and WARDEN take, and which they refuse as damaged.
#include "storage/live_file_check.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <functional>
#include <map>
#include <random>

#include "storage/live_files.h"
#include "storage/maintenance_date.h"
#include "storage/message_base.h"
#include "tests/support/child.h"
#include "tests/support/live_file_lines.h"
#include "tests/support/scratch.h"

namespace {

using Change = std::function<void(TMDataRecord&)>;

/// Its first byte: a flag's value, a name's length.
void SetFirstByte(Record auto& field, int value) { WritableBytesOf(field)[0] = static_cast<char>(value); }

/// As a long game leaves it: every part won and voted for, full names, full lists, a stamp.
TMDataRecord PlayedGame() {
    TMDataRecord game;
    // A name of 25 characters is full; the refusals below set its length byte to 26.
    for (TPuritronSlot& slot : game.PuritronSlots) slot = {true, std::string(25, 'N'), true, 255};
    for (TStatisticsRecord& counts : game.Statistics) {
        // TotalA may be negative, unlike TotalB and TotalC, for which the test of refusals expects
        // -1 to be turned down. The day's total stands at the largest signed 32-bit value.
        counts = {.CountA = 1, .TotalA = -50, .LastName = std::string(25, 'N'), .DayTotalC = 2147483647};
    }
    for (TTerrainOverride& change : game.TerrainOverrides) change = {125, 125, 16, 255};
    // 64 is the highest count that is taken; 65 is refused below.
    game.TerrainOverrideCount = 64;
    game.TaxCollected = 9;
    game.MaintenanceStamp = PackDateTime({.Year = 2107, .Month = 12, .Day = 31, .Hour = 23, .Minute = 59});
    return game;
}

TEST(GameRecordCheck, TakesWhatAGameWrites) {
    EXPECT_TRUE(HoldsSoundValues(TMDataRecord{}));
    EXPECT_TRUE(HoldsSoundValues(PlayedGame()));
    TMDataRecord game = PlayedGame();
    // The list is counted from 1, so a count of 3 covers entries 1 to 3, and entry 4 is not judged
    // whatever it holds.
    game.TerrainOverrideCount = 3;
    game.TerrainOverrides[4].X = 1000;  // left behind when the list shrank
    // Any byte but 0 reads as true, as a data set's script may store it.
    SetFirstByte(game.PuritronSlots[4].Present, 2);
    SetFirstByte(game.PuritronSlots[9].Reroll, 255);
    EXPECT_TRUE(HoldsSoundValues(game));
}

TEST(GameRecordCheck, RefusesWhatNoGameWrites) {
    // Each change spoils one thing in a record that is otherwise sound, so a refusal can be put
    // down to it. The values lie just past the edge where there is one: a name length of 26 for 25
    // characters, 65 overrides for 64, map level 256 where 255 is taken, month 13. The minute case
    // sets the bits of 60 over the 59 already there, and 59 | 60 is 63.
    const std::pair<const char*, Change> cases[] = {
        {"provider", [](TMDataRecord& game) { SetFirstByte(game.PuritronSlots[1].Provider, 26); }},
        {"last name", [](TMDataRecord& game) { SetFirstByte(game.Statistics[12].LastName, 255); }},
        {"first count", [](TMDataRecord& game) { game.Statistics[4].CountA = -1; }},
        {"second count", [](TMDataRecord& game) { game.Statistics[5].CountB = -1; }},
        {"count", [](TMDataRecord& game) { game.Statistics[2].CountC = -1; }},
        {"sum", [](TMDataRecord& game) { game.Statistics[3].TotalB = -1; }},
        {"last sum", [](TMDataRecord& game) { game.Statistics[6].TotalC = -1; }},
        {"day's sum", [](TMDataRecord& game) { game.Statistics[1].DayTotalB = -1; }},
        {"day's last sum", [](TMDataRecord& game) { game.Statistics[7].DayTotalC = -1; }},
        {"tax", [](TMDataRecord& game) { game.TaxCollected = -1; }},
        {"tax pool", [](TMDataRecord& game) { game.TaxPoolExtra = -1; }},
        {"first total", [](TMDataRecord& game) { game.TotalCountA = -1; }},
        {"days", [](TMDataRecord& game) { game.TotalCountB = -1; }},
        {"overrides", [](TMDataRecord& game) { game.TerrainOverrideCount = 65; }},
        {"override", [](TMDataRecord& game) { game.TerrainOverrides[64].MapLevel = 256; }},
        {"month", [](TMDataRecord& game) { game.MaintenanceStamp = PackDateTime({.Month = 13, .Day = 1}); }},
        {"minute", [](TMDataRecord& game) { game.MaintenanceStamp |= 60 << 5; }},
    };
    for (const auto& [name, change] : cases) {
        // The record is built anew for every case, so that an earlier change cannot cause a later
        // refusal.
        TMDataRecord game = PlayedGame();
        change(game);
        EXPECT_FALSE(HoldsSoundValues(game)) << name;
    }
    // Past the list lie the count and the parts, which on a fresh record would read as a sound override.
    TMDataRecord fresh;
    fresh.TerrainOverrideCount = 65;
    EXPECT_FALSE(HoldsSoundValues(fresh)) << "overrides of a fresh record";
}

// The generator is seeded with the size, so one size gives the same bytes in every run and a
// failure can be repeated.
std::string Noise(std::size_t size) {
    std::mt19937 random(size);
    std::string noise(size, 0);
    for (char& byte : noise) byte = static_cast<char>(random());
    return noise;
}

/// Changes record `number` of the file, counted from 0; a table is one record.
template <Record T>
void ChangeRecord(std::string_view file, int number, const std::function<void(T&)>& change) {
    // The whole file is read, one record is copied out, changed and put back at its old offset.
    // Record 255 of USERS.DAT, at 795 bytes each, starts at byte 202725. The record must already
    // be there: an offset behind the end makes substr throw.
    std::string bytes = os::ReadFile(file);
    T record = RecordFrom<T>(std::string_view(bytes).substr(number * sizeof(T)));
    change(record);
    // As many bytes go in as come out, so the file keeps its length and only the changed value can
    // be what the check objects to.
    bytes.replace(number * sizeof(T), sizeof(T), BytesOf(record));
    PutFile(std::string(file), bytes);
}

// Fills the scratch directory with a set of live files whose values go up to their limits. The
// tests then damage or erase files of this set, so its soundness, which the first test confirms,
// is what gives their results a meaning.
class LiveFileCheck : public ScratchTest {
protected:
    /// As a long game leaves them: full names and lists, every flag set, a freed record, an emptied team,
    /// letters of every length, one deleted.
    LiveFileCheck() {
        UserFile::CreateIfMissing();
        CreateCloneFileIfMissing();
        TUserRecord user{.RealName = std::string(35, 'R'), .Alias = std::string(25, 'A'), .Alive = true};
        user.ExpertMode = user.ColouredMap = user.ForcedAnsi = user.ChargeUseOff = true;
        user.DeliveryMissionTaken = user.MissionItemHandedIn = user.BonusGranted = true;
        // The highest team number that is taken; MaxTeams + 1 is refused below.
        user.Team = MaxTeams;
        UserFile users = UserFile::Open();
        users.Save(MaxUsers, user);
        // Only the name changes before the record is stored again as number 1, so a freed record
        // still carries the alias, flags and team of the character who had it.
        user.RealName = FreeUserName;
        users.Save(1, user);
        OpenCloneFile().Write(MaxUsers, {.RealName = user.RealName, .Alias = user.Alias, .Alive = true});

        WorldImages world;
        // 255 is the largest coordinate that one byte holds, and it is given to the last user's
        // position.
        world.Positions[MaxUsers] = {255, 255, 255, true};
        world.Objects.Create({.Device = 1024, .Var1 = -1, .X = 255, .Y = 255, .MapLevel = 255});
        world.Fortresses[MaxFortresses] = {.Owner = 255,
                                           .Name = std::string(20, 'F'),
                                           .Password = std::string(8, 'P'),
                                           .Active = true,
                                           .UnionListing = true};
        world.GameRecord = PlayedGame();
        // Five members fill the team, and the name and the password have their full 30 and 8
        // characters.
        world.Teams[MaxTeams] = {{{1, 2, 3, 4, 5}}, 5, std::string(30, 'T'), std::string(8, 'P')};
        // A team without members keeps its name and password, and must still pass.
        world.Teams[1] = {{{0, 0, 0, 0, 0}}, 0, "LEFT", "ALONE"};
        world.SaveAll();

        MessageBase letters = MessageBase::Open();
        const TMessageHeader longest{std::string(35, 'F'), std::string(35, 'T'), std::string(72, 'S'),
                                     std::string(19, 'D')};
        // The largest letter: 100 lines of 78 characters. The next one has no lines, so both ends
        // of the range are in the file.
        letters.AppendMessage({longest, std::vector<std::string>(100, std::string(78, 'L'))});
        letters.AppendMessage({longest, {}});
        letters.MarkSenderEnded(1);
        // A deleted letter keeps its entry in the index, so the check still meets it.
        letters.DeleteMessage(2);
    }
};

TEST_F(LiveFileCheck, TakesWhatAGameWritesAndWhatIsMissing) {
    // This also guards the other tests: were the fixture's own files refused, their expected lines
    // would prove nothing.
    EXPECT_EQ(FindDamagedLiveFile(), std::nullopt);
    for (const LiveFileLine& file : LiveFileLines) os::EraseFile(file.File);
    for (const char* file : {"MSGBDY.DAT", "USERIDX.DAT"}) os::EraseFile(file);
    // A file that is not there is no damage, so the check finds nothing even in a directory that
    // has lost its live files.
    EXPECT_EQ(FindDamagedLiveFile(), std::nullopt);
}

TEST_F(LiveFileCheck, NamesAFileOfOtherBytesAndLeavesItAsItIs) {
    // For every listed file the damage has the length of the sound file plus the listed excess.
    // Both fills must lead to the line that belongs to the file.
    for (const auto& [file, line, excess] : LiveFileLines) {
        const std::string sound = os::ReadFile(file);
        const std::size_t size = sound.size() + excess;
        for (const std::string& damage : {std::string(size, '\xFF'), Noise(size)}) {
            PutFile(file, damage);
            EXPECT_EQ(FindDamagedLiveFile(), line) << file;
            // The check may only read. The comparison stands inside EXPECT_TRUE so that a failure
            // prints the file's name and not its whole content.
            EXPECT_TRUE(os::ReadFile(file) == damage) << file;
        }
        // The sound content returns before the next file is damaged; otherwise the check could
        // name this file again instead of the next one.
        PutFile(file, sound);
    }
    // As before it was checked: the table is read, and there is not enough of it.
    PutFile("USERIDX.DAT", std::string(1019, '\0'));
    // One byte short of the 1,020 that the positions take. Here the check returns no line but ends
    // the process with ENODATA and names the file among the errors, so it has to run in a child.
    const Outcome shortTable = RunInChild([] { FindDamagedLiveFile(); });
    EXPECT_EQ(shortTable.ExitCode, ENODATA);
    EXPECT_THAT(shortTable.Errors, testing::HasSubstr("USERIDX.DAT"));
}

TEST_F(LiveFileCheck, TakesWhatTheGameReadsWithoutHarm) {
    // Any byte but 0 reads as true, and a data set's scripts may store one.
    ChangeRecord<TUserRecord>("USERS.DAT", 255, [](auto& user) { SetFirstByte(user.BonusGranted, 2); });
    // Record 0 may be blank, while record 9 without a name is refused in the next test.
    ChangeRecord<TUserRecord>("USERS.DAT", 0, [](auto& user) { user = {}; });  // it holds nobody
    ChangeRecord<TCloneRecord>("CLONES.DAT", 255, [](auto& clone) { SetFirstByte(clone.Alive, 255); });
    ChangeRecord<TFortressTable>("BASES.DAT", 0, [](auto& table) { SetFirstByte(table[9].Active, 2); });
    ChangeRecord<TPlayerPositionTable>("USERIDX.DAT", 0,
                                       [](auto& table) { SetFirstByte(table[255].Alive, 2); });
    // The first object is read and skipped, and only the first 1,020 bytes of the positions are read.
    ChangeRecord<TItem>("OBJECTS.DAT", 0, [](auto& object) { object.Uses = 1; });
    // Four bytes too many: the file has 1,024 and is still taken.
    PutFile("USERIDX.DAT", os::ReadFile("USERIDX.DAT") + "more");
    // The changes pile up and are checked together, so a failure shows the line of the file
    // concerned but not which change to it was refused.
    EXPECT_EQ(FindDamagedLiveFile(), std::nullopt);
}

TEST_F(LiveFileCheck, RefusesAValueThatNoWriterStores) {
    // Damage works on the files as the fixture left them, and Line is the full text that must come
    // back. Capitals and the closing mark differ from file to file, so the texts cannot be built
    // from the file name.
    const struct {
        const char* What;
        std::function<void()> Damage;
        std::string_view Line;
    } cases[] = {
        {"real name",
         [] {
             // Record 0 may be blank, but its name is still held to its limit: 36 is one more than
             // the 35 characters that fit.
             ChangeRecord<TUserRecord>("USERS.DAT", 0, [](auto& user) { SetFirstByte(user.RealName, 36); });
         },
         "Error - USERS.DAT has been corrupted!"},
        {"alias",
         [] { ChangeRecord<TUserRecord>("USERS.DAT", 7, [](auto& user) { SetFirstByte(user.Alias, 200); }); },
         "Error - USERS.DAT has been corrupted!"},
        {"team",
         [] { ChangeRecord<TUserRecord>("USERS.DAT", 255, [](auto& user) { user.Team = MaxTeams + 1; }); },
         "Error - USERS.DAT has been corrupted!"},
        {"record without a name",
         [] { ChangeRecord<TUserRecord>("USERS.DAT", 9, [](auto& user) { user.RealName = ""; }); },
         "Error - USERS.DAT has been corrupted!"},
        // Neither a free record nor a character: no caller could be given one.
        {"register of zeros", [] { PutFile("USERS.DAT", std::string(256 * sizeof(TUserRecord), '\0')); },
         "Error - USERS.DAT has been corrupted!"},
        {"one user too many",
         [] {
             // The extra record is a copy of a sound one, so nothing but the number of records can
             // be the reason for the refusal.
             PutFile("USERS.DAT",
                     os::ReadFile("USERS.DAT") + std::string(BytesOf(UserFile::Open().Load(MaxUsers))));
         },
         "Error - USERS.DAT has been corrupted!"},
        {"one clone too many",
         [] { PutFile("CLONES.DAT", os::ReadFile("CLONES.DAT") + std::string(sizeof(TCloneRecord), '\0')); },
         "Error - CLONES.DAT has been corrupted!"},
        {"clone's alias",
         [] {
             // One more than the 25 characters of an alias.
             ChangeRecord<TCloneRecord>("CLONES.DAT", 3, [](auto& clone) { SetFirstByte(clone.Alias, 26); });
         },
         "Error - CLONES.DAT has been corrupted!"},
        {"fortress name",
         [] {
             // The fortresses are stored as one table, so the record number is 0 and the fortress
             // is picked inside the table. Its name holds 20 characters.
             ChangeRecord<TFortressTable>("BASES.DAT", 0,
                                          [](auto& table) { SetFirstByte(table[1].Name, 21); });
         },
         "Error - BASES.DAT has been corrupted!"},
        {"fortress password",
         [] {
             // The password holds 8 characters, and a length byte of 9 would reach past them.
             ChangeRecord<TFortressTable>("BASES.DAT", 0,
                                          [](auto& table) { SetFirstByte(table[75].Password, 9); });
         },
         "Error - BASES.DAT has been corrupted!"},
        {"game record",
         [] {
             // The same count that HoldsSoundValues refuses above, met this time through the file.
             ChangeRecord<TMDataRecord>("MDATA.DAT", 0, [](auto& game) { game.TerrainOverrideCount = 65; });
         },
         "Error - MDATA.dat has been corrupted."},
        {"members",
         [] { ChangeRecord<TTeamTable>("TEAMS.DAT", 0, [](auto& teams) { teams[10].MemberCount = 6; }); },
         "Error - Teams.Dat has been corrupted."},
        {"team name",
         [] {
             // A team's name holds 30 characters.
             ChangeRecord<TTeamTable>("TEAMS.DAT", 0, [](auto& teams) { SetFirstByte(teams[4].Name, 31); });
         },
         "Error - Teams.Dat has been corrupted."},
        {"subject",
         [] {
             // Records are counted from 0 and letters from 1, so this is letter 2, which the
             // fixture deleted: a deleted letter's subject must still keep to its 72 characters.
             ChangeRecord<TMessageIndex>("MSGIDX.DAT", 1,
                                         [](auto& letter) { SetFirstByte(letter.Subject, 73); });
         },
         "Error - MSGIDX.DAT is corrupted!"},
        {"lines",
         [] { ChangeRecord<TMessageIndex>("MSGIDX.DAT", 0, [](auto& letter) { letter.LineCount = 101; }); },
         "Error - MSGIDX.DAT is corrupted!"},
        {"text before the file",
         [] { ChangeRecord<TMessageIndex>("MSGIDX.DAT", 0, [](auto& letter) { letter.BodyOffset = -1; }); },
         "Error - MSGIDX.DAT is corrupted!"},
        {"text behind the file",
         [] { ChangeRecord<TMessageIndex>("MSGIDX.DAT", 0, [](auto& letter) { ++letter.BodyLength; }); },
         "Error - MSGBDY.DAT is corrupted!"},
    };
    // The last case changes MSGIDX.DAT, yet MSGBDY.DAT is blamed: the index entry is sound in
    // itself, but with one byte more the text runs past the end of the body file.
    for (const auto& [what, damage, line] : cases) {
        std::map<std::string, std::string> sound;
        // A case does not tell which file it will change, so the content of every file is kept
        // before the damage is done.
        for (const std::string& file : os::FindFiles("")) sound[file] = os::ReadFile(file);
        damage();
        EXPECT_EQ(FindDamagedLiveFile(), line) << what;
        // Putting all of it back gives the next case the fixture's files again. It also cuts off
        // records that a case appended.
        for (const auto& [file, content] : sound) PutFile(file, content);
    }
}

}  // namespace
