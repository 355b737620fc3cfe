// The combat files: groups of narration lines, each with the kinds of blow that it may tell of.
#include "common/strings.h"
#include "compiler/data_set.h"

namespace compiler {
namespace {

void StartCombatGroup(DataSet& set) { set.CombatClasses.emplace_back(); }

/// "code attacker defender"
void AddInclude(TCombatTextClass& group, const std::string& text, const Source& source) {
    if (group.IncludeCount == group.Includes.Count)
        source.Fail("too many includes in combat definition: " + text);
    if (text.find(' ') != 2) source.Fail("improperly formatted include definition: " + text);
    std::string_view kinds = TrimLeft(std::string_view(text).substr(2));
    const auto attacker = TakeNumber(kinds);
    const auto defender = TakeNumber(kinds);
    if (!attacker || !defender) source.Fail("improperly formatted include definition");
    group.Includes[++group.IncludeCount] = {text.substr(0, 2), *attacker, *defender};
}

void ReadLine(DataSet& set, const std::string& line, const Source& source) {
    if (StartsWithIgnoringCase(line, "NEWGROUP")) return StartCombatGroup(set);
    if (set.CombatClasses.empty()) source.Fail("combat strings preceed NEWGROUP statement");
    TCombatTextClass& group = set.CombatClasses.back();
    if (StartsWithIgnoringCase(line, "INCLUDE "))
        return AddInclude(group, UpperCase(Statement(line).Value), source);
    group.LastCombatText = set.Texts.AddString(line, source);
    if (group.FirstCombatText == 0) group.FirstCombatText = group.LastCombatText;
}

}  // namespace

void CompileCombat(DataSet& set) {
    for (const std::string& name : set.CombatFiles) {
        for (Source source("combat data", name); source.Next();) {
            if (const std::string line = Trim(source.Line()); !IsComment(line)) ReadLine(set, line, source);
        }
    }
}

}  // namespace compiler
