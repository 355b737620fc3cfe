// One caller plays the bundled world from his first visit to the end of the game. He goes where its people
// send him and presses the codes that they tell him; only his strength is given to him, to keep the run
// short.
#include <gmock/gmock.h>

#include "common/exit_chain.h"
#include "gamedata/items.h"
#include "tests/play_support/play_test.h"
#include "tests/world/drifter.h"

namespace {

constexpr Place CinderWell{1, 32, 88}, CinderGate{1, 35, 85};
constexpr Place Brinegate{1, 76, 100}, BrineGate{1, 73, 97};
constexpr Place Highspire{1, 94, 30}, SpireGate{1, 91, 34};
constexpr Place ForestGate{1, 25, 52};

const Outfit Champion{40, "Daybreak", "Sun Cannon", "Mirror Suit", {}};

/// Goes into whatever is there.
Drifter& Enter(Drifter& ada, Place place) { return ada.WalkTo(place).Type("G"); }

/// From the menu that offers the store, and back to it.
void Buy(Drifter& ada, std::string_view door, int store, std::string_view name) {
    ada.Type(door).Type([=] {
        int number = 0;
        for (int device = 1; device <= FindObjectByName(name); ++device)
            number += Definition(device).Stores.Has(store);
        return "B" + IntToStr(number) + "\rY\r\rQ";
    });
    ada.Expect("Bought.");
}

/// In a town: sits down with that person in the tavern.
void Ask(Drifter& ada, int person, const std::string& word, std::string_view answer) {
    ada.Type("TT" + IntToStr(person) + "\r" + word + "\r\rQ\rQ").Expect(answer);
}

void PressCode(Drifter& ada, std::string_view words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i == 0 || words[i - 1] == ' ') ada.Type(words.substr(i, 1));
    }
}

void TakeWaygate(Drifter& ada, Place gate, std::string_view code) {
    PressCode(Enter(ada, gate), code);
    ada.Type("Y");
}

void ExpectPart(Drifter& ada, const std::string& part) {
    ada.Expect("The " + part + " is yours.").Then([] {
        EXPECT_EQ(PlayerPlace(), CinderWell);
        Equip(Champion);
    });
}

void StartOut(Drifter& ada) {
    ada.Type("Ada\rWN").Type("G").Expect("C I N D E R");
    Buy(ada, "W", 1, "Crust Axe");
    Buy(ada, "A", 2, "Duster");
    ada.Type("E1").TypeSlotOf("Crust Axe").Type("3").TypeSlotOf("Duster").Type("Q");
    ada.Type("MG").Expect("Nine warlords").Type("JYQ").Expect("hands you the dispatch");
    Ask(ada, 2, "tallow", "Pump House at 20,70");
    Ask(ada, 3, "codes",
        "Brinegate is WHITE BLUE RED WHITE.\r\nThe forest is RED BLUE BLUE BLUE, and Highspire is GREEN "
        "AMBER RED GREEN");
    ada.Type("Q").Hunt({1, 34, 89}, {1, 36, 90}, [] { return CurrentUser.Experience >= 500; });
    Enter(ada, CinderWell).Expect("You reach level 2").Then([] {
        EXPECT_GE(CurrentUser.Kills, 5);
        Equip(Champion);
        CurrentUser.Money += 100000;
        Give("Hound Whistle");
    });
    Buy(ada, "G", 4, "Gate Token");
    // With only hounds about, no thief takes his keys.
    ada.Type("QU").TypeSlotOf("Hound Whistle");
    ada.WalkTo({1, 30, 90}).Type("BYHome\rYsesame\rY").Expect("hands you the keys");
}

void WinTheSaltmarch(Drifter& ada) {
    ExpectPart(Enter(ada, {1, 20, 70}), "Rad Extract");

    TakeWaygate(ada, CinderGate, "WHITE BLUE RED WHITE");
    Enter(ada, Brinegate);
    Ask(ada, 1, "key", "Vault Key");
    Ask(ada, 2, "marl", "99,108");
    Ask(ada, 4, "code", "You could be anybody");
    Ask(ada, 3, "badge", "Guild Badge");
    Ask(ada, 4, "code", "RED GREEN GREEN GREEN");
    Buy(ada, "G", 14, "Raft");
    TakeWaygate(ada.Type("Q"), BrineGate, "RED GREEN GREEN GREEN");
    ExpectPart(ada, "Storage Vessel");

    TakeWaygate(ada, CinderGate, "WHITE BLUE RED WHITE");
    ExpectPart(Enter(ada, {1, 99, 108}), "Filtron");
}

