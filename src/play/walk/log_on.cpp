#include "play/walk/log_on.h"

#include "common/exit_chain.h"
#include "common/numbers.h"
#include "common/random.h"
#include "common/version.h"
#include "door/caller.h"
#include "door/output.h"
#include "door/pictel.h"
#include "door/pictures.h"
#include "gamedata/data_set.h"
#include "gamedata/game_log.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/npc_fortresses.h"
#include "gamedata/places.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"
#include "gamedata/run_state.h"
#include "platform/os/lock.h"
#include "play/town/clone_bank.h"
#include "play/walk/death.h"
#include "script/hooks.h"
#include "storage/game_lock.h"

namespace {

namespace text {
constexpr TextId Searching{2}, Found{3}, NoRoom{4};
constexpr TextRange YouAreDead{316, 317};
constexpr TextId DeathsToday{2657}, DeathsLeft{2658};
constexpr TextRange DeathsLeftEnd{2659, 2660};
constexpr TextId DeathLimit{2661};
constexpr TextRange DeathLimitEnd{2662, 2663};
constexpr TextRange CloneOffer{1854, 1858}, CloneRestored{1859, 1864}, Reincarnated{1865, 1871};
constexpr TextId Yes{1826}, No{1827};
constexpr TextId WhichWayBack{318};
constexpr TextId ChoseCreate{319}, ConfirmCreate{322}, ChoseReincarnate{320}, ConfirmReincarnate{321};
constexpr TextId DayUsedUp{2452}, MinutesPlayed{2453}, MinutesLeft{2454}, MinutesLeftEnd{2455};
constexpr TextRange Greeting{307, 315};
constexpr TextId LogEntered{721}, LogCreated{722}, LogReincarnated{723}, LogCloned{740};
}  // namespace text

constexpr int MaxTitlePictures = 10;
constexpr int WelcomeRow = 24;
constexpr int ReincarnationPercent = 75;

void ShowTitlePicture(bool ansi) {
    const std::string base = ansi ? "GTITLE" : "ATITLE";
    int highest = MaxTitlePictures;
    while (highest > 0 && !PictureInLibrary(base + IntToStr(highest))) --highest;
    if (highest > 0) ShowPicture(base + IntToStr(Random(highest) + 1));
}

/// As much of it as a record keeps, so that a long name finds its record again.
std::string CallerName() { return Cut(Trim(Caller.UserName()), decltype(TUserRecord::RealName)::MaxLength); }

struct UserSlots {
    int Own = 0, Free = 0;
};

/// The board vouches for the name, letter case included: one spelt in other letters is another caller's.
UserSlots FindUserSlot(std::string_view name) {
    UserSlots slots;
    for (int number = 1; number <= LastCallerRecord && slots.Own == 0; ++number) {
        const TUserRecord user = LoadUserRecord(number);
        if (user.RealName == name) slots.Own = number;
        if (slots.Free == 0 && user.IsFree()) slots.Free = number;
    }
    return slots;
}

/// His record, held for the whole visit so that no other node lets him play at the same time. The system
/// lets go of it with the process, however that ends.
std::optional<os::Lock> OwnRecord;

constexpr int NoSlot = 0, OnAnotherNode = -1;

/// The caller's record number, held for his visit. A new caller's name goes into his record at once, so that
/// no other node gives it away too.
int ClaimUserSlot() {
    const std::string name = CallerName();
    if (EqualsIgnoringCase(name, FreeUserName) || IsLinkedMonsterName(name)) return NoSlot;
    OwnRecord.reset();
    const GameFilesLock lock;
    const UserSlots slots = FindUserSlot(name);
    const int number = slots.Own != 0 ? slots.Own : slots.Free;
    if (number == NoSlot) return NoSlot;
    if (!(OwnRecord = UserFile::TryHoldRecord(number))) return OnAnotherNode;
    if (slots.Own == 0) {
        ForgetFormerHolder(number);
        SaveUserRecord(number, {.RealName = name});
    }
    return number;
}

/// Before anything of his record is loaded, so that leaving saves none of it.
void TurnAwayTwin() {
    PrintLine("You are on line at another node. Call again when that visit is over.");
    NewLineWaitForKey();
    Halt();
}

void RetireClone(int user) {
    TCloneRecord clone = LoadClone(user);
    if (!clone.Alive) return;
    clone.Alive = false;
    SaveClone(user, clone);
}

/// While the scripts make a new character.
bool makingCharacter = false;

void NewCharacter() {
    const TUserRecord unborn = {
        .RealName = CallerName(), .UserNumber = CurrentUserNumber, .DeathsToday = CurrentUser.DeathsToday};
    // The character who held the record until now ends here, on the disk too, with his team, before the
    // scripts ask their questions, during which the line may drop or the node die.
    SaveWithCurrentUser([&] {
        EndCharacter(CurrentUserNumber, CurrentUser);
        CurrentUser = unborn;
    });
    RetireClone(CurrentUserNumber);
    // A stop before they are done keeps only his claim, so that he is made anew at the next call: no name
    // that he has not answered, such as the board's, stays his alias.
    makingCharacter = true;
    AtExit([unborn] {
        if (makingCharacter) CurrentUser = unborn;
    });
    HookMakeNew();
    makingCharacter = false;
    SaveCurrentUser();
    LogEntry(PlayerName(), text::LogCreated);
}

void ReturnToLife(TextId logText) {
    CurrentUser.Alive = true;
    CurrentUser.HitPoints = CurrentUser.MaxHitPoints;
    SetStartPosition(CurrentUser);
    LogEntry(PlayerName(), logText);
}

void Reincarnate() {
    Print(text::Reincarnated);
    for (Word* attribute : {&CurrentUser.Strength, &CurrentUser.Dexterity, &CurrentUser.Agility}) {
        *attribute = PercentOf(*attribute, ReincarnationPercent);
    }
    CurrentUser.Experience = PercentOf(CurrentUser.Experience, ReincarnationPercent);
    ReturnToLife(text::LogReincarnated);
}

void RestoreClone() {
    LoadCloneInto(LoadClone(CurrentUserNumber), CurrentUser);
    RetireClone(CurrentUserNumber);
    Print(text::CloneRestored);
    ReturnToLife(text::LogCloned);
}

bool OfferCloneRestore() {
    if (!LoadClone(CurrentUserNumber).Alive) return false;
    NewLine();
    Print(text::CloneOffer);
    const bool accepted = ConfirmKey(text::Yes, text::No);
    NewLine();
    return accepted;
}

bool Confirm(TextId choice, TextId question) {
    Print(choice, question);
    return GetUpperKey() == 'Y';
}

void ChooseWayBack() {
    while (true) {
        if (OfferCloneRestore()) return RestoreClone();
        Print(text::WhichWayBack);
        const char key = GetUpperKey();
        if (key == 'R' && Confirm(text::ChoseReincarnate, text::ConfirmReincarnate)) return Reincarnate();
        if (key == 'C' && Confirm(text::ChoseCreate, text::ConfirmCreate)) return NewCharacter();
        NewLine();
    }
}

void EnforceDeathLimit() {
    const int limit = SetupRecord.MaxDeathsPerDay, deaths = CurrentUser.DeathsToday;
    if (limit == 0) return;
    if (deaths < limit)
        return Print(text::DeathsToday, deaths, text::DeathsLeft, limit - deaths, text::DeathsLeftEnd);
    Print(text::DeathLimit, limit, text::DeathLimitEnd);
    NewLineWaitForKey();
    Halt();
}

void WelcomeBack() {
    Print(text::Found);
    if (CurrentUser.Alive) return LogEntry(PlayerName(), text::LogEntered);
    Print(text::YouAreDead);
    EnforceDeathLimit();
    ChooseWayBack();
    NewLineWaitForKey();
}

void ApplyDailyTimeLimit() {
    if (PlayTimeAtLogOn >= DailyTimeLimit) {
        Print(text::DayUsedUp);
        Caller.MinutesAllowed = 0;
        return;
    }
    Caller.MinutesAllowed = std::min(Caller.MinutesAllowed, DailyTimeLimit - PlayTimeAtLogOn);
    Print(text::MinutesPlayed, PlayTimeAtLogOn, text::MinutesLeft, TimeLeft(), text::MinutesLeftEnd,
          text::Greeting);
    CurrentUser.UserNumber = CurrentUserNumber;
}

}  // namespace

void ShowWelcome() {
    ClearScreen();
    ShowTitlePicture(Caller.AnsiEnabled);
    for (int row = WhereY(); row < WelcomeRow; ++row) NewLine();
    Print(Ink{color::Magenta}, "Welcome to Zarvane. Version ", GameVersion, '.', Ink{color::LightBlue});
}

void LogOn() {
    ClearScreen();
    Print(text::Searching);
    Pause(250);
    const int number = ClaimUserSlot();
    if (number == OnAnotherNode) TurnAwayTwin();
    if (number == NoSlot) {
        Print(text::NoRoom);
        Halt();
    }
    LoadCurrentUser(number);
    CurrentUser.DaysAway = 0;
    PlayTimeAtLogOn = CurrentUser.MinutesToday;
    if (CurrentUser.IsUnborn()) {
        NewCharacter();
    } else {
        WelcomeBack();
    }
    // Before he plays, so that no maintenance takes him for one who stays away, or for the dead, should his
    // node die.
    SaveCurrentUser();
    ApplyDailyTimeLimit();
}
