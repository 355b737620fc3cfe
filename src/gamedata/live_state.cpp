#include "gamedata/live_state.h"

#include <optional>

#include "platform/os/process.h"
#include "storage/game_lock.h"

namespace {

std::optional<UserFile> UsersFile;
std::optional<CloneFile> ClonesFile;
std::optional<MessageBase> MailFiles;
/// The player as the file would have him if no other process had written to it.
TUserRecord KnownUser;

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
    return IsRecordNumber(user) ? Opened(UsersFile).Load(user) : TUserRecord{};
}

/// KnownUser once the save that writes his record has stored it. A save that fails leaves the record as it
/// was, so what it would have written must not count as known.
std::optional<TUserRecord> KnownOnceStored;

/// What the write of his record changes is known to this node, and not his own change to merge later.
void NoteWriteOf(int user, const TUserRecord& record) {
    if (user == CurrentUserNumber) KnownUser = Merged(LoadUserRecord(user), record, KnownUser);
}

void NoteWriteToStore(int user, const TUserRecord& record) {
    if (user != CurrentUserNumber) return;
    KnownOnceStored = Merged(LoadUserRecord(user), record, KnownOnceStored.value_or(KnownUser));
}

void SaveUserRecord(int user, const TUserRecord& record) {
    if (!IsRecordNumber(user)) return;
    const GameFilesLock lock;  // so that no save that a dead node left halfway is finished over it later
    NoteWriteOf(user, record);
    Opened(UsersFile).Save(user, record);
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

std::vector<os::Patch> CurrentUserWrites() {
    std::vector<os::Patch> writes{UserRecordWrite(
        CurrentUserNumber, Merged(KnownUser, CurrentUser, LoadUserRecord(CurrentUserNumber)))};
    KnownOnceStored = CurrentUser;
    return writes;
}

void RecordWritesStored() {
    if (KnownOnceStored) KnownUser = *KnownOnceStored;
    KnownOnceStored.reset();
}

void SaveWithCurrentUser(const std::function<void()>& change) {
    const GameFilesLock lock;
    LiveWorld.RefreshAll();
    if (change) change();
    LiveWorld.SaveAll(CurrentUserWrites);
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
    Opened(UsersFile).Sync();
}

void TakeInChangesToCurrentUser() {
    KnownOnceStored.reset();  // of a save that broke off
    // Asked at every step, and nearly always unchanged: the lock is taken only for a record that has changed,
    // which is then read whole.
    if (BytesOf(LoadUserRecord(CurrentUserNumber)) == BytesOf(KnownUser)) return;
    const GameFilesLock lock;
    const TUserRecord stored = LoadUserRecord(CurrentUserNumber);
    if (BytesOf(stored) == BytesOf(KnownUser)) return;
    CurrentUser = Merged(KnownUser, CurrentUser, stored);
    KnownUser = stored;
}

TCloneRecord LoadClone(int user) {
    return IsRecordNumber(user) ? Opened(ClonesFile).Read(user) : TCloneRecord{};
}

void SaveClone(int user, const TCloneRecord& clone) {
    if (!IsRecordNumber(user)) return;
    const GameFilesLock lock;
    Opened(ClonesFile).Write(user, clone);
    Opened(ClonesFile).Sync();
}

MessageBase& Messages() { return Opened(MailFiles); }

void UpdatePositionEntry(int user, const TUserRecord& record) {
    if (!PlayerPositionTable.Has(user)) return;
    PlayerPositionTable[user] = {record.X, record.Y, record.MapLevel, record.Alive};
}
