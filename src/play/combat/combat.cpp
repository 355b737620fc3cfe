#include "play/combat/combat.h"

#include <optional>
#include <utility>

#include "door/input.h"
#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/game_log.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"
#include "gamedata/scene.h"
#include "play/combat/close_phase.h"
#include "play/combat/damage.h"
#include "play/combat/first_contact.h"
#include "play/combat/narration.h"
#include "play/combat/range_phase.h"
#include "play/combat/ranged_attacks.h"
#include "play/combat/status.h"
#include "play/walk/death.h"
#include "storage/game_lock.h"

FightKind CombatKind = FightKind::Monster;
int CombatOpponentUser = 0;
bool CombatAborted = false;

namespace {

namespace text {
constexpr TextId PressEnterToFight{232};
/// What the square shows when nobody is there.
constexpr TextId NobodyHere{230};
constexpr TextId LogAttacked{745}, LogAttackedEnd{746}, NewsAttackedBy{2831}, NewsEnd{2816};
}  // namespace text

void Introduce(const TFighterRecord& player, const TFighterRecord& opponent) {
    SetColor(color::LightGray);
    ExpandCombatText(opponent.Monster.DescText, player, opponent);
    NewLine();
    Print(text::PressEnterToFight);
    // A player who is walking fast must not choose his first move with a key that was meant as a step.
    for (char pressed = 0; pressed != key::Enter && pressed != ' ';) pressed = GetKey();
}

bool RunPhases(TFighterRecord& player, TFighterRecord& opponent) {
    if (!RangeCombatLoop(player, opponent) || CombatAborted) return false;
    if (!opponent.User.Alive) return true;
    if (CanShoot(opponent.User) && !OpponentRangedAttack(player, opponent, true)) return false;
    if (!player.User.Alive) return true;
    return CloseCombatLoop(player, opponent) && !CombatAborted;
}

bool RunCombat(FightKind kind) {
    TFighterRecord &player = PlayerFighter, &opponent = OpponentFighter;
    CombatKind = kind;
    CombatAborted = false;
    PrepareOpponent(player.User, opponent);
    LetThiefSteal(player.User, opponent);
    DropForbiddenItems(player.User, opponent);

    const ScopedLocation scene(opponent.Monster.CombatPic);
    UpdateCombatStatus(player, opponent, true);
    Introduce(player, opponent);
    const bool foughtOut = RunPhases(player, opponent);
    UpdateCombatStatus(player, opponent, false);
    return foughtOut;
}

void LoadStoredCharacter(const TUserRecord& stored) {
    const auto templateOf = [](const TUserRecord& user, int usual) {
        return user.FighterTemplate == 0 ? usual : user.FighterTemplate.get();
    };
    const int defender = templateOf(stored, DefenderTemplate);
    LoadFighters(templateOf(CurrentUser, AttackerTemplate), defender);
    OpponentFighter.User = stored;
    OpponentFighter.User.HitPoints = stored.MaxHitPoints;
    if (defender == DefenderTemplate) {
        OpponentFighter.Monster.CombatPic = DataSetInfo.PlayerCombatPictures.For(stored.Sex);
    }
}

/// The stored character as he is now, held for the fight as his own node holds him while he plays: nobody
/// logs on as him, and no other node fights him, until it ends. Nothing while another node holds him, or
/// when he has died or left the map since this node last looked.
struct HeldCharacter {
    os::Lock Hold;
    TUserRecord Record;
};

/// A script that runs during such a fight, such as an emergency warp's, may start another: it finds nobody.
std::optional<HeldCharacter> HoldForFight(int userNumber) {
    if (StoredWithCurrentUser::IsHolding() || !PlayerPositionTable.Has(userNumber) ||
        userNumber == CurrentUserNumber)
        return std::nullopt;
    std::optional<os::Lock> hold = UserFile::TryHoldRecord(userNumber);
    if (!hold) return std::nullopt;
    const Place seen = PlaceOf(PlayerPositionTable[userNumber]);
    const GameFilesLock lock;
    LiveWorld.Refresh({Image::Positions});
    const TPlayerPosition& now = PlayerPositionTable[userNumber];
    TUserRecord record = LoadUserRecord(userNumber);
    if (!record.Alive || !now.Alive || PlaceOf(now) != seen) return std::nullopt;
    return HeldCharacter{std::move(*hold), record};
}

}  // namespace

FortressKeepsSpoils::FortressKeepsSpoils(int fortress)
    : before_(std::exchange(FortressForDeadPossessions, fortress)) {}

FortressKeepsSpoils::~FortressKeepsSpoils() { FortressForDeadPossessions = before_; }

bool FightMonster() {
    const bool foughtOut = RunCombat(FightKind::Monster);
    const TUserRecord& monster = OpponentFighter.User;
    if (!monster.Alive) {
        CurrentUser.LastMonsterKilled = monster.FighterTemplate;
    } else if (!CurrentUser.Alive) {
        CurrentUser.KilledByMonster = monster.FighterTemplate;
    }
    return foughtOut;
}

bool FightPlayerClone(int userNumber) {
    const std::optional<HeldCharacter> held = HoldForFight(userNumber);
    if (!held) {
        Print(text::NobodyHere);
        return false;
    }
    const TUserRecord& stored = held->Record;

    CombatOpponentUser = userNumber;
    LoadStoredCharacter(stored);
    // What the fight does to him is stored with the attacker's record and the world, by every save until it
    // ends, so that what passed between them is in one place whatever becomes of either node: the thief's
    // take before the first move is stored at once, and a visit may end at any wait. No node plays him
    // meanwhile, for the fight holds his record; but a maintenance of another node, or a script's write,
    // takes no hold, and what they stored during the fight stays.
    const StoredWithCurrentUser fought(userNumber, stored, OpponentFighter.User);
    if (!OpponentFighter.Monster.HasFlag(monster_flag::BriefLog)) {
        LogEntry(PlayerName(), text::LogAttacked, ProperCase(stored.Alias), text::LogAttackedEnd);
        AppendToPlayerNews(userNumber, text::NewsAttackedBy, PlayerName(), text::NewsEnd);
    }
    const bool foughtOut = RunCombat(FightKind::PlayerClone);

    TUserRecord& other = OpponentFighter.User;
    if (!other.Alive) {
        LeaveTeam(userNumber, other);
        other.KilledByPlayer = CurrentUserNumber;
        CurrentUser.LastPlayerKilled = userNumber;
    }
    if (!CurrentUser.Alive) {
        CurrentUser.KilledByPlayer = userNumber;
        other.LastPlayerKilled = CurrentUserNumber;
    }
    SaveWithCurrentUser();
    return foughtOut;
}

bool FightFortress(int fortress) {
    OpponentFighter.Monster.MonsterFlags |= monster_flag::Fortress;
    OpponentFighter.Monster.FortressNumber = fortress;
    const FortressKeepsSpoils spoils(fortress);
    return RunCombat(FightKind::Fortress);
}
