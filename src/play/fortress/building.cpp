/*
 * Founds and abandons fortresses, and answers who owns them. The player's questions are asked
 * first, without holding up other nodes; the conditions are then tested again on fresh data at the
 * moment of the change, since another node may have acted meanwhile. Abandoning moves the stored
 * objects and the sleepers out before the record is cleared, because they are found by the
 * fortress number and the sleepers' new place is read from that record. Passwords are kept in
 * upper case and compared that way.
 */
#include "play/fortress/building.h"

#include "door/input.h"
#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_log.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/prompts.h"
#include "gamedata/screen_state.h"
#include "play/menu/menu.h"
#include "storage/game_lock.h"

namespace {

namespace text {
constexpr TextId NotYours{338};
constexpr TextId BadSite{557}, OwnsMost{1492}, OwnsMostEnd{1493};
constexpr TextId CostIs{545}, CostIsEnd{546}, CannotAfford{547};
constexpr TextId AskBuild{548}, Build{549}, DoNotBuild{550}, WorldIsFull{551}, Built{552}, LogBuilt{727};
constexpr TextRange AboutPassword{558, 560};
constexpr TextRange CannotAbandon{2000, 2001}, AskAbandonPassword{2337, 2338}, AskAbandon{2340, 2341};
constexpr TextId WrongPassword{2339}, Abandon{2342}, DoNotAbandon{2343};
constexpr TextRange Abandoned{2344, 2351};
constexpr TextId LogAbandoned{752}, LogAbandonedEnd{753};
}  // namespace text

/// A word that the player types and then confirms.
struct WordPrompt {
    TextId Ask, AskIfRight, Right, Wrong;
    int MaxLength;
    bool ShowInProperCase;
};
constexpr WordPrompt NamePrompt{{553}, {554}, {555}, {556}, decltype(TFortressRecord::Name)::MaxLength, true};
constexpr WordPrompt PasswordPrompt{
    {561}, {562}, {563}, {564}, decltype(TFortressRecord::Password)::MaxLength, false};

std::string AskWord(const WordPrompt& prompt) {
    constexpr int LineLength = 40;
    for (;;) {
        Print(prompt.Ask);
        // The word is cut to the length of its field before it is shown, so the player confirms
        // exactly what will be stored. A refusal starts the question over.
        std::string word = UpperCase(Cut(ReadLineTrimmed(LineLength), prompt.MaxLength));
        Print(Ink{color::White}, prompt.ShowInProperCase ? ProperCase(word) : word, prompt.AskIfRight);
        if (ConfirmKey(prompt.Right, prompt.Wrong)) return word;
    }
}

void SetFortressName(TFortressRecord& fortress) { fortress.Name = AskWord(NamePrompt); }

std::string AskNewPassword() {
    NewLine();
    Print(text::AboutPassword);
    return AskWord(PasswordPrompt);
}

/// Null when every record is in use.
TFortressRecord* FindFreeFortressSlot() {
    const auto free = std::ranges::find_if(FortressTable, [](auto& fortress) { return !fortress.Active; });
    return free != FortressTable.end() ? free : nullptr;
}

void Found(TFortressRecord& fortress, const TFortressRecord& plan) {
    // The free record may hold values from earlier use, so the fields set here must not rely on
    // what was in it.
    MoveTo(fortress, PlayerPlace());
    fortress.Name = plan.Name;
    fortress.Password = plan.Password;
    fortress.Active = true;
    fortress.Owner = CurrentUserNumber;
    fortress.UnionListing = false;
    fortress.EnergyStock = SetupRecord.FortStartEnergy;
    fortress.Storage = {};
    int slot = 0;
    for (const auto& name : SetupRecord.FortStartDevice) {
        // A name that matches no object gives 0 and takes no slot. If the second of three names is
        // unknown, the first and third devices land in slots 1 and 2.
        if (const int device = FindObjectByName(name, Match::Last))
            fortress.Storage[++slot] = NewItem(device);
    }
}

/// While the player thought of a name, another node may have taken the square or the last record.
void NameAndBuild() {
    // The answers are collected in a local record, so no slot of the table is taken while the
    // player types.
    TFortressRecord plan;
    SetFortressName(plan);
    plan.Password = AskNewPassword();

    TextId outcome = text::Built;
    // What he pays is stored with his fortress.
    SaveWithCurrentUser([&] {
        TFortressRecord* const fortress = FindFreeFortressSlot();
        // Both tests repeat those of BuildFortress, now as part of the save. The outcome is only
        // noted here and printed once the save is over.
        if (!CanBuildFortress(PlayerPlace())) {
            outcome = text::BadSite;
        } else if (!fortress) {
            outcome = text::WorldIsFull;
        } else {
            Found(*fortress, plan);
            // The cost is widened before the minus sign, so the negation is done in 64 bits.
            CurrentUser.Money.AddClamped(-std::int64_t{SetupRecord.BaseCost});
        }
    });
    Print(outcome);
    if (outcome == text::Built) LogEntry(text::LogBuilt);
}

/// At once, and only while the fortress is as the player knew it: a raider may have taken it, or its owner
/// changed the password, while he answered. Its goods come out with it, in one save: whatever stayed inside
/// would turn up in the next fortress to get this number.
bool ClaimAbandonment(int fortress, const TFortressRecord& known) {
    const GameFilesLock lock;
    // The lock is already held, so what is read here stays valid up to the claim below.
    LiveWorld.Refresh({Image::Fortresses});
    const TFortressRecord& record = FortressTable[fortress];
    const TextId refusal = !record.Active || record.Owner != known.Owner ? text::NotYours
                           : record.Password != known.Password           ? text::WrongPassword
                                                                         : TextId{};
    // A text number of 0 stands for no refusal. A changed owner is reported ahead of a changed
    // password.
    if (refusal.Number != 0) {
        Print(refusal);
        return false;
    }
    std::vector<os::Patch> sleepers;
    LiveWorld.Claim(
        {Image::Objects, Image::Fortresses},
        [&] {
            // The objects go to the square in the player's copy of the record, which the clearing
            // below does not touch.
            for (const int slot : StoredObjects(fortress)) MoveTo(ObjectTable[slot], PlaceOf(known));
            // The patches are kept in the outer variable because the second function, which hands
            // them over to be written, runs apart from this one.
            sleepers = TurnOutSleepers(fortress);
            FortressTable[fortress] = {};
        },
        [&] { return sleepers; });
    return true;
}

}  // namespace

