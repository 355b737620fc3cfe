// What the bundled world's scripts make of towns, items and the laptop.
#include <gmock/gmock.h>

#include "common/strings.h"
#include "gamedata/economy.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/level_maps.h"
#include "gamedata/monsters.h"
#include "gamedata/objects.h"
#include "play/combat/combat.h"
#include "play/quests/conversation.h"
#include "play/walk/encounters.h"
#include "play/walk/map_walk.h"
#include "script/hooks.h"
#include "tests/play_support/play_test.h"
#include "tests/world/drifter.h"

using testing::HasSubstr;

namespace {

// Plays short planned visits to the bundled world and checks what its scripts show and what is
// stored of the player afterwards. Walk first sets pack and money, then has the test fill the
// Drifter's plan, and only then starts the map walk, whose prompts the plan answers. Plain
// statements in a plan therefore take effect before the first key, while those inside Then wait
// for their turn among the keys. Expect checks the text as the plan reaches it; StoredUser is read
// when the visit is over.
constexpr Place CinderWell{1, 32, 88}, Brinegate{1, 76, 100}, Highspire{1, 94, 30}, SaltFlat{1, 30, 90},
    FarSalt{1, 38, 110};

struct Scripts : PlayTest {
    Scripts() : PlayTest(World::Bundled) { visitor.LogOnKeys = "Ada\rW"; }

    /// A visit on the map, in which the plan must have the player quit.
    std::string Walk(const std::function<void(Drifter&)>& plan) {
        return Visit([&] {
            Drifter ada(Line());
            // Set before the plan is made, so that a test can put its own figures in their place.
            CurrentUser.Inventory = {};
            CurrentUser.Money = 100000;
            plan(ada);
            WalkWorldMap();
        });
    }
};

Drifter& Use(Drifter& ada, std::string_view device) { return ada.Type("U").TypeSlotOf(device); }

}  // namespace

TEST_F(Scripts, ATownHasItsPricesAndKeepsWhoeverEndsHisVisitThere) {
    EXPECT_THAT(Walk([](Drifter& ada) {
                    MoveTo(CurrentUser, Brinegate);
                    // Asked between the G and the next keys, while he is in town: 1000 becomes
                    // 1250 there, a quarter more.
                    ada.Type("G").Then([] { EXPECT_EQ(AdjustedPrice(1000), 1250); }).Type("TBYQQ");
                }),
                testing::AllOf(HasSubstr("The gatekeeper looks you over: level 2 is 100 experience away."),
                               HasSubstr("You go up to your bunk")));
    EXPECT_EQ(StoredUser().MapLevel, InTown);

    visitor.LogOnKeys = "";
    // He wakes from the bunk, and then the line drops in town.
    EXPECT_THAT(VisitUntilHalt("G", WalkWorldMap), HasSubstr("You wake in a tavern bunk"));
    // A dropped line leaves him stored as in town, not on a map square. Only after the next visit,
    // in which he quits by keys, is he back on Brinegate's square.
    EXPECT_EQ(PlaceOf(StoredUser()), (Place{InTown, 2, 0}));
    EXPECT_THAT(Visit("QY", WalkWorldMap), testing::Not(HasSubstr("bunk")));
    EXPECT_EQ(PlaceOf(StoredUser()), Brinegate);
}

TEST_F(Scripts, TheQuizmasterSaysWhenAnAnswerIsWrong) {
    Walk([](Drifter& ada) {
        MoveTo(CurrentUser, CinderWell);
        ada.Type("GTZ\r").Expect("Your answer:").Expect("Wrong").Type("QQQY");
    });
    // The sum that Walk gave him is untouched: a wrong answer neither pays nor costs.
    EXPECT_EQ(StoredUser().Money, 100000);
}

TEST_F(Scripts, TheTrainerStopsAtALimitAndGoodsSellOnce) {
    Walk([](Drifter& ada) {
        // Three of these goods at 300 each make the 900 below. X and Y sell them, and the second X
        // finds 0 left, so the money grows by 900 once.
        CurrentUser.ProfileFigures[2] = 3;
        ada.Type("GTXYX").Expect("Sell it all for 900").Expect("You have 0").Type("Q");
        ada.Then([] { EXPECT_EQ(CurrentUser.Money, 100900); });
        // More presses than the trainer grants, so the limit is met on the way. The strength
        // stored at the end shows that the presses beyond it added nothing.
        ada.Type("CT" + std::string(13, 'S')).Expect("That is all").Type("QQQY");
    });
    EXPECT_EQ(StoredUser().Strength, 34);
}

