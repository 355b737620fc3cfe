#include "gamedata/live_state.h"

#include <map>
#include <optional>
#include <utility>

#include "common/invariant.h"
#include "platform/os/process.h"
#include "storage/game_lock.h"

namespace {

std::optional<UserFile> UsersFile;
std::optional<CloneFile> ClonesFile;
std::optional<MessageBase> MailFiles;
/// The player as the file would have him if no other process had written to it.
TUserRecord KnownUser;
/// While a RecordWriteBatch is open, what has been written to the records, by number.
std::optional<std::map<int, TUserRecord>> heldUsers;
std::optional<std::map<int, TCloneRecord>> heldClones;

template <typename File>
File& Opened(std::optional<File>& file) {
    if (!file) os::Abort("a live file is used while it is not open");
    return *file;
}

bool IsRecordNumber(int user) { return user >= 0 && user <= MaxUsers; }

}  // namespace

void OpenUserFile() {
    UserFile::CreateIfMissing();
    UsersFile = UserFile::Open();
}

void OpenClones() {
    CreateCloneFileIfMissing();
    ClonesFile = OpenCloneFile();
}

void OpenMessageBase() { MailFiles = MessageBase::Open(); }

void CloseLiveFiles() {
    MailFiles.reset();
    ClonesFile.reset();
    UsersFile.reset();
}

TUserRecord LoadUserRecord(int user) {
    if (!IsRecordNumber(user)) return {};
    if (heldUsers && heldUsers->contains(user)) return heldUsers->at(user);
    return Opened(UsersFile).Load(user);
}

namespace {

/// What a save is to write to his record, and KnownUser once it has. A save that fails leaves the record as
/// it was, so what it would have written must not count as known.
struct PendingWrite {
    TUserRecord Written, Known;
};
std::optional<PendingWrite> KnownOnceStored;

/// For a save whose caller did not say that it has returned: the record on the disk tells.
void SettlePendingWrite() {
    if (KnownOnceStored && BytesOf(LoadUserRecord(CurrentUserNumber)) == BytesOf(KnownOnceStored->Written))
        KnownUser = KnownOnceStored->Known;
    KnownOnceStored.reset();
}

/// What the write of his record changes is known to this node, and not his own change to merge later.
void NoteWriteOf(int user, const TUserRecord& record) {
    if (user == CurrentUserNumber) KnownUser = Merged(LoadUserRecord(user), record, KnownUser);
}

void NoteWriteToStore(int user, const TUserRecord& record) {
    if (user != CurrentUserNumber) return;
    const TUserRecord known = KnownOnceStored ? KnownOnceStored->Known : KnownUser;
    KnownOnceStored = {record, Merged(LoadUserRecord(user), record, known)};
    KnownOnceStored->Written.UserNumber = user;
}

}  // namespace

void SaveUserRecord(int user, const TUserRecord& record) {
    if (!IsRecordNumber(user)) return;
    const GameFilesLock lock;  // so that no save that a dead node left halfway is finished over it later
    NoteWriteOf(user, record);
    if (heldUsers) {
        (*heldUsers)[user] = record;
        (*heldUsers)[user].UserNumber = user;
        return;
    }
    Opened(UsersFile).Save(user, record);
}

RecordWriteBatch::RecordWriteBatch() {
    if (heldUsers) os::Abort("two batches of record writes are open at once");
    heldUsers.emplace();
    heldClones.emplace();
}

RecordWriteBatch::~RecordWriteBatch() {
    heldUsers.reset();
    heldClones.reset();
}

std::vector<os::Patch> RecordWriteBatch::Writes() const { return HeldRecordWrites(); }

std::vector<os::Patch> HeldRecordWrites() {
    std::vector<os::Patch> writes;
    if (!heldUsers) return writes;
    for (const auto& [user, record] : *heldUsers) writes.push_back(Opened(UsersFile).PatchOf(user, record));
    for (const auto& [user, clone] : *heldClones) writes.push_back(Opened(ClonesFile).PatchOf(user, clone));
    return writes;
}

os::Patch UserRecordWrite(int user, const TUserRecord& record) {
    if (!IsRecordNumber(user)) os::Abort("a record is written outside USERS.DAT");
    NoteWriteToStore(user, record);
    return Opened(UsersFile).PatchOf(user, record);
}

os::Patch CloneWrite(int user, const TCloneRecord& clone) {
    if (!IsRecordNumber(user)) os::Abort("a record is written outside CLONES.DAT");
    return Opened(ClonesFile).PatchOf(user, clone);
}

namespace {

/// The character whom a fight holds, while a StoredWithCurrentUser lives.
struct FoughtCharacter {
    int User;
    /// His record as this node last stored it, or as the fight found it: what the fight changed since is
    /// its own change to merge.
    TUserRecord Known;
    const TUserRecord* Changing;
    std::optional<PendingWrite> OnceStored;
};
std::optional<FoughtCharacter> fought;

/// For a save whose caller did not say that it has returned: the record on the disk tells.
void SettleFoughtWrite() {
    if (fought->OnceStored && BytesOf(LoadUserRecord(fought->User)) == BytesOf(fought->OnceStored->Written))
        fought->Known = fought->OnceStored->Known;
    fought->OnceStored.reset();
}

os::Patch FoughtCharacterWrite() {
    SettleFoughtWrite();
    TUserRecord written = Merged(fought->Known, *fought->Changing, LoadUserRecord(fought->User));
    written.UserNumber = fought->User;
    fought->OnceStored = {written, *fought->Changing};
    return UserRecordWrite(fought->User, written);
}

}  // namespace