void BuildFortress() {
    if (!CanBuildFortress(PlayerPlace())) return Print(text::BadSite);
    const auto isOwn = [](const TFortressRecord& fortress) { return fortress.Owner == CurrentUserNumber; };
    // With a limit of 2, an owner of one fortress may go on and an owner of two is turned away.
    if (std::ranges::count_if(FortressTable, isOwn) >= SetupRecord.MaxBasesPerPlayer) {
        return Print(text::OwnsMost, SetupRecord.MaxBasesPerPlayer, text::OwnsMostEnd);
    }
    Print(text::CostIs, SetupRecord.BaseCost, text::CostIsEnd);
    if (CurrentUser.Money < SetupRecord.BaseCost) return Print(text::CannotAfford);

    Print(text::AskBuild);
    if (ConfirmKey(text::Build, text::DoNotBuild)) {
        // An early answer that spares the player the naming; NameAndBuild looks for the slot
        // again.
        if (!FindFreeFortressSlot()) return Print(text::WorldIsFull);
        NameAndBuild();
    }
    RefreshPictelScreen();
}

bool AbandonFortress(int& fortress) {
    // A copy, not a reference: it is compared with the refreshed record later, and still gives the
    // place and name after that record is cleared.
    const TFortressRecord known = FortressTable[fortress];
    if (FindSpecialStockSlot(fortress, special_bit::NoAbandon)) {
        Print(text::CannotAbandon);
        return false;
    }
    Print(text::AskAbandonPassword);
    if (known.Password != AskUpperLine()) {
        Print(text::WrongPassword);
        return false;
    }
    Print(text::AskAbandon);
    if (!ConfirmKey(text::Abandon, text::DoNotAbandon) || !ClaimAbandonment(fortress, known)) return false;

    MoveTo(CurrentUser, PlaceOf(known));
    LogEntry(text::LogAbandoned, ProperCase(known.Name), text::LogAbandonedEnd);
    // Changed last, as the number is needed up to the claim; from here on the caller's variable no
    // longer names a fortress.
    fortress = FortressGone;
    Print(text::Abandoned);
    return true;
}

bool IsFortressOwner(int fortress) {
    const bool owner = FortressTable[fortress].Owner == CurrentUserNumber;
    if (!owner) Print(text::NotYours);
    return owner;
}

std::string FortressOwnerAlias(int fortress) {
    const int owner = FortressTable[fortress].Owner;
    if (owner == 0) return "UNKNOWN";
    // The current player's alias comes from memory, while another owner's record is loaded for
    // each call.
    return owner == CurrentUserNumber ? CurrentUser.Alias.str() : LoadUserRecord(owner).Alias.str();
}

void SetFortressPassword(int fortress) {
    // Asked before the claim, so that the claim does not wait for the player's typing.
    const auto password = AskNewPassword();
    // At once, so that the old one opens the gate to nobody from now on.
    LiveWorld.Claim(Image::Fortresses, [&] { FortressTable[fortress].Password = password; });
}

void ChangeFortressPassword(int fortress) {
    if (IsFortressOwner(fortress)) SetFortressPassword(fortress);
}

std::vector<os::Patch> TurnOutSleepers(int fortress) {
    const GameFilesLock lock;
    std::vector<os::Patch> writes;
    for (int user = 1; user <= MaxUsers; ++user) {
        TUserRecord sleeper = LoadUserRecord(user);
        // For a character inside a fortress, X holds the fortress number instead of a map column.
        const bool inside = sleeper.Alive && sleeper.MapLevel == InFortress && sleeper.X == fortress;
        if (!inside) continue;
        MoveTo(sleeper, PlaceOf(FortressTable[fortress]));
        // The changed record is only queued here; the caller must store the returned writes, or
        // the sleeper stays inside on the disk.
        writes.push_back(UserRecordWrite(user, sleeper));
        UpdatePositionEntry(user, sleeper);
    }
    return writes;
}
