// Seeded fights in the bundled world: it is as hard as its people say, and no harder.
#include <gmock/gmock.h>

#include "common/random.h"
#include "gamedata/data_set.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/monsters.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "play/combat/combat.h"
#include "play/walk/encounters.h"
#include "play/walk/healing.h"
#include "tests/play_support/play_test.h"
#include "tests/world/drifter.h"

namespace {

// With a hundred attempts, the survivor counts below read as percentages.
constexpr int Tries = 100;

const Outfit Beginner{1, "Crust Axe", "Sling", "Duster", {"Medkit"}};

struct Balance : PlayTest {
    Balance() : PlayTest(World::Bundled) { visitor.LogOnKeys = "Ada\rW"; }

    /// How many of the new characters with that outfit live through the ordeal.
    static int Survivors(const Outfit& outfit, const Body& ordeal) {
        // Each attempt starts from this copy. What a fight leaves lying about is not part of the
        // user record, so the object slots are emptied separately; otherwise one attempt would
        // affect the next. The random numbers run on, so the attempts differ.
        const TUserRecord newcomer = CurrentUser;
        int survivors = 0;
        for (int attempt = 0; attempt < Tries; ++attempt) {
            Equip(outfit);
            ordeal();
            survivors += CurrentUser.Alive;
            CurrentUser = newcomer;
            for (int slot = 1; slot <= HighestObjectSlot; ++slot) RemoveObject(slot);
        }
        return survivors;
    }

    /// He never runs, and heals only between them.
    static Body TenFightsAt(Place place) {
        // The place is captured by value because the body runs after this function has returned.
        return [place] {
            MoveTo(CurrentUser, place);
            for (int fight = 0; fight < 10 && CurrentUser.Alive; ++fight) {
                RandomEncounter(place, 0, monster_flag::NoRandom);
                if (CurrentUser.Alive) HealWithMedicalItems();
            }
            // A survivor without ten kills would mean that some fights never took place, and the
            // survival figures would prove nothing.
            EXPECT_TRUE(!CurrentUser.Alive || CurrentUser.Kills >= 10);
        };
    }
};

}  // namespace

TEST_F(Balance, ANewcomerSurvivesNearTheStartAndDiesFarFromIt) {
    Visit([] {
        // The beginner's outfit is only a fair measure if a new character can pay for it.
        std::int64_t cost = 0;
        for (const auto name :
             {Beginner.CloseWeapon, Beginner.RangedWeapon, Beginner.Armour, Beginner.Pack[0]})
            cost += Definition(FindObjectByName(name)).Cost;
        EXPECT_LE(cost, CurrentUser.Money);

        // The constructor hooks him to the line, and he answers the prompts from then on. He needs
        // a name to stay alive for the whole visit.
        const Drifter fighter(Line());
        Line().Echo = false;
        const Place start = WorldStart();
        // Three, eight and thirty-five columns east of the start, with the bar falling from 95 to
        // 80 and then to at most 2 survivors.
        EXPECT_GE(Survivors(Beginner, TenFightsAt({1, start.X + 3, start.Y + 2})), 95);
        EXPECT_GE(Survivors(Beginner, TenFightsAt({1, start.X + 8, start.Y + 2})), 80);
        EXPECT_LE(Survivors(Beginner, TenFightsAt({1, start.X + 35, start.Y - 10})), 2);
    });
}