// Raised two levels at the gate, from 17 of 30 hit points: the medic counts from the hit points that he has
// now.
TEST_F(Scripts, TheMedicOffersWhatSheHeals) {
    const std::string seen = Walk([](Drifter& ada) {
        MoveTo(CurrentUser, CinderWell);
        CurrentUser.Level = 1;
        CurrentUser.MaxHitPoints = 30;
        CurrentUser.HitPoints = 17;
        // Enough for level 3 while he is still at 1, so two raises are due at the gate. The plan
        // has no keys for them, as the Drifter deals with raises himself.
        CurrentUser.Experience = ExperienceForLevel(3);
        ada.Type("GHY").Type("QQY");
    });
    // The raises add 20 to both figures: 17 of 30 becomes 37 of 50. That leaves 13 to heal, at 2
    // credits each 26. Counted from the old 17, it would be 33 points for 66 credits.
    EXPECT_THAT(seen, testing::AllOf(HasSubstr("looks you over: 37 of 50 hit points"),
                                     HasSubstr("Have 13 hit points restored for 26 credits"),
                                     HasSubstr("Hit points: 50 of 50")));
    EXPECT_EQ(StoredUser().Money, 100000 - 26);
}

TEST_F(Scripts, TheDestituteAreArmedOnceADay) {
    Walk([](Drifter& ada) {
        CurrentUser.Money = 0;
        const auto disarm = [] { CurrentUser.Equipment = {}; };
        // Disarmed before each of two calls at the town on one day. The first arms him; after the
        // second his weapon slot must still be empty, which is checked on the stored player.
        ada.Then(disarm).Type("GQ").Expect("a knife and rations").Then(disarm).Type("GQQY");
    });
    EXPECT_TRUE(StoredUser().Equipment[equipment::CloseWeapon].empty());
}

TEST_F(Scripts, ItemsDoWhatPeopleSayOfThem) {
    Walk([](Drifter& ada) {
        for (const char* device :
             {"Caravan Flare", "Key Ring", "Gate Token", "Crust Mine", "Patch Kit", "Hound Whistle"})
            Give(device);
        Equip({20, "Daybreak", "Sling", "Duster", {}});
        // Worn down to 1 so that the kit has something to mend. This has to follow Equip, which
        // replaces the armour.
        CurrentUser.Equipment[equipment::Armour].Uses = 1;
        Use(ada, "Patch Kit").Then([] { EXPECT_EQ(CurrentUser.Equipment[equipment::Armour].Uses, 120); });

        Use(ada, "Hound Whistle").Hunt(SaltFlat, {1, 24, 92}, [] { return CurrentUser.Kills == 3; });
        // The opponent of the last fight is still loaded here, so this tells what the third kill
        // was, not the first two.
        ada.Then([] { EXPECT_EQ(OpponentFighter.User.Alias, "Dust Hound"); });

        Use(ada, "Key Ring").Expect("On the ring: Gate Token");
        ada.WalkTo({1, 35, 85}).Type("GRRRRN").Expect("notices your token");

        // Tried off the salt first, where it must be refused, and then once more on it, where the
        // caravan comes.
        Use(ada, "Caravan Flare").Expect("SALT FLATS ONLY").WalkTo(SaltFlat);
        Use(ada, "Caravan Flare").Type("GQ").Expect("Eleven camels");
        ada.Then([] { EXPECT_EQ(CurrentUser.Inventory[1].Uses, 1); });

        Use(ada.Type("W"), "Crust Mine").Expect("Not here").WalkTo(FarSalt);
        Use(ada, "Crust Mine").Type("Y").Then([] { EXPECT_TRUE(AnyObjectAt(FarSalt)); }).Type("QY");
    });
}

