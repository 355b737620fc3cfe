#include "gamedata/puritron.h"

#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/players.h"

namespace {

/// The slot holds less of a name than a character's record does.
bool IsProvider(const TUserRecord& user, const TPuritronSlot& slot) {
    return slot.Provider == Cut(user.RealName, slot.Provider.MaxLength);
}

}  // namespace

bool HasProvided(const TUserRecord& user, const TPuritronSlot& slot) {
    return slot.Present && IsProvider(user, slot);
}

std::string QuestWinnerName(int part) {
    if (!GameRecord.PuritronSlots.Has(part)) return {};
    const TPuritronSlot& slot = GameRecord.PuritronSlots[part];
    if (IsProvider(CurrentUser, slot)) return PlayerName();
    for (int number = MaxUsers; number >= 1; --number) {
        if (!PlayerPositionTable[number].Alive) continue;
        const TUserRecord user = LoadUserRecord(number);
        if (IsProvider(user, slot)) return ProperCase(user.Alias);
    }
    return slot.Provider.str();
}

void PrintQuestMessage(int part, bool wonBefore) {
    if (!GameRecord.PuritronSlots.Has(part)) return;
    const StringMacro money("%2", IntToStr(SetupRecord.QuestReward1[part]));
    const StringMacro experience("%3", IntToStr(SetupRecord.QuestReward2[part]));
    const StringMacro winner("%4", QuestWinnerName(part));
    Print(wonBefore ? WorldData.AlreadyFoundText[part] : WorldData.PartFoundText[part]);
}