void LearnTheWayDown(Drifter& ada) {
    TakeWaygate(ada, CinderGate, "RED BLUE BLUE BLUE");
    Enter(ada, {1, 18, 44}).Type("code\r\r").Expect("COPPER ZINC TIN");
    TakeWaygate(ada, ForestGate, "GREEN AMBER RED GREEN");
    Enter(ada, Highspire);
    Ask(ada, 1, "room", "BLUE WHITE RED BLUE");
    Buy(ada, "G", 24, "Climbing Gear");
    Buy(ada, "G", 24, "Filter Mask");
    TakeWaygate(ada.Type("Q"), SpireGate, "BLUE WHITE RED BLUE");
    ada.Type("reach\r\r").Expect("MORNING MORNING EVENING NOON");
    TakeWaygate(ada, SpireGate, "RED RED RED RED");
}

Drifter& Descend(Drifter& ada) {
    PressCode(Enter(ada, {1, 58, 53}), "COPPER ZINC TIN");
    return ada;
}

void WinTheUndervault(Drifter& ada) {
    Enter(Descend(ada), {2, 10, 16}).Expect("You hold out the dispatch");
    Buy(ada, "A", 18, "Raw Crystal");
    ada.Type("Tgrist\rember\rblackdamp\rprism\r\rQ");
    for (const char* square : {"22,6", "42,8", "44,30", "33,19", "21,29"}) ada.Expect(square);
    Enter(ada, {2, 21, 29}).TypeSlotOf("Raw Crystal").Expect("A Prism Key drops");

    ExpectPart(Enter(ada, {2, 22, 6}), "Circulator");
    ExpectPart(Enter(Descend(ada), {2, 42, 8}).Type("F"), "Nova Cell");
    ExpectPart(Enter(Descend(ada), {2, 44, 30}), "Vent");
}

Drifter& GoToTheReach(Drifter& ada) {
    PressCode(Enter(Descend(ada), {2, 33, 19}), "MORNING MORNING EVENING NOON");
    return ada;
}

void WinTheGlassReach(Drifter& ada) {
    Enter(GoToTheReach(ada), {3, 10, 32}).Type("Tragman\rauditor\rqueen\r\rQ");
    for (const char* square : {"11,10", "42,32", "48,9"}) ada.Expect(square);

    // The two doors tell the ways back.
    PressCode(Enter(ada, {3, 7, 35}).Expect("NOON MORNING DAWN NOON"), "NOON MORNING DAWN NOON");
    PressCode(Enter(ada, {2, 6, 18}).Expect("ZINC ZINC COPPER"), "ZINC ZINC COPPER");

    ExpectPart(Enter(GoToTheReach(ada), {3, 11, 10}), "Recycler");
    ExpectPart(Enter(GoToTheReach(ada), {3, 42, 32}).Type("F"), "CPU");
    ExpectPart(Enter(GoToTheReach(ada), {3, 48, 9}), "Rad Converter");
}

void Vote(Drifter& ada) {
    TakeWaygate(ada, CinderGate, "GREEN AMBER RED GREEN");
    Enter(ada, Highspire).Type("MVY").Expect("Your vote is cast").Type("QQQY");
}

struct WholeGame : PlayTest {
    WholeGame() : PlayTest(World::Bundled) { visitor.Switches = {}; }
};

}  // namespace

TEST_F(WholeGame, GoesFromANewCharacterToTheVoteAndEndsAtTheNextMaintenance) {
    const std::string played = Play("", [] {
        static Drifter ada(Line());
        for (const auto stage :
             {StartOut, WinTheSaltmarch, LearnTheWayDown, WinTheUndervault, WinTheGlassReach, Vote})
            stage(ada);
    });
    for (const char* fault : {"KETH Fault", "String Undefined", "<unworded"})
        EXPECT_EQ(played.find(fault), played.npos) << played.substr(played.find(fault), 80);
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(std::ranges::any_of(StoredWorld().Fortresses, [](const TFortressRecord& fortress) {
        return fortress.Active && fortress.Owner == 1 && fortress.Name == "HOME";
    }));
    EXPECT_FALSE(os::FileExists("WINNERS.ZAR"));

    ++visitor.Date.Day;
    Play("  ");
    EXPECT_THAT(FileText("WINNERS.ZAR"), testing::ContainsRegex("Ada +[^\n]*9"));
    EXPECT_FALSE(os::FileExists("USERS.DAT"));
}
