/*
 * Runs a visit to the game in a child process and hands back what the caller was sent. Call writes
 * the drop file, puts a fake clock and a fake line in place and ends with Halt. Play runs the
 * whole game on it, while RunBody starts up, logs on and then runs a test's own code. CurrentLine
 * is set inside the child, so Line() and what builds on it work only during a visit. What passes
 * between visits is the files in the scratch folder.
 */
#include "tests/play_support/play_test.h"

#include "common/exit_chain.h"
#include "common/random.h"
#include "door/input.h"
#include "door/output.h"
#include "engine/run_game.h"
#include "platform/console/grid_console.h"
#include "play/walk/log_on.h"
#include "storage/text_file.h"
#include "tests/support/fake_clock.h"
#include "tests/support/paths.h"

namespace {

FakeLine* CurrentLine = nullptr;

}  // namespace

void PutDropFile(const Visitor& visitor) {
    if (!os::FileExists("GAME.CTL")) PutFile("GAME.CTL", JoinLines({"BBSNAME Test Board", "BBSTYPE RBBS"}));
    // A name without a blank gives npos, which the minimum cuts to the length, so that
    // substr(blank) yields an empty last name and does not throw. "ADA LOVELACE" splits into "ADA"
    // and " LOVELACE", the blank kept.
    const std::size_t blank = std::min(visitor.Name.find(' '), visitor.Name.size());
    PutFile("DORINFO1.DEF", JoinLines({"Test Board", "THE", "SYSOP", "COM1", "38400 BAUD,N,8,1", "0",
                                       visitor.Name.substr(0, blank), visitor.Name.substr(blank), "Nowhere",
                                       visitor.Ansi ? "2" : "0", "10", IntToStr(visitor.Minutes)}));
}

PlayTest::PlayTest(World world) {
    CopyFolder(BuildPath(world == World::Fixture ? "fixture_world" : "world"));
    // The copied GAME.CTL must go, or PutDropFile would keep it and not write its own.
    os::EraseFile("GAME.CTL");
}

std::string PlayTest::Call(const Body& run) {
    PutDropFile(visitor);
    outcome = RunInChild([&] {
        const FakeClock clock(visitor.Date);
        FakeLine line;
        CurrentLine = &line;
        run();
        // Halting here, with clock and line still in scope, lets exit handlers read Line().
        Halt();
    });
    EXPECT_LT(outcome.ExitCode, 128) << outcome.Errors;
    return outcome.Output;
}

std::string PlayTest::Play(std::string_view keys, const Body& script) {
    return Call([&] {
        Line().Echo = true;
        // The seeding is queued ahead of the keys, and whatever the script adds comes behind both.
        Line().Then([&] { SeedRandom(visitor.Seed); }).Type(keys);
        if (script) script();
        RunGame(visitor.Switches);
    });
}

std::string PlayTest::RunBody(std::string_view keys, const Body& body, bool halts) {
    return Call([&] {
        // The values index Faults. A Visit must exit at Ended, a VisitUntilHalt at Running; an
        // exit at Starting is a fault for both.
        enum { Starting, Running, Ended } stage = Starting;
        AtExit([&] {
            if (stage == (halts ? Running : Ended)) return;
            constexpr const char* Faults[] = {"The game halted before the body",
                                              "The body ran out of keys or halted", "The body did not halt"};
            ADD_FAILURE() << Faults[stage] << ", after:\n" << Line().Output();
        });
        Line().Type(visitor.LogOnKeys);
        StartGame(visitor.Switches);
        // A body sets the tables in memory as it likes, and stores them when it means to.
        WorldCheckedAtWaits = false;
        LogOn();
        // Drops what the log on sent, so that the body's first Seen() begins with its own output.
        Seen();
        ResetLineState();
        // Seeded after the log on, so that random numbers drawn there do not shift the body's.
        SeedRandom(visitor.Seed);
        Line().Type(keys).Echo = true;
        stage = Running;
        body();
        stage = Ended;
        // Call would halt too, but only after this lambda had returned, and the exit handler
        // refers to its local stage.
        Halt();
    });
}

std::string PlayTest::Visit(std::string_view keys, const Body& body) { return RunBody(keys, body, false); }

std::string PlayTest::VisitUntilHalt(std::string_view keys, const Body& body) {
    return RunBody(keys, body, true);
}

FakeLine& PlayTest::Line() { return *CurrentLine; }

std::string PlayTest::ScreenText() {
    const console::Screen& screen = static_cast<console::GridConsole&>(console::Current()).Grid();
    std::string text;
    // Rows count from 1 and the last is left out: 25 rows give 24 lines.
    for (int row = 1; row < screen.Rows(); ++row) text += screen.RowText(row) + '\n';
    return text;
}

TUserRecord PlayTest::StoredUser(int number) { return UserFile::Open().Load(number); }

WorldImages PlayTest::StoredWorld() {
    WorldImages world;
    for (const Image image : AllImages) {
        EXPECT_EQ(world.Load(image), LoadResult::Loaded);
    }
    return world;
}

std::string PlayTest::FileText(std::string_view name) { return os::ReadFileIfPresent(name).value_or(""); }

TUserRecord AddPlayer(int number, std::string_view name, Place place) {
    TUserRecord user{.RealName = name,
                     .Alias = name,
                     .HitPoints = 50,
                     .MaxHitPoints = 50,
                     .Strength = 20,
                     .Dexterity = 20,
                     .Agility = 20,
                     .Level = 1,
                     .Alive = true,
                     .UserNumber = number};
    // The place must be set before the record is saved and the position entry made from it, or the
    // two would miss it.
    MoveTo(user, place);
    SaveUserRecord(number, user);
    UpdatePositionEntry(number, user);
    return user;
}

TFortressRecord& AddFortress(int number, int owner, Place place) {
    TFortressRecord& fortress = FortressTable[number];
    // Assigning a whole record resets the fields not named here. Unlike AddPlayer, this saves
    // nothing itself.
    fortress = {.Owner = owner, .Name = "FORT " + IntToStr(number), .Password = "SESAME", .Active = true};
    MoveTo(fortress, place);
    return fortress;
}
