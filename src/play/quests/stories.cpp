/*
 * Shows texts that pay off on the first encounter, with a field or a quest flag of the current
 * player remembering that it happened.
 */
#include "play/quests/stories.h"

#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/screen_state.h"
#include "gamedata/text_display.h"
#include "play/quests/quest_flags.h"

namespace {

namespace text {
constexpr TextRange Training{1656, 1663}, TrainedBefore{1664, 1667};
constexpr TextRange Story{2353, 2363}, StoryKnown{2364, 2368};
}  // namespace text

constexpr int DexterityBonus = 4;

}  // namespace

void GrantOneTimeBonus() {
    if (CurrentUser.BonusGranted) return Print(text::TrainedBefore);
    Print(text::Training);
    // Before the announcement, so that a line dropped during it cannot earn the bonus twice.
    CurrentUser.BonusGranted = true;
    CurrentUser.Dexterity.AddClamped(DexterityBonus);
    SetQuestFlag(quest::Training);
    RefreshPictelScreen();
}

void TellQuestTenStory() {
    // The quest flag itself remembers the telling, so no separate field is needed as it is for the
    // training.
    if (IsQuestFlagSet(quest::Story)) return Print(text::StoryKnown);
    Print(text::Story);
    SetQuestFlag(quest::Story);
}

void ReadForQuest(TextRange document, int quest) {
    ShowGameStringRange(document, false);
    NewLine();
    // Each later reading shows the document in full again, but this call then does nothing.
    SetQuestFlag(quest);
}
