// Callers who hit keys at random in the bundled world. Left alone they would soon die near the first town, so
// now and then each is made strong again and set down at some entrance.
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <array>
#include <map>
#include <random>

#include "common/exit_chain.h"
#include "door/caller.h"
#include "gamedata/data_set.h"
#include "gamedata/door_codes.h"
#include "gamedata/items.h"
#include "gamedata/level_maps.h"
#include "gamedata/npc_fortresses.h"
#include "gamedata/places.h"
#include "gamedata/run_state.h"
#include "tests/play_support/play_test.h"
#include "tests/world/drifter.h"

namespace {

// Plays the bundled world with dice for a player, many visits to a seed, and searches its output
// and logs for fault texts. KeyMasher answers whenever the line wants a key, one key at a time
// from a planned string that either Invent or an errand fills. An errand refits the player, moves
// him and plans the key G. How many keys a visit took comes back to the test through a file, and
// the test goes on with new visits until the seed's keys are spent.
constexpr int Seeds = 8, KeysPerSeed = 12500, KeysPerVisit = 1250, KeysPerErrand = 70;
/// Far more than a visit needs. A loop that never waits for a key is killed by it.
constexpr rlim_t ProcessorSecondsPerVisit = 120;

constexpr const char* Callers[] = {"ADA LOVELACE", "ALAN TURING", "GRACE HOPPER"};
constexpr const char* Warlords[] = {"Mother Tallow", "Captain Marl", "Foreman Grist",
                                    "Old Blackdamp", "The Ragman",   "Queen Halite"};
constexpr const char* KeyCountFile = "KEYS.TXT";

constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789? ";
/// What prompts take as a line, and what they ought to refuse.
constexpr const char* Words[] = {
    "Y",    "Y",     "Y",     "Q",    "?",  "ALL",  "CELL", "Ada",   "PLEASE",     "key",
    "code", "badge", "queen", "%1|&", "-1", "2500", "256",  "65536", "2147483648", "99999999999999999999"};

const Outfit Outfits[] = {{5, "Brine Pike", "Long Rifle", "Hull Plate", {"Slugs"}},
                          {15, "Shock Maul", "Arc Pistol", "Watch Mail", {"Cells"}},
                          {40, "Daybreak", "Sun Cannon", "Mirror Suit", {"Plasma"}}};

/// Takes over the line, and hangs up when his keys are spent.
class KeyMasher {
public:
    KeyMasher(FakeLine& line, int seed, int keys) : line_(line), dice_(seed), allowed_(keys) {
        line_.Then([this] { Answer(); });
    }

    int Pressed() const { return pressed_; }
    bool HasKeysLeft() const { return pressed_ < allowed_; }

private:
    // Gives 0 to sides - 1, so sides must not be 0. The standard fixes the numbers of mt19937 but
    // not those of its distributions; with a plain remainder a seed repeats its rolls under
    // another library too.
    int Roll(std::size_t sides) { return static_cast<int>(dice_() % sides); }
    auto Pick(const auto& choices) { return choices[Roll(std::size(choices))]; }

    void Answer() {
        const std::string screen = line_.TakeOutput();
        // Escape codes count as wrong only if colour was off at the last key and still is. Output
        // from around a change of the setting may rightly hold some.
        EXPECT_FALSE(plain_ && !Caller.AnsiEnabled && Contains(screen, "\x1B")) << screen;
        plain_ = !Caller.AnsiEnabled;
        if (!HasKeysLeft()) return;
        // An errand waits for such a prompt and drops what was still planned. The distance counts
        // from its real start: begun at key 95, the next is due from key 165 on.
        if (Contains(screen, " for help)") && pressed_ >= nextErrand_) StartErrand();
        // Invent gives at least one character, so there is a key to take below.
        if (planned_.empty()) planned_ = Invent();
        line_.Type(planned_.substr(0, 1)).Then([this] { Answer(); });
        planned_.erase(0, 1);
        ++pressed_;
    }