// Without the badge she tells him where to get one; with it she lets him go, as the Guild says.
TEST_F(Scripts, AGuildBadgeTakesACallerPastTheRoadAgents) {
    // One string of keys serves two calls: the first badge and the empty line after it answer
    // TalkToPerson, while the T and the second badge answer FightMonster.
    Visit("badge\r\r Tbadge\r\r P", [] {
        // Searched by name, so the test does not depend on the agent's number. If the name does
        // not turn up, the assertion leaves the lambda instead of reading on.
        int agent = FirstDrawnMonster;
        while (ReadMonsterData(agent).Name.view() != "Road Agent") ASSERT_LT(++agent, MonsterCount());
        TalkToPerson(ReadMonsterData(agent).TalkTo);
        EXPECT_THAT(Seen(), HasSubstr("Come back with one"));
        Give("Guild Badge");
        LoadFighters(AttackerTemplate, agent);
        EXPECT_FALSE(FightMonster());
        EXPECT_TRUE(CurrentUser.Alive);
        EXPECT_THAT(Seen(), testing::AllOf(HasSubstr("Guild badges go in peace"), HasSubstr("Go on, then"),
                                           HasSubstr("She waves you through")));
    });
}

TEST_F(Scripts, ALaptopOffersTheProgramsInstalledAndKeepsKeyMacros) {
    Walk([](Drifter& ada) {
        CurrentUser.Equipment[equipment::Laptop] = NewItem(FindObjectByName("Laptop"));
        Give("Cipher Disk");
        ada.Type("LC").Type("IC").Expect("Door codes").Expect("58,53");
        // K stores EE under the letter B, and \x02, which is Ctrl-B, plays it back: two steps,
        // after which X must be 34.
        ada.Type("KBEE\rQ\x02").Then([] { EXPECT_EQ(CurrentUser.X, 34); }).Type("QY");
    });
}

TEST_F(Scripts, EveryItemAndEveryProgramAnswersInWords) {
    const std::string seen = Walk([](Drifter& ada) {
        MoveTo(CurrentUser, SaltFlat);
        TItem& laptop = CurrentUser.Equipment[equipment::Laptop];
        laptop = NewItem(FindObjectByName("Laptop"));
        for (int device = 1; device <= MaxDevice; ++device) {
            if (!Definition(device).Usable) continue;
            // Each item goes into slot 1 at its turn, so the same keys fit them all. The number is
            // captured by value, because the loop is long over when the step runs.
            ada.Then([device] { CurrentUser.Inventory[1] = NewItem(device); })
                .Type("U1\r")
                .BackOutTo("for help");
            // The program still lies in slot 1 and gets installed from there. That way the laptop
            // has them all when the letters below call them one by one.
            if (NewItem(device).Is(application::LaptopProgram)) ada.Type("LIQ");
        }
        ada.Type("L");
        for (const char program : std::string_view("NESVKHPAWMLRTFYOCD"))
            ada.Type(std::string(1, program)).BackOutTo("Which program?");
        ada.Type("QQY");
    });
    EXPECT_THAT(seen, HasSubstr("D Diet"));
    // Looked for in the text of the whole visit, since any one of the items or programs could
    // bring them up.
    for (const char* fault : {"KETH Fault", "<unworded", "Nothing happens"})
        EXPECT_THAT(seen, testing::Not(HasSubstr(fault)));
}

TEST_F(Scripts, TheWreckAndTheMirrorWellGiveOnlyOnce) {
    Walk([](Drifter& ada) {
        Give("Drone Core");
        // The move has to be a step of the plan. Made directly, all the moves would happen before
        // the first key, and only the last would count. The place is copied into the step, which
        // outlives this call.
        const auto enter = [&](Place place) -> Drifter& {
            return ada.Then([place] { MoveTo(CurrentUser, place); }).Type("G");
        };
        // Both places are entered twice within one visit: the first time they give, the second
        // time the text must say that there is nothing more.
        enter({3, 28, 19}).Type("1\r").Expect("hands you the other one");
        enter({3, 28, 19}).Expect("empty hands");
        enter({1, 38, 94}).Type("1\r").Expect("Surveyor's Deck");
        enter({1, 38, 94}).Expect("The hatch hangs open").Type("QY");
    });
    EXPECT_EQ(StoredUser().Inventory[1].Application, application::Laptop);
    EXPECT_FALSE(StoredUser().Inventory[2].empty());
}

