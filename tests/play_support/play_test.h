// Plays the game as a caller would: keys in, screen and files out, and no pause costs any time.
// Every visit runs in a child process and ends through the exit chain, so the next finds what it saved.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/live_state.h"
#include "tests/support/child.h"
#include "tests/support/fake_line.h"
#include "tests/support/scratch.h"

/// The fixture's game text n reads "[n]"; see tests/fixture_world.
enum class World { Fixture, Bundled };

/// Who calls, and when. It may change from one visit to the next.
struct Visitor {
    std::string Name = "ADA LOVELACE";
    bool Ansi = false;
    int Minutes = 60;
    os::DateTime Date{.Year = 2026, .Month = 3, .Day = 5, .Hour = 12};
    int Seed = 1;
    std::vector<std::string> Switches{"/NOAUTOMAINT"};
    /// What the world asks of him before the body of a Visit; the fixture asks nothing.
    std::string LogOnKeys;
};

/// Writes the GAME.CTL, unless there is one, and the drop file of a remote call on node 1.
void PutDropFile(const Visitor& visitor);

/// Each test has a copy of the world without live files, so its first caller becomes user 1.
class PlayTest : public ScratchTest {
protected:
    using Body = std::function<void()>;

    explicit PlayTest(World world = World::Fixture);

    /// The whole of RunGame; the line drops when the keys run out. Returns all that the caller was sent.
    /// The script may add to the line's after the keys.
    std::string Play(std::string_view keys, const Body& script = {});
    /// Starts up, logs on, and runs the body, which must come to its end with these keys. It may set and
    /// expect anything, but no variable that it changes outlives it. Returns what it sent the caller.
    std::string Visit(std::string_view keys, const Body& body);
    std::string Visit(const Body& body) { return Visit("", body); }
    /// The same for a body that must halt the game, or lose its caller.
    std::string VisitUntilHalt(std::string_view keys, const Body& body);

    // Within a visit.
    static FakeLine& Line();
    /// What the caller was sent since the body began, or since this was last asked.
    static std::string Seen() { return Line().TakeOutput(); }
    /// The 24 rows of the node's screen, each ended by a line feed.
    static std::string ScreenText();

    // Between visits. To change the files, set CurrentUser or the tables in a Visit.
    static TUserRecord StoredUser(int number = 1);
    static WorldImages StoredWorld();
    /// Empty for a missing file.
    static std::string FileText(std::string_view name);

    Visitor visitor;
    /// Of the last visit.
    Outcome outcome;

private:
    std::string Call(const Body& run);
    std::string RunBody(std::string_view keys, const Body& body, bool halts);
};

/// A living character at the place, as another caller's visit would have left him. Within a visit.
TUserRecord AddPlayer(int number, std::string_view name, Place place);
/// An active fortress without devices. Within a visit.
TFortressRecord& AddFortress(int number, int owner, Place place);
