/*
 * Shows which parts of the Puritron are present and how the vote to end the game stands, and lets
 * a player who provided parts cast that vote. Everything rests on GameRecord.PuritronSlots, where
 * Present marks a part as found and Reroll holds its vote. The picture and the text are two views
 * of the same slots, and both give the outcome of the vote only when all the parts are present.
 */
#include "play/quests/quest_board.h"

#include <algorithm>
#include <vector>

#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/picture_form.h"
#include "gamedata/prompts.h"
#include "gamedata/puritron.h"
#include "gamedata/text_display.h"
#include "platform/os/files.h"

namespace {

namespace text {
constexpr TextId PictureYes{1872}, PictureNo{1873};
constexpr TextRange Heading{1874, 1875};
constexpr TextRange PartNames{1876, 1884};
constexpr TextId FoundRow{1886}, No{1887}, Yes{1888};
constexpr TextId Verdict{2239}, TooFewVotes{2236}, GameWillEnd{2237}, PartsMissing{2238};
constexpr TextId NoProvider{2240}, YouProvided{2241}, VoteCast{2246}, VoteWithdrawn{2247};
constexpr TextRange VoteQuestion{2242, 2245};
constexpr TextId NoWinnersYet{2248};
}  // namespace text

constexpr std::string_view BoardPicture = "PTRON";

bool AllPartsPresent() {
    return std::ranges::all_of(GameRecord.PuritronSlots,
                               [](const TPuritronSlot& slot) { return slot.Present; });
}

// Votes are counted by part, not by player: someone who provided three parts adds three votes.
TextId VoteResult() {
    const int votes = std::ranges::count_if(GameRecord.PuritronSlots,
                                            [](const TPuritronSlot& slot) { return slot.Reroll; });
    return votes >= VotesToEndGame ? text::GameWillEnd : text::TooFewVotes;
}

void ShowBoardAsPicture() {
    const auto mark = [](bool set) { return set ? text::PictureYes : text::PictureNo; };
    const TMiscSetup& setup = SetupRecord;
    const PictureForm form(BoardPicture);
    for (int part = 1; part <= PuritronPartCount; ++part) {
        const TPuritronSlot& slot = GameRecord.PuritronSlots[part];
        // Parts count from 1 but the form is given a number from 0, so part 1 goes with 0.
        form.Fill(setup.QuestListPos, part - 1, setup.QuestListColor, mark(slot.Present));
        form.Fill(setup.QuestRerollPos, part - 1, setup.QuestRerollColor, mark(slot.Reroll));
        // A long name is cut to 23 characters here, while the text view prints it whole.
        if (slot.Present)
            form.Fill(setup.QuestPos2, part - 1, setup.QuestListColor2, Cut(QuestWinnerName(part), 23));
    }
    if (AllPartsPresent()) form.Fill(setup.QuestVotePos, 0, setup.QuestVoteColor, VoteResult());
}

void ShowBoardAsText() {
    Print(text::Heading);
    for (int part = 1; part <= PuritronPartCount; ++part) {
        const TPuritronSlot& slot = GameRecord.PuritronSlots[part];
        // The names are consecutive texts in the order of the parts: part 3 has text 1876 + 3 - 1
        // = 1878.
        Print(TextId{text::PartNames.First + part - 1});
        if (slot.Present) {
            PrintLine(text::FoundRow, text::Yes, ' ', slot.Reroll ? text::Yes : text::No,
                      QuestWinnerName(part));
        } else {
            // A part that is not present shows No for its vote too, whatever its Reroll says.
            PrintLine(text::No, ' ', text::No);
        }
    }
    PrintLine(text::Verdict, AllPartsPresent() ? VoteResult() : text::PartsMissing);
}

}  // namespace

void ShowQuestBoard() {
    // Without this the board could show parts and votes as they stood when the record was last
    // read.
    LiveWorld.Refresh({Image::GameRecord});
    ClearScreen();
    if (PictureForm::Available(BoardPicture)) {
        ShowBoardAsPicture();
    } else {
        ShowBoardAsText();
    }
    NewLineWaitForKey();
}

void ToggleQuestListing() {
    // Pointers and not copies, so that the vote lands in the game record itself.
    std::vector<TPuritronSlot*> provided;
    for (int part = 1; part <= PuritronPartCount; ++part) {
        TPuritronSlot& slot = GameRecord.PuritronSlots[part];
        if (HasProvided(CurrentUser, slot)) provided.push_back(&slot);
    }
    if (provided.empty()) {
        Print(text::NoProvider);
        NewLineWaitForKey();
        return;
    }
    Print(text::YouProvided, provided.size(), text::VoteQuestion);
    const bool vote = ConfirmKey(text::VoteCast, text::VoteWithdrawn);
    // One answer covers all his parts: a Yes sets the vote on each of them, and a No clears it,
    // even where it was cast earlier.
    for (TPuritronSlot* slot : provided) slot->Reroll = vote;
}

void ShowWinners() {
    if (os::FileExists(WinnersFile)) return ShowTextFile(WinnersFile, true);
    Print(text::NoWinnersYet);
    NewLineWaitForKey();
}