// What a job or a quest needs falls where its carrier dies, whatever he loses with him.
TEST_F(Scripts, NoFightDestroysWhatAQuestNeeds) {
    Visit([] {
        for (const char* name : {"Dispatch", "Vault Rations", "Drone Core", "Raw Crystal", "Scorched Diary",
                                 "Gate Token", "Vault Key", "Prism Key"}) {
            const int device = FindObjectByName(name);
            // A name that is not found gives 0, and the loops below would then compare with 0 and
            // prove nothing about the item.
            ASSERT_NE(device, 0) << name;
            for (int monster = 1; monster <= MonsterCount(); ++monster) {
                const TMonsterData carrier = ReadMonsterData(monster);
                for (int slot = 1; slot <= PossessionSlots; ++slot) {
                    // Slot numbers from FirstCustomDevice on mean the monster's own items, counted
                    // from 1: FirstCustomDevice itself is the first, the number after it the
                    // second. Lower numbers come out below 1, belong to no such item, and are
                    // taken as they stand.
                    const int custom = carrier.SlotDevice[slot] - FirstCustomDevice + 1;
                    const int carried = carrier.CustomDevice.Has(custom)
                                            ? int(carrier.CustomDevice[custom].Device)
                                            : int(carrier.SlotDevice[slot]);
                    if (carried == device) {
                        EXPECT_EQ(int(carrier.SlotDisint[slot]), 0) << carrier.Name.view() << ": " << name;
                    }
                }
            }
        }
    });
}

// A thief takes the dispatch. The quartermaster and the watch say where another is to be had, and why the
// Watch Post's armoury stays shut until it comes.
TEST_F(Scripts, ADispatchThatAThiefTookCanBeHadAgain) {
    Walk([](Drifter& ada) {
        const auto go = [&](Place place) -> Drifter& {
            return ada.Then([place] { MoveTo(CurrentUser, place); }).Type("G");
        };
        const Place watchPost{2, 10, 16};
        go(CinderWell).Type("MJY").Expect("hands you the dispatch");
        // Plays the thief: the dispatch is gone while the job goes on. Its slot is looked up when
        // the step runs, since he does not have it yet while the plan is made.
        ada.Then([] { CurrentUser.Inventory[FindDevice(CurrentUser, FindObjectByName("Dispatch"))] = {}; });
        ada.Type("J").Expect("Brinegate's Customs House has a drawer full").Type("QQ");
        // Asked while he has no dispatch, so A is turned down. The same A near the end, after he
        // has held one out, must open the armoury.
        go(watchPost).Expect("opens to the watch, and to whoever carries them a dispatch").Type("AQ");
        go(Brinegate).Expect("M Customs House").Type("MJ").Expect("You take one").Type("QQ");
        ada.Then([] { Give("Vault Key"); });
        go({1, 58, 53}).Type("CZT").Expect("You hold out the dispatch");
        go(watchPost).Type("A").Expect("What will it be?").Type("QQQY");
    });
    EXPECT_TRUE(StoredUser().MissionItemHandedIn);
}

// With a taxed caller's surcharge above it and its store's keys below.
TEST_F(Scripts, EveryStoreListKeepsItsHeadingOnTheScreen) {
    // Lives outside the plan, because the steps that count run only after the planning lambda has
    // returned.
    int lists = 0;
    Walk([&lists](Drifter& ada) {
        CurrentUser.Level = 20;
        for (const Place town : {CinderWell, Brinegate, Highspire}) {
            ada.Then([town] { MoveTo(CurrentUser, town); }).Type("G");
            for (const std::string_view store : {"W", "A", "S", "G", "GD"}) {
                if (store == "GD" && town == CinderWell) continue;
                // Looks at the screen as it stands, not at all that was sent: a heading that has
                // scrolled off the top would still be in the text, but not here.
                ada.Type(store).Type("L").Then([&lists, town, store] {
                    ++lists;
                    EXPECT_THAT(ScreenText(), testing::ContainsRegex("# (Item|Weapon)"))
                        << town.X << " " << store;
                });
                // One Q for each key that led in, so GD takes two.
                ada.Type(std::string(store.size(), 'Q'));
            }
            ada.Type("Q");
        }
        // Shows that all 14 lists were looked at, four in Cinder Well and five in each other town;
        // a step that was never reached would otherwise pass unnoticed.
        ada.Then([&lists] { EXPECT_EQ(lists, 4 + 5 + 5); }).Type("QY");
    });
}