std::vector<os::Patch> CurrentUserWrites() {
    SettlePendingWrite();
    std::vector<os::Patch> writes{UserRecordWrite(
        CurrentUserNumber, Merged(KnownUser, CurrentUser, LoadUserRecord(CurrentUserNumber)))};
    KnownOnceStored->Known = CurrentUser;
    if (fought) writes.push_back(FoughtCharacterWrite());
    return writes;
}

namespace {

/// Once the save that carried his record's writes has returned, what they wrote is known to be on the disk,
/// and not his own change to merge again.
void RecordWritesStored() {
    if (KnownOnceStored) KnownUser = KnownOnceStored->Known;
    KnownOnceStored.reset();
    if (fought && fought->OnceStored) fought->Known = std::exchange(fought->OnceStored, {})->Known;
}

}  // namespace

StoredWithCurrentUser::StoredWithCurrentUser(int user, const TUserRecord& loaded,
                                             const TUserRecord& changing) {
    if (fought) os::Abort("two characters are held for fights at once");
    fought = {user, loaded, &changing, {}};
}

StoredWithCurrentUser::~StoredWithCurrentUser() { fought.reset(); }

bool StoredWithCurrentUser::IsHolding() { return fought.has_value(); }

namespace {

/// The changes of SaveWithCurrentUser that are running. None waits for the caller, but should one poll for
/// a key, a script's turn must not be stored in the middle of it.
int changesRunning = 0;

}  // namespace

void SaveWithCurrentUser(const std::function<void()>& change, const RecordWrites& others) {
    const GameFilesLock lock;
    LiveWorld.RefreshAll();
    ++changesRunning;
    if (change) change();
    --changesRunning;
    StoreWorldWithCurrentUser(others);
}

void StoreWorldWithCurrentUser(const RecordWrites& others) {
    if (fought) UpdatePositionEntry(fought->User, *fought->Changing);
    LiveWorld.SaveAll([&] {
        std::vector<os::Patch> writes = others ? others() : std::vector<os::Patch>{};
        std::ranges::move(CurrentUserWrites(), std::back_inserter(writes));
        return writes;
    });
    RecordWritesStored();
}

void SaveUserChanges(int user, const TUserRecord& loaded, const TUserRecord& changed) {
    const GameFilesLock lock;
    SaveUserRecord(user, Merged(loaded, changed, LoadUserRecord(user)));
}

void LoadCurrentUser(int user) {
    KnownUser = CurrentUser = LoadUserRecord(user);
    CurrentUserNumber = user;
}

void SaveCurrentUser() {
    SaveUserChanges(CurrentUserNumber, KnownUser, CurrentUser);
    KnownUser = CurrentUser;
    SyncUserFile();
}

void TakeInChangesToCurrentUser() {
    SettlePendingWrite();
    // Asked at every step, and nearly always unchanged: the lock is taken only for a record that has changed,
    // which is then read whole.
    if (BytesOf(LoadUserRecord(CurrentUserNumber)) == BytesOf(KnownUser)) return;
    const GameFilesLock lock;
    const TUserRecord stored = LoadUserRecord(CurrentUserNumber);
    if (BytesOf(stored) == BytesOf(KnownUser)) return;
    CurrentUser = Merged(KnownUser, CurrentUser, stored);
    KnownUser = stored;
}

void SyncUserFile() { Opened(UsersFile).Sync(); }

TCloneRecord LoadClone(int user) {
    if (!IsRecordNumber(user)) return {};
    if (heldClones && heldClones->contains(user)) return heldClones->at(user);
    return Opened(ClonesFile).Read(user);
}

void SaveClone(int user, const TCloneRecord& clone) {
    if (!IsRecordNumber(user)) return;
    const GameFilesLock lock;
    if (heldClones) {
        (*heldClones)[user] = clone;
        return;
    }
    Opened(ClonesFile).Write(user, clone);
    Opened(ClonesFile).Sync();
}

namespace {

/// The turn of a script that RunInTurns runs, while it is not waiting for the caller.
std::optional<GameFilesLock> scriptTurn;
int scriptsInTurns = 0;

void BeginScriptTurn() {
    scriptTurn.emplace();
    LiveWorld.RefreshAll();
}

void EndScriptTurn() {
    if (!scriptTurn) return;
    if (CurrentUserNumber != 0) {
        StoreWorldWithCurrentUser();
    } else {
        LiveWorld.SaveAll();
    }
    scriptTurn.reset();
}

void CheckWorldIsStored() {
    if (GameFilesLock::IsHeld() || LiveWorld.GameHasEnded()) return;
    const std::string taken = LiveWorld.UnstoredTakes();
    Invariant(taken.empty(), "the game waits for its caller with a take that is not stored: " + taken);
}

}  // namespace

void RunInTurns(const std::function<void()>& run) {
    if (GameFilesLock::IsHeld()) return run();
    ++scriptsInTurns;
    BeginScriptTurn();
    run();
    EndScriptTurn();
    --scriptsInTurns;
}

void BeforeCallerWait() {
    if (changesRunning > 0) return;
    EndScriptTurn();
    if (InvariantsChecked && WorldCheckedAtWaits) CheckWorldIsStored();
}

void AfterCallerWait() {
    if (changesRunning == 0 && scriptsInTurns > 0 && !scriptTurn) BeginScriptTurn();
}

MessageBase& Messages() { return Opened(MailFiles); }

void UpdatePositionEntry(int user, const TUserRecord& record) {
    if (!PlayerPositionTable.Has(user)) return;
    PlayerPositionTable[user] = {record.X, record.Y, record.MapLevel, record.Alive};
}
