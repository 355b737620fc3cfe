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

void SaveUserRecord(int user, const TUserRecord& record) {
    if (!IsRecordNumber(user)) return;
    if (user == CurrentUserNumber) KnownUser = Merged(LoadUserRecord(user), record, KnownUser);
    Opened(UsersFile).Save(user, record);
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
    WriteCurrentUser();
    SyncUserFile();
}

void WriteCurrentUser() {
    SaveUserChanges(CurrentUserNumber, KnownUser, CurrentUser);
    KnownUser = CurrentUser;
}

void TakeInChangesToCurrentUser() {
    const GameFilesLock lock;
    const TUserRecord stored = LoadUserRecord(CurrentUserNumber);
    if (BytesOf(stored) == BytesOf(KnownUser)) return;
    CurrentUser = Merged(KnownUser, CurrentUser, stored);
    KnownUser = stored;
}

void SyncUserFile() { Opened(UsersFile).Sync(); }

TCloneRecord LoadClone(int user) {
    return IsRecordNumber(user) ? Opened(ClonesFile).Read(user) : TCloneRecord{};
}

void SaveClone(int user, const TCloneRecord& clone) {
    if (!IsRecordNumber(user)) return;
    Opened(ClonesFile).Write(user, clone);
    Opened(ClonesFile).Sync();
}

MessageBase& Messages() { return Opened(MailFiles); }

void UpdatePositionEntry(int user, const TUserRecord& record) {
    if (!PlayerPositionTable.Has(user)) return;
    PlayerPositionTable[user] = {record.X, record.Y, record.MapLevel, record.Alive};
}