// What a person's own lines name, he answers: not with the line for unknown words, and not with the answer
// of a shorter keyword that the name holds.
TEST_F(Scripts, PeopleAnswerTheNamesThatTheyThemselvesSay) {
    struct Asked {
        int Person;
        std::string_view Words, Wrong;
    };
    // Each row is a talk of its own, and Wrong is the text it must not bring up. Asked about the
    // mirror well, for instance, person 11 must not describe the Well House.
    constexpr Asked Questions[] = {
        {11, "pell\rtallow\rwell house\rbrinegate\r", "Can't help you there"},
        {11, "compass\rgoal\rvote\rmachine\rparts\rstove\reast road\rsea\r", "Can't help you there"},
        {11, "pump house\rcinder well\rmirror well\r", "The Well House, across the square"},
        {11, "sear\r", "Brinegate stands on it"},
        {12, "pump house\rundervault\rdrone core\r", "blown away"},
        {12, "signpost\rfork\rdoorman\rnorth road\rtinkers\r", "blown away"},
        {12, "well house\rcounting house\r", "The Pump House, at 20,70"},
        {13, "gadget store\rhermit\rwhite room\r", "not in the manual"},
        {21, "warlords\rforest\r", "I only do locks"},
        {21, "prism door\r", "58,53"},
        {22, "captain\rsailing\rfiltron\r", "Never heard of it"},
        {22, "ship\rshallows\rwade\rbrine\rgadget store\r", "Never heard of it"},
        {22, "brinegate\r", "It was sea once"},
        {22, "the shipbreaker\r", "Not one left that floats"},
        {24, "undervault\rvault door\rvault key\r", "No door, no window"},
        {31, "the instrument room\r", "lives there"},
        {41, "fan hall\rlens works\rkeeper\r", "Not on my beat"},
        {41, "dispatch\rarmoury\rwarlords\rcinder well\rcustoms house\r", "Not on my beat"},
        {41, "shallows\r", "Fan Hall"},
        {51, "midden\rcounting house\rmirror well\r", "It's soup"},
        // What sends a caller on, and what he meets on the way there.
        {11, "medkit\rlocksmiths\rkey\rvault door\rraft\rdispatch\rwatch post\rsluice\rhermit\r",
         "Can't help you there"},
        {12, "locksmiths\rkey\rvault door\rmountain\rsalt\rsluice\rbrinegate\r", "blown away"},
        {13, "locksmiths\rkey\rvault door\rchild\rthief\r", "not in the manual"},
        {21, "mountain\rroad\rstair\r", "I only do locks"},
        {22, "sea\rwaygate\rquay\r", "Never heard of it"},
        {23, "person\r", "That is for the committee"},
        {41, "white room\rbeat\rthief\rjob\r", "Not on my beat"},
        {101, "mountain\rroad\rsecret\rwaygate\rwhere\rbrinegate\rlocksmiths\r", "pretends to be a mushroom"},
    };
    std::string keys;
    // Each row's words already end in Enter, so the one added here makes an empty line. It closes
    // the talk, and the next row's words reach the next person; both loops must go through the
    // rows in the same order.
    for (const Asked& asked : Questions) keys += std::string(asked.Words) + "\r";
    Visit(keys, [&] {
        for (const Asked& asked : Questions) {
            TalkToPerson(asked.Person);
            // The words that he answers to come in capitals.
            EXPECT_THAT(UpperCase(Seen()), testing::Not(HasSubstr(UpperCase(asked.Wrong))))
                << asked.Person << " " << asked.Words;
        }
    });
}

TEST_F(Scripts, TheGateTellsTheWayToTheNextLevelInEightyColumns) {
    // The most that the curve lets a character lack; the builtin takes the level in 16 bits.
    const std::string seen = Walk([](Drifter& ada) {
        MoveTo(CurrentUser, Brinegate);
        // The next level is then 32767, the largest that a signed 16-bit number holds. With no
        // experience at all, the gap named is the whole sum, and the line is at its longest.
        CurrentUser.Level = 32766;
        CurrentUser.Experience = 0;
        ada.Type("GQQY");
    });
    const std::string line = "The gatekeeper looks you over: level 32767 is 2,096,575,600 experience away.";
    EXPECT_THAT(seen, HasSubstr(line));
    EXPECT_LE(line.size(), 80u);
}
