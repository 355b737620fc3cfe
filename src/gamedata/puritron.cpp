#include "gamedata/puritron.h"

#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/players.h"

namespace {

/// The slot holds less of a name than a character's record does.
bool BeginsWithProvider(const TUserRecord& user, const TPuritronSlot& slot) {
    return EqualsIgnoringCase(slot.Provider, Cut(user.RealName, slot.Provider.MaxLength));
}

/// A name that fills the slot may have been cut from a longer one, and then it could be another caller's too.
bool IsSharedName(const TPuritronSlot& slot, int holder) {
    if (slot.Provider.size() < slot.Provider.MaxLength) return false;
    for (int number = 1; number <= MaxUsers; ++number) {
        const TUserRecord other = LoadUserRecord(number);
        if (number != holder && !other.IsFree() && BeginsWithProvider(other, slot)) return true;
    }
    return false;
}

/// Without the holder's record number (a part won before the game kept it, or one given in WARDEN) the name
/// alone must tell him.
bool IsProvider(const TUserRecord& user, const TPuritronSlot& slot) {
    if (!BeginsWithProvider(user, slot)) return false;
    if (slot.ProviderNumber != 0) return slot.ProviderNumber == user.UserNumber;
    return !IsSharedName(slot, user.UserNumber);
}

}  // namespace

bool HasProvided(const TUserRecord& user, const TPuritronSlot& slot) {
    return slot.Present && IsProvider(user, slot);
}

bool HasProviderInGame(const TPuritronSlot& slot) {
    // A part that a node recorded names the record that won it, which the maintenance may since have freed.
    if (slot.Present && slot.ProviderNumber != 0) return true;
    for (int number = 1; number <= MaxUsers; ++number) {
        if (HasProvided(LoadUserRecord(number), slot)) return true;
    }
    return false;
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