TEST_F(Balance, EachWarlordFallsAtTheLevelThatPeopleNameAndSeldomLongBefore) {
    // Ordered by level, with the index tied to the quest part: part + 1 is the outfit for the
    // right time. Part 1 is fought at level 5, part 9 at level 20, so inserting an entry shifts
    // the pairs after it.
    static const Outfit Outfits[] = {
        Beginner,
        {3, "Crust Axe", "Slug Pistol", "Crabshell Vest", {"Slugs"}},
        {5, "Brine Pike", "Slug Pistol", "Crabshell Vest", {"Slugs"}},
        {7, "Hull Cutlass", "Long Rifle", "Hull Plate", {"Slugs"}},
        {9, "Shock Maul", "Arc Pistol", "Hull Plate", {"Cells"}},
        {11, "Vault Pick", "Harpoon Gun", "Watch Mail", {"Bolts"}},
        {13, "Glass Sabre", "Harpoon Gun", "Watch Mail", {"Bolts"}},
        {14, "Glass Sabre", "Lance Rifle", "Field Harness", {"Plasma"}},
        {16, "Arc Blade", "Lance Rifle", "Field Harness", {"Cells", "Plasma"}},
        {18, "Arc Blade", "Sun Cannon", "Mirror Suit", {"Cells", "Plasma"}},
        {20, "Daybreak", "Sun Cannon", "Mirror Suit", {"Plasma"}},
    };
    Visit([] {
        const Drifter fighter(Line());
        Line().Echo = false;
        for (int part = 1; part <= 9; ++part) {
            const Body fight = [part] {
                LoadFighters(AttackerTemplate, RandomMonster(monster_class::QuestBoss, part).value_or(0));
                FightMonster();
            };
            // Three outfits below the right one, but not below the first: part 9 is tried at level
            // 14, parts 1 and 2 at level 1.
            const int early = std::max(0, part - 2);
            EXPECT_GE(Survivors(Outfits[part + 1], fight), 60) << "part " << part;
            EXPECT_LE(Survivors(Outfits[early], fight), 30) << "part " << part;
        }
    });
}

TEST_F(Balance, MotherTallowFallsToTheCallerWhoTakesOldPellsAdvice) {
    // A caller who puts every level's points into strength, as a newcomer tends to, and whose duster the
    // road has worn through. He carries 27 doses.
    struct Caller {
        // HealsBelow is a percentage of full health, HitPoints is what he enters the fight with,
        // and both win limits are inclusive.
        int Level, HealsBelow, HitPoints, LeastWins, MostWins;
    };
    static const Caller Callers[] = {
        {5, 67, 70, 180, 200},  // heals in good time
        {5, 34, 70, 160, 200},  // heals late
        {5, 34, 45, 140, 200},  // and comes in hurt
        {3, 34, 50, 0, 100},    // too early
    };
    Visit([] {
        Drifter fighter(Line());
        Line().Echo = false;
        const TUserRecord newcomer = CurrentUser;
        for (const Caller& caller : Callers) {
            fighter.HealsBelow(caller.HealsBelow);
            const Outfit advised{caller.Level, "Brine Pike", "", "Duster", {"Medkit", "Medkit"}};
            int wins = 0;
            for (int seed = 1; seed <= 200; ++seed) {
                // Every caller meets the same 200 seeds, so differences between the rows come from
                // the callers and not from luck.
                SeedRandom(seed);
                Equip(advised);
                // These lines must follow Equip, which sets the same fields. The points are only
                // spread differently: 4 + 1 + 1 a level here, against 2 + 2 + 2 there. At level 5
                // that makes 16 more strength and 4 more of the others.
                CurrentUser.Strength = SetupRecord.StartStrength + 4 * (caller.Level - 1);
                CurrentUser.Dexterity = CurrentUser.Agility = SetupRecord.StartAgility + caller.Level - 1;
                CurrentUser.HitPoints = caller.HitPoints;
                CurrentUser.Equipment[equipment::Armour].Uses = 0;
                // One of the two medkits is cut down to 7 doses, which leaves 20 in the other.
                CurrentUser.Inventory[FindApplication(CurrentUser, application::Medical)].Uses = 7;
                LoadFighters(AttackerTemplate, RandomMonster(monster_class::QuestBoss, 1).value_or(0));
                FightMonster();
                wins += CurrentUser.Alive;
                CurrentUser = newcomer;
                for (int slot = 1; slot <= HighestObjectSlot; ++slot) RemoveObject(slot);
            }
            EXPECT_THAT(wins, testing::AllOf(testing::Ge(caller.LeastWins), testing::Le(caller.MostWins)))
                << "of 200, at level " << caller.Level << ", healing below " << caller.HealsBelow << "%";
        }
    });
}
