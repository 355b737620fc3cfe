/*
 * Stages the fights for the nine parts and records who wins them. The usual path is to look
 * whether the part is taken, fight a boss chosen by the part's number, record the part and go
 * home; the first two quests fight without looking first. The slots in GameRecord are shared by
 * all nodes, so the early look merely spares a fight, and the decision falls when the part is
 * saved. The second quest leaves the way home to its caller.
 */
#include "play/quests/boss_quests.h"

#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/places.h"
#include "gamedata/prompts.h"
#include "gamedata/puritron.h"
#include "play/combat/combat.h"
#include "play/quests/conversation.h"
#include "play/quests/quest_flags.h"

namespace {

namespace text {
constexpr TextRange FirstBossLair{1727, 1733}, SecondBossBeaten{1714, 1726};
}

namespace part {
constexpr int RadExtract = 1, StorageVessel = 2, Filtron = 3, Circulator = 4, NovaCell = 5, Vent = 6;
constexpr int Recycler = 7, Cpu = 8, RadConverter = 9;
}  // namespace part

namespace person {
constexpr int KeeperBeforeCpu = 205, KeeperAfterCpu = 206;
}

// Without a boss for the part there is no fight and no win. Victory is read from the opponent's
// hit points, which must be exactly 0 after the fight.
bool BeatsBoss(int part) {
    const std::optional<int> boss = RandomMonster(monster_class::QuestBoss, part);
    if (!boss) return false;
    LoadFighters(AttackerTemplate, *boss);
    FightMonster();
    return OpponentFighter.User.HitPoints == 0;
}

/// Tells who holds the part, if anybody does.
bool ReportIfTaken(int part) {
    // Fetches the shared record anew, so that a part won on another node is noticed before the
    // fight.
    LiveWorld.Refresh({Image::GameRecord});
    const bool taken = GameRecord.PuritronSlots[part].Present;
    if (taken) PrintQuestMessage(part, taken);
    return taken;
}

void Reward(TUserRecord& user, int part) {
    user.Money.AddClamped(SetupRecord.QuestReward1[part]);
    user.Experience.AddClamped(SetupRecord.QuestReward2[part]);
}

/// Makes the player its provider, unless somebody was first, if only by a moment on another node. His reward
/// is stored with it.
bool RecordPart(int part) {
    bool taken = false;
    SaveWithCurrentUser([&] {
        TPuritronSlot& slot = GameRecord.PuritronSlots[part];
        taken = slot.Present;
        // A latecomer leaves here with the slot unchanged and without the reward.
        if (taken) return;
        slot.Present = true;
        slot.Provider = CurrentUser.RealName.view();
        slot.ProviderNumber = CurrentUserNumber;
        Reward(CurrentUser, part);
    });
    // Printed after the save, when it is settled which of the two messages is true.
    PrintQuestMessage(part, taken);
    return !taken;
}

/// What follows the boss's fall: the part, and the way home.
bool CarryHome(int part) {
    NewLineWaitForKey();
    // Whoever comes second stays where he is.
    if (!RecordPart(part)) return false;
    SetStartPosition(CurrentUser);
    return true;
}

bool WinPart(int part) { return BeatsBoss(part) && CarryHome(part); }

/// A lair on the map, where a key must keep the last words on the screen.
void VisitLair(int part) {
    if (!ReportIfTaken(part)) {
        // A player who does not win leaves at once; the wait for a key below is for the report and
        // for the winner.
        if (!BeatsBoss(part)) return;
        CarryHome(part);
    }
    NewLineWaitForKey();
}

// Unlike CarryHome, it waits for a key between the message and the move, so that the player can
// read the message first.
void RecordBossQuest1() {
    const bool recorded = RecordPart(part::RadExtract);
    NewLineWaitForKey();
    if (recorded) SetStartPosition(CurrentUser);
}

}  // namespace

void BossQuest1() {
    Print(text::FirstBossLair);
    if (!BeatsBoss(part::RadExtract)) return;
    // Set before the part is recorded, so beating the boss counts even when somebody else already
    // provides the part.
    SetQuestFlag(quest::FirstBoss);
    NewLineWaitForKey();
    RecordBossQuest1();
}

bool BossQuest2() {
    if (!BeatsBoss(part::StorageVessel)) return false;
    Print(text::SecondBossBeaten);
    // Here too the flag depends on the fight alone, not on who gets the part.
    SetQuestFlag(quest::SecondBoss);
    NewLineWaitForKey();
    return RecordPart(part::StorageVessel);
}

void BossQuest3() { VisitLair(part::Filtron); }

void BossQuest4AndReturn() {
    if (ReportIfTaken(part::Circulator)) return NewLineWaitForKey();
    WinPart(part::Circulator);
}

// False covers three cases: the part was taken before, the boss was not beaten, or another player
// was quicker.
bool BossQuest5() { return !ReportIfTaken(part::NovaCell) && WinPart(part::NovaCell); }

void BossQuest6() { VisitLair(part::Vent); }

void BossQuest7() { VisitLair(part::Recycler); }

bool BossQuest8() { return !ReportIfTaken(part::Cpu) && WinPart(part::Cpu); }

void BossQuest9() { VisitLair(part::RadConverter); }

void RunQuestMenuAction() {
    // Whom the player meets depends on the eighth part: person 206 once it has been brought back,
    // person 205 until then.
    TalkToPerson(GameRecord.PuritronSlots[part::Cpu].Present ? person::KeeperAfterCpu
                                                             : person::KeeperBeforeCpu);
}
