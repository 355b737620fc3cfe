/*
 * Keeps a player's achievements as bits in CurrentUser.QuestFlags, and looks up the bit and the
 * reward of each in QuestTable.
 */
#include "play/quests/quest_flags.h"

#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"

namespace {

namespace text {
constexpr TextId QuestDone{1432}, RewardIs{1433}, RewardEnd{1434};
}

}  // namespace

bool IsQuestFlagSet(int quest) {
    return QuestTable.Has(quest) && (CurrentUser.QuestFlags & QuestTable[quest].Mask);
}

void SetQuestFlag(int quest) {
    // A number outside the table and a flag already set both end here, so callers need not check
    // either.
    if (!QuestTable.Has(quest) || IsQuestFlagSet(quest)) return;
    const TQuestDefinition& definition = QuestTable[quest];
    CurrentUser.QuestFlags |= definition.Mask;
    Print(text::QuestDone, quest, text::RewardIs, definition.Experience, text::RewardEnd);
    CurrentUser.Experience.AddClamped(definition.Experience);
}