    std::string Invent() {
        // The bounds add up: 66 in 100 are a single character, 8 Enter, 6 a menu key, 10 a number,
        // 8 a word and 2 any byte at all, zero included.
        const int kind = Roll(100);
        if (kind < 66) return {Pick(Letters)};
        if (kind < 74) return "\r";
        if (kind < 80) return Pick(std::array{"Y", "Y", "Q", "S\r"});
        // Small numbers come more often: half the rolls go to 0 to 4, half to 0 to 19. So 3 has a
        // chance of 1/10 + 1/40, and 12 only 1/40.
        if (kind < 90) return IntToStr(Roll(Pick(std::array{5, 20}))) + '\r';
        if (kind < 98) return std::string(Pick(Words)) + '\r';
        return {static_cast<char>(Roll(256))};
    }

    void StartErrand() {
        nextErrand_ = pressed_ + KeysPerErrand;
        Refit();
        planned_ = "G";
        if (Roll(3) == 0) return GoToFortress();
        MoveTo(CurrentUser, SomeEntrance());
        // Random keys would hardly ever spell a code. One from the table follows the G, whether or
        // not it belongs to this door.
        if (TerrainDefAt(PlayerPlace()).EnterCode == PylonEnterCode) planned_ += Pick(DoorCodeTable).Symbols;
    }

