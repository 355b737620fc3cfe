/*
 * Plays one scene, made of the rules in EventSectionTable that share a tag: the headers, one
 * random rule, the footers, and then an exchange if a rule takes an item. A rule takes part only
 * when its conditions hold at the moment of the test. Showing a rule also applies its effects,
 * which can set quest flags or move a terrain to the player's square. The order of the steps
 * therefore matters, as an earlier rule can switch a later one on or off.
 */
#include "play/quests/event_scenes.h"

#include <algorithm>

#include "common/random.h"
#include "door/output.h"
#include "gamedata/event_rules.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/places.h"
#include "gamedata/prompts.h"
#include "play/quests/quest_flags.h"

namespace {

namespace text {
constexpr TextId NoScene{3106}, WhichItem{3107}, NoSuchItem{3108}, NoRoom{3109}, NothingHappens{3110};
}

// The two terrains that a scene can call to the player's square; each stands in one place at a time.
constexpr int LokiTerrain = 46, SerpineTerrain = 47;

// A level whose origin has X 0 counts as distance 0 on each of its squares, so a minimum distance
// of 1 fails there and a maximum of 0 holds.
int Remoteness(Place place) { return LevelOrigin(place.Level).X == 0 ? 0 : DistanceFromOrigin(place); }

// A part number outside the slots counts as missing, so IfNotPuritron holds for it.
bool IsPartPresent(int part) {
    return GameRecord.PuritronSlots.Has(part) && GameRecord.PuritronSlots[part].Present;
}

bool Holds(const TEventCondition& condition) {
    const Place here = PlayerPlace();
    const std::int32_t value = condition.Value;
    switch (condition.Kind) {
        using enum ConditionKind;
        case IfTerrain: return TerrainAt(here) == value;
        case IfNotTerrain: return TerrainAt(here) != value;
        case IfQuest: return IsQuestFlagSet(value);
        case IfNotQuest: return !IsQuestFlagSet(value);
        case IfPuritron: return IsPartPresent(value);
        case IfNotPuritron: return !IsPartPresent(value);
        case IfLevel: return CurrentUser.Level >= value;
        case IfNotLevel: return CurrentUser.Level < value;
        case IfExperience: return CurrentUser.Experience >= value;
        case IfNotExperience: return CurrentUser.Experience < value;
        case IfMinDistance: return Remoteness(here) >= value;
        case IfMaxDistance: return Remoteness(here) <= value;
        case IfX: return here.X == value;
        case IfNotX: return here.X != value;
        case IfY: return here.Y == value;
        case IfNotY: return here.Y != value;
        case IfZ: return here.Level == value;
        case IfNotZ: return here.Level != value;
        // Effects stand in the same list as conditions. They pass as true here, or a rule with an
        // effect could never match; ApplyEventEffects carries them out later.
        case DoLoki:
        case DoSerpine:
        case DoQuest: break;
    }
    return true;
}

// A rule without conditions holds at once.
bool EventConditionsHold(const TEventSection& rule) { return std::ranges::all_of(rule.Conditions, Holds); }

bool EventRuleMatches(const TEventSection& rule, int tag, EventKind kind) {
    return rule.Tag == tag && rule.Kind == kind && EventConditionsHold(rule);
}

void CallTerrainHere(int terrain) {
    // Removal comes first, because the other way round the new override would be removed along
    // with the old one.
    RemoveTerrainOverrides(terrain);
    AddTerrainOverride(PlayerPlace(), terrain);
}

void ApplyEventEffects(const TEventSection& rule) {
    for (const TEventCondition& effect : rule.Conditions) {
        if (effect.Kind == ConditionKind::DoLoki) CallTerrainHere(LokiTerrain);
        if (effect.Kind == ConditionKind::DoSerpine) CallTerrainHere(SerpineTerrain);
        // Tested here although SetQuestFlag tests it too, so that a flag won earlier does not
        // leave a blank line on the screen.
        if (effect.Kind == ConditionKind::DoQuest && !IsQuestFlagSet(effect.Value)) {
            SetQuestFlag(effect.Value);
            NewLine();
        }
    }
}

void ShowEventRule(const TEventSection& rule) {
    PrintLine(Ink{color::LightGray}, rule.Texts);
    ApplyEventEffects(rule);
}

/// Each rule is tested in its turn, so that it sees the effects of those before it.
void ShowEvery(int tag, EventKind kind) {
    for (const TEventSection& rule : EventSectionTable) {
        if (EventRuleMatches(rule, tag, kind)) ShowEventRule(rule);
    }
}

// The conditions of all these rules are tested before one of them is shown, unlike in ShowEvery.
// The pointers lead into EventSectionTable and hold as long as the table stays unchanged.
std::vector<const TEventSection*> MatchingRules(int tag, EventKind kind) {
    std::vector<const TEventSection*> rules;
    for (const TEventSection& rule : EventSectionTable) {
        if (EventRuleMatches(rule, tag, kind)) rules.push_back(&rule);
    }
    return rules;
}

// The order of the kinds is their priority. Convert and AddItem need the very device that was
// offered, while Replicate and Fail take whatever comes. If a Convert rule names device 7 and a
// Replicate rule matches as well, offering device 7 converts it and offering device 8 replicates
// it.
const TEventSection* RuleForOffer(int tag, int device) {
    using enum EventKind;
    for (const EventKind kind : {Convert, AddItem, Replicate, Fail}) {
        for (const TEventSection* rule : MatchingRules(tag, kind)) {
            if (kind == Replicate || kind == Fail || rule->OfferedDevice == device) return rule;
        }
    }
    return nullptr;
}

void Exchange(int tag, TItem& offered) {
    const TEventSection* rule = RuleForOffer(tag, offered.Device);
    if (!rule) return PrintLine(text::NothingHappens);
    if (rule->Kind == EventKind::Convert) {
        // The reference leads to the inventory slot itself, so the new item replaces the old one
        // and no free slot is needed.
        offered = NewItem(rule->GivenDevice);
    } else if (rule->Kind != EventKind::Fail) {
        // The gift is a separate item, and the offered one stays in its slot.
        const TItem gift = rule->Kind == EventKind::Replicate ? offered : NewItem(rule->GivenDevice);
        // Leaves before the rule is shown, so a gift that found no room brings neither its text
        // nor its effects.
        if (!GiveItem(CurrentUser, gift)) return Print(text::NoRoom);
    }
    ShowEventRule(*rule);
}

void AskForOffer(int tag) {
    const auto complain = [](std::string_view = {}) {
        Print(text::NoSuchItem);
        return false;
    };
    // An empty slot brings the complaint and the question again; the loop ends without an exchange
    // when AskSlot returns no slot.
    while (const std::optional<int> slot = AskSlot({.Prompt = text::WhichItem, .Other = complain})) {
        TItem& item = CurrentUser.Inventory[*slot];
        if (!item.empty()) return Exchange(tag, item);
        complain();
    }
}

}  // namespace

void RunEventSection(int tag) {
    using enum EventKind;
    if (std::ranges::count(EventSectionTable, tag, &TEventSection::Tag) == 0) return Print(text::NoScene);

    ShowEvery(tag, Header);
    // Collected after the headers were shown, so that their effects already count for the choice.
    const auto choices = MatchingRules(tag, EventKind::Random);
    // The plain name would mean the enumerator that using enum brings in, so the function needs
    // the leading colons.
    if (!choices.empty()) ShowEventRule(*choices[::Random(choices.size())]);
    ShowEvery(tag, Footer);

    const auto offered = [&](EventKind kind) { return !MatchingRules(tag, kind).empty(); };
    // A Fail rule alone does not open the question; it only answers an offer that one of the other
    // kinds has asked for.
    if (offered(Convert) || offered(AddItem) || offered(Replicate)) AskForOffer(tag);
    WaitForKey();
}
