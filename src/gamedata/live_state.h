// The living world as this process holds it: the player, his opponent, the images of the shared files, and
// the stored characters, clones and mail.
#pragma once

#include <functional>
#include <vector>

#include "common/records/monster.h"
#include "common/records/place.h"
#include "common/records/user.h"
#include "storage/live_files.h"
#include "storage/message_base.h"

inline TFighterRecord PlayerFighter, OpponentFighter;
inline constexpr TUserRecord& CurrentUser = PlayerFighter.User;
/// 0 until somebody has logged on. A field, since scripts address it.
inline Byte CurrentUserNumber;

inline Place PlayerPlace() { return PlaceOf(CurrentUser); }

/// Written back only at exit, by LiveWorld.SaveAll().
inline WorldImages LiveWorld;
inline constexpr TPlayerPositionTable& PlayerPositionTable = LiveWorld.Positions;
inline constexpr TObjectTable& ObjectTable = LiveWorld.Objects.Table;
inline constexpr const int& HighestObjectSlot = LiveWorld.Objects.HighestSlot;
inline constexpr TFortressTable& FortressTable = LiveWorld.Fortresses;
inline constexpr TMDataRecord& GameRecord = LiveWorld.GameRecord;
inline constexpr TTeamTable& TeamTable = LiveWorld.Teams;

/// The fortress that the fortress menus and their actions work on. A script or a data set may run them
/// without one, so test it with FortressTable.Has.
inline int CurrentFortress = 0;
/// In CurrentFortress, it makes the fortress menus end.
constexpr int FortressGone = 255;
/// The player whom a menu is about.
inline int MenuOtherUser = 0;
/// Ends the map walk at its next turn.
inline bool MapWalkDone = false;
/// The one zone that a random encounter accepts; 0: all.
inline int EncounterZoneFilter = 0;
/// While a fortress is being attacked, its number: it takes what a dying attacker carries. Otherwise 0.
inline int FortressForDeadPossessions = 0;

/// Each creates its files when they are missing.
void OpenUserFile();
void OpenClones();
void OpenMessageBase();
/// Closes all three.
void CloseLiveFiles();

// Read from and written to the files at once. A number outside 0 to 255 reads as empty and is not written.
TUserRecord LoadUserRecord(int user);
void SaveUserRecord(int user, const TUserRecord& record);
/// For a record that was held while others could write it: see Merged.
void SaveUserChanges(int user, const TUserRecord& loaded, const TUserRecord& changed);
TCloneRecord LoadClone(int user);
void SaveClone(int user, const TCloneRecord& clone);

/// Sets CurrentUser and CurrentUserNumber.
void LoadCurrentUser(int user);
/// Keeps what a maintenance or another node has booked to him since. Returns once it is on the disk.
void SaveCurrentUser();
/// Takes in what others have written to his record since, such as a fight against him, and keeps his own
/// changes.
void TakeInChangesToCurrentUser();
/// Puts on the disk what SaveUserRecord has written.
void SyncUserFile();

// The same writes, for a save that stores them with images (WorldImages::Save and Claim): all reach the disk,
// or none. Ask for them under the game lock, as the save does. The user must be a record number.
os::Patch UserRecordWrite(int user, const TUserRecord& record);
os::Patch CloneWrite(int user, const TCloneRecord& clone);
/// His record as SaveCurrentUser would write it, with that of the character whom a fight holds. What it
/// writes counts as known once the next save or step finds it on the disk; StoreWorldWithCurrentUser knows it
/// at once.
std::vector<os::Patch> CurrentUserWrites();
/// While it lives, SaveUserRecord and SaveClone keep what they write in it, and LoadUserRecord and LoadClone
/// read that back; its Writes are for the save that stores them with the images. One at a time.
class RecordWriteBatch {
public:
    RecordWriteBatch();
    ~RecordWriteBatch();
    RecordWriteBatch(const RecordWriteBatch&) = delete;
    RecordWriteBatch& operator=(const RecordWriteBatch&) = delete;

    std::vector<os::Patch> Writes() const;
};
/// The writes of the batch that is open, if one is.
std::vector<os::Patch> HeldRecordWrites();

/// Takes in what others have stored, runs the change, and stores every image with his record, all in one
/// turn: what the change moved between the world and him is in one place whatever becomes of the node. The
/// change must not wait for the caller.
/// `others` gives the writes of other records that go with his, such as his clone's.
void SaveWithCurrentUser(const std::function<void()>& change = {}, const RecordWrites& others = {});
/// Stores every image with his record, and with the writes of `others` before his: the one save of his record
/// for SaveWithCurrentUser, a script's turn and the exit.
void StoreWorldWithCurrentUser(const RecordWrites& others = {});

/// While it lives, the character whom a fight holds goes into every save of the player's record: what the
/// fight has done to him so far goes over his record as it stands, and his entry in the positions follows
/// it. So what passed between the two is stored together, at the end of the fight, by a save during it, or
/// by the exit save of a visit that ends during it. `changing` is the fight's copy of him, and must outlive
/// this.
class StoredWithCurrentUser {
public:
    StoredWithCurrentUser(int user, const TUserRecord& loaded, const TUserRecord& changing);
    ~StoredWithCurrentUser();
    StoredWithCurrentUser(const StoredWithCurrentUser&) = delete;
    StoredWithCurrentUser& operator=(const StoredWithCurrentUser&) = delete;

    /// One lives: a fight holds a character.
    static bool IsHolding();
};

/// A data set's script reaches the images by their addresses, and may wait for the caller between reading
/// a keep and changing it. So a script that the caller starts runs in turns that its waits divide: under the
/// game lock the world is read again as it starts and after each wait, and what it changed is stored with his
/// record before each wait and as it ends. Inside a turn or a save it simply runs.
void RunInTurns(const std::function<void()>& run);

/// Outside a turn of the game lock, nothing that others can take from has been taken in memory alone: every
/// change of a fortress, and every take of an object, is made and stored in one turn. Where invariants are
/// checked, it is asked whenever the game waits for its caller, unless a test sets this.
inline bool WorldCheckedAtWaits = true;
/// For the door's key waits: each ends a script's turn and checks the world, or begins the next turn.
void BeforeCallerWait();
void AfterCallerWait();

MessageBase& Messages();

/// Copies a character's position and life into his entry of PlayerPositionTable.
void UpdatePositionEntry(int user, const TUserRecord& record);
