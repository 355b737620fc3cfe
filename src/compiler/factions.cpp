// NPCFORT.TXT and PURITRON.TXT: the fortresses of the world's own factions, and the texts of their nine
// parts.
#include <utility>

#include "common/strings.h"
#include "compiler/data_set.h"

namespace compiler {
namespace {

/// The range that a section's heading stands for; null for any other line.
TextRange* SectionOf(TWorldRecord& world, const Source& source) {
    const Statement heading(source.Line());
    const bool found = heading.Keyword == ":PARTFOUND";
    if (heading.Value.empty() || !(found || heading.Keyword == ":ALREADYFOUND")) return nullptr;
    auto& ranges = found ? world.PartFoundText : world.AlreadyFoundText;
    const int part = NumberIn(heading.Value);
    if (!ranges.Has(part)) source.Fail(heading.Keyword + " entry " + IntToStr(part) + " out of bounds");
    return &ranges[part];
}

}  // namespace

void CopyNpcForts(DataSet& set) {
    set.TextPart.emplace_back(section::NpcFort);
    bool inBlock = false;
    for (Source source("npc fort information", "NPCFORT.TXT"); source.NextStatement();) {
        if (StartsWithIgnoringCase(source.Line(), "NAME") && std::exchange(inBlock, true))
            set.TextPart.emplace_back("ENDBASE");
        set.TextPart.push_back(source.Line());
    }
    set.TextPart.emplace_back(section::End);
}

void CompilePuritron(DataSet& set) {
    TextRange* range = nullptr;
    for (Source source("strings", "PURITRON.TXT"); source.Next();) {
        if (source.Line().starts_with(':')) {
            range = SectionOf(set.World, source);
            if (range) *range = {set.Texts.NextTextNumber(), set.Texts.LastTextNumber()};
        } else if (range) {
            range->Last = set.Texts.AddString(std::string(TrimRight(source.Line())) + "|", source);
        }
    }
}

}  // namespace compiler
