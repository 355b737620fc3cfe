/*
 * Reads the "&&&GENOBJ" lines into EventSectionTable, one keyword and its numbers to a line. The
 * reader carries two things from line to line: the current tag, which holds for the rules after it
 * until the next TAG, and the conditions gathered so far, which go to the next rule and are then
 * spent. Conditions must therefore stand before their rule. Lines with an unknown keyword are
 * passed over.
 */
#include "gamedata/event_rules.h"

#include <optional>
#include <utility>

#include "common/strings.h"

namespace {

constexpr int MaxEventRules = 255;

constexpr std::pair<std::string_view, EventKind> RuleKeywords[] = {
    {"HEADER", EventKind::Header},   {"FOOTER", EventKind::Footer},   {"RANDOM", EventKind::Random},
    {"CONVERT", EventKind::Convert}, {"ADDITEM", EventKind::AddItem}, {"REPLICATE", EventKind::Replicate},
    {"FAIL", EventKind::Fail},
};

using enum ConditionKind;
constexpr std::pair<std::string_view, ConditionKind> ConditionKeywords[] = {
    {"IFTERRAIN", IfTerrain},
    {"IFNTERRAIN", IfNotTerrain},
    {"IFQUEST", IfQuest},
    {"IFNQUEST", IfNotQuest},
    {"IFPURITRON", IfPuritron},
    {"IFNPURITRON", IfNotPuritron},
    {"IFLEVEL", IfLevel},
    {"IFNLEVEL", IfNotLevel},
    {"IFEXPER", IfExperience},
    {"IFNEXPER", IfNotExperience},
    {"IFMINDIST", IfMinDistance},
    {"IFMAXDIST", IfMaxDistance},
    {"IFTESTX", IfX},
    {"IFNTESTX", IfNotX},
    {"IFTESTY", IfY},
    {"IFNTESTY", IfNotY},
    {"IFTESTZ", IfZ},
    {"IFNTESTZ", IfNotZ},
    {"DOQUEST", DoQuest},
};
constexpr std::pair<std::string_view, ConditionKind> Specials[] = {{"LOKI", DoLoki}, {"SERPINE", DoSerpine}};

// The match is exact, so the section's keywords must be in capitals; the caller raises the names
// of specials itself.
template <typename Kind, std::size_t Count>
std::optional<Kind> LookUp(const std::pair<std::string_view, Kind> (&table)[Count], std::string_view word) {
    for (const auto& [keyword, kind] : table) {
        if (keyword == word) return kind;
    }
    return {};
}

/// Missing ones are 0.
Slots<std::int32_t, 4> ParseSlashNumbers(std::string_view text) {
    Slots<std::int32_t, 4> numbers;
    int count = 0;
    for (const std::string_view field : Split(text, '/')) {
        // Fields past the fourth are counted but not stored: "12/15" gives 12, 15, 0, 0.
        if (numbers.Has(++count)) numbers[count] = NumberIn(field);
    }
    return numbers;
}

TEventSection MakeRule(int tag, EventKind kind, const Slots<std::int32_t, 4>& numbers) {
    // CONVERT and ADDITEM name their devices before their texts: "CONVERT 7/9/100/102" takes
    // device 7, gives device 9 and shows texts 100 to 102. In the other rules the first two
    // numbers are the texts.
    if (kind != EventKind::Convert && kind != EventKind::AddItem)
        return {tag, kind, {numbers[1], numbers[2]}};
    return {tag, kind, {numbers[3], numbers[4]}, {}, Word(numbers[1]), Word(numbers[2])};
}

}  // namespace

void LoadItemGenerator(const std::vector<std::string>& lines) {
    // A second load replaces the rules and doesn't add to them.
    EventSectionTable.clear();
    Word tag;
    std::vector<TEventCondition> pending;  // they belong to the next rule
    for (const std::string_view line : lines) {
        const std::size_t blank = line.find(' ');
        // A keyword without a blank after it is ignored, even a known one.
        if (blank == std::string_view::npos) continue;
        const std::string_view keyword = line.substr(0, blank), rest = line.substr(blank + 1);
        const auto numbers = ParseSlashNumbers(rest);
        if (keyword == "TAG") {
            tag = numbers[1];
        } else if (const auto kind = LookUp(RuleKeywords, keyword)) {
            // A rule past the limit ends the reading, and the rest of the section is dropped.
            if (std::ssize(EventSectionTable) == MaxEventRules) return;
            EventSectionTable.push_back(MakeRule(tag, *kind, numbers));
            // The exchange leaves the list empty, so the conditions don't spill over into the
            // following rule.
            EventSectionTable.back().Conditions = std::exchange(pending, {});
        } else if (const auto condition = LookUp(ConditionKeywords, keyword)) {
            // Just the first number counts for a condition.
            pending.push_back({*condition, numbers[1]});
        } else if (keyword == "DOSPECIAL") {
            // A special has a name in place of a number. An unknown name adds no condition, and
            // the rule is kept without it.
            if (const auto special = LookUp(Specials, UpperCase(Trim(rest)))) pending.push_back({*special});
        }
    }
}