    void Refit() {
        // Emptied first, since Equip and Give put things into the pack.
        CurrentUser.Inventory = {};
        Equip(Pick(Outfits));
        for (const char* key : {"Gate Token", "Transit Chit", "Vault Key", "Prism Key"}) Give(key);
        // Overwrites the upper slots, whatever lies there. A number without a name leaves its slot
        // as it was.
        for (int slot = InventorySize / 2; slot <= InventorySize; ++slot) {
            const int device = Roll(200);
            if (!Definition(device).Name.empty()) CurrentUser.Inventory[slot] = NewItem(device);
        }
        TItem& laptop = CurrentUser.Equipment[equipment::Laptop] = NewItem(FindObjectByName("Laptop"));
        for (int program = 1; program <= 10; ++program) laptop.Var3.Set(program, Roll(4) != 0);
        CurrentUser.Money = Pick(std::array{50, 200'000, 5'000'000});
    }

    /// Each kind of entrance is as likely as any other, however many squares it has.
    Place SomeEntrance() {
        if (entrances_.empty()) FindEntrances();
        return std::next(entrances_.begin(), Roll(entrances_.size()))->second;
    }

    void FindEntrances() {
        for (int level = 1; IsDefinedLevel(level); ++level) {
            for (int x = 1; x <= LevelWidth(level); ++x) {
                for (int y = 1; y <= LevelHeight(level); ++y) {
                    const Place place{level, x, y};
                    // emplace keeps the first square of each terrain, so a terrain stands for one
                    // fixed place: the lowest level, then the lowest x, then y.
                    if (TerrainDefAt(place).EnterCode != 0) entrances_.emplace(TerrainAt(place), place);
                }
            }
        }
    }

    /// Or to the start town. He may find that it is his and walk in, or that it is a stranger's and attack.
    void GoToFortress() {
        TFortressRecord& fortress = FortressTable[1 + Roll(5)];
        MoveTo(CurrentUser, fortress.Active ? PlaceOf(fortress) : WorldStart());
        if (!fortress.Active) return;
        const bool his = Roll(2) == 0;
        // As the game changes a keep: on the disk at once.
        LiveWorld.Claim(Image::Fortresses,
                        [&] { fortress.Owner = his ? CurrentUserNumber.get() : NpcOwner; });
        // In his own keep E follows the G. In a stranger's, half the time AY does, and otherwise
        // invented keys take over.
        planned_ += his ? "E" : Pick(std::array{"", "AY"});
    }

    FakeLine& line_;
    std::mt19937 dice_;
    const int allowed_;
    int pressed_ = 0, nextErrand_ = 0;
    bool plain_ = false;
    std::string planned_;
    std::map<int, Place> entrances_;
};

void ExpectNoFault(std::string_view text) {
    constexpr std::size_t Context = 400;
    // Reports the first find of each text with what surrounds it. Near the start, say at 150,
    // max(150, 400) - 400 gives 0, where 150 - 400 would wrap round.
    for (const char* fault : {"KETH Fault", "String Undefined", "<unworded", "out of bounds"}) {
        if (const std::size_t at = text.find(fault); at != text.npos)
            ADD_FAILURE() << text.substr(std::max(at, Context) - Context, 2 * Context);
    }
}

struct RandomKeys : PlayTest, testing::WithParamInterface<int> {
    RandomKeys() : PlayTest(World::Bundled) { visitor.Switches = {"/REMOTEDIAGS"}; }

    std::string Mash(int keys) {
        // Erased beforehand, so that finding it at exit proves that this visit wrote it.
        os::EraseFile(PlainRankingFile);
        return Play("", [&] {
            const rlimit limit{ProcessorSecondsPerVisit, ProcessorSecondsPerVisit};
            setrlimit(RLIMIT_CPU, &limit);
            // Static, because the exit handler captures nothing and still needs the masher then.
            static KeyMasher masher(Line(), visitor.Seed, keys);
            AtExit([] {
                PutFile(KeyCountFile, IntToStr(masher.Pressed()));
                // A fault of the interpreter shows only on the node's screen, and halts the game.
                const bool ranToItsEnd = os::FileExists(PlainRankingFile);
                // Ending without the ranking is allowed only when the keys or the caller's time
                // ran out.
                EXPECT_TRUE(ranToItsEnd || !masher.HasKeysLeft() || TimeLeft() <= 0) << ScreenText();
            });
        });
    }
};

}  // namespace

TEST_P(RandomKeys, NeverFaultTheGame) {
    std::string seen;
    visitor.Ansi = GetParam() % 2 == 0;
    // A visit may end early, and its unused keys go to further ones: after 400 keys of 12500,
    // 12100 are left. Ten visits are the least.
    for (int visit = 0, left = KeysPerSeed; left > 0 && !HasFailure(); ++visit) {
        SCOPED_TRACE("visit " + IntToStr(visit));
        visitor.Name = Callers[visit % std::size(Callers)];
        visitor.Seed = 1000 * GetParam() + visit;
        // The day moves on every second visit, the name with each, so two callers share a day.
        // Visits 54 and 55 fall on day 28 of month 1, visit 56 on day 1 of month 2.
        visitor.Date.Day = 1 + visit / 2 % 28;
        visitor.Date.Month = 1 + visit / 2 / 28;
        seen += Mash(std::min(left, KeysPerVisit));
        ASSERT_EQ(outcome.ExitCode, 0);
        const int pressed = StrToLong(FileText(KeyCountFile));
        // With no key pressed, left would not shrink and the loop would not end.
        ASSERT_GT(pressed, 0);
        left -= pressed;
        ExpectNoFault(FileText("LOG.DAT") + FileText("MREPORT.TXT"));
    }
    ExpectNoFault(seen);
    // A run that got nowhere would show no faults either, so each seed has to have seen all of
    // these.
    for (const char* landmark : {"Where to?", "At the gate", "Your orders?", " of the code"})
        EXPECT_TRUE(Contains(seen, landmark)) << "The keys never led to \"" << landmark << '"';
    const auto fought = [&](const std::string& warlord) { return Contains(seen, "; " + warlord + ": "); };
    EXPECT_TRUE(std::ranges::any_of(Warlords, fought)) << "The keys never led into a lair";
}

// Range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seed, RandomKeys, testing::Range(1, Seeds + 1));
