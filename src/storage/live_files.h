// The files that hold a running game, shared by the game, WARDEN and RESET.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/fortress.h"
#include "common/records/game_state.h"
#include "common/records/user.h"
#include "platform/os/lock.h"
#include "storage/record_file.h"
#include "storage/world_state.h"

namespace live_file {
constexpr std::string_view Users = "USERS.DAT", Clones = "CLONES.DAT", Positions = "USERIDX.DAT";
constexpr std::string_view Objects = "OBJECTS.DAT", Fortresses = "BASES.DAT", GameRecord = "MDATA.DAT";
constexpr std::string_view Teams = "TEAMS.DAT", Log = "LOG.DAT", Registry = "REGISTRY.DAT";
constexpr std::string_view MessageIndex = "MSGIDX.DAT", MessageBodies = "MSGBDY.DAT";
constexpr std::string_view Version = "ZVER500.DAT", FormerVersion = "ZVER400.DAT";

std::string Notebook(int user);
/// What has happened to a player since he last read his news, and what he read then.
std::string PendingNews(int user);
std::string OldNews(int user);
/// Every file that the game keeps under a record's number for its character.
void EraseFilesOf(int user);
}  // namespace live_file

/// USERS.DAT and CLONES.DAT have a record for every user, and record 0, which holds none.
constexpr int RecordsPerUserFile = MaxUsers + 1;

/// There are live files, but not the version file that vouches for their layout.
bool LiveFilesAreOutdated();
void WriteVersionFile();

/// USERS.DAT. While it is open it holds the shared lock by which RESET knows that the game is in use.
class UserFile {
public:
    static void CreateIfMissing();
    static UserFile Open();

    /// Both put the record's own number into UserNumber.
    TUserRecord Load(int user) const;
    void Save(int user, TUserRecord record);
    os::Patch PatchOf(int user, TUserRecord record) const;
    /// Changes the record as the file has it at this moment, and no other byte of it.
    void Amend(int user, const std::function<void(TUserRecord&)>& change);
    void Sync() { records_.Sync(); }
    /// A lock on the record for the visit of its character: nothing while another visit has it.
    static std::optional<os::Lock> TryHoldRecord(int user);
    static bool IsHeld(int user) { return !TryHoldRecord(user); }

private:
    UserFile(os::Lock inUse, os::File file) : inUse_(std::move(inUse)), records_(std::move(file)) {}

    os::Lock inUse_;
    RecordFile<TUserRecord> records_;
};

/// CLONES.DAT; record n belongs to user n.
using CloneFile = RecordFile<TCloneRecord>;
void CreateCloneFileIfMissing();
CloneFile OpenCloneFile();

/// The files that are read whole and written whole.
enum class Image { Positions, Objects, Fortresses, GameRecord, Teams };
inline constexpr auto AllImages = {Image::Positions, Image::Objects, Image::Fortresses, Image::GameRecord,
                                   Image::Teams};
enum class LoadResult { Loaded, Missing, Damaged };

/// Creates the file as a new game has it.
void CreateImageIfMissing(Image image);

/// Writes into record files that go to the disk with the images of a save, all or nothing. Asked under the
/// game lock, once the images to store are known.
using RecordWrites = std::function<std::vector<os::Patch>()>;

/// One process's copy of the shared world. It remembers what it loaded, so that it can apply its own changes
/// to files that other processes have written meanwhile.
class WorldImages : public WorldState {
public:
    /// An image that is missing or damaged is left empty, and its file untouched.
    LoadResult Load(Image image);
    /// Takes in what others have saved, and keeps this process's own changes. Objects may change their slots.
    void Refresh(const std::vector<Image>& images);
    void RefreshAll();
    /// Refreshes, then replaces the files that differ and writes the records, all together (see
    /// os::ReplaceFiles): every one of them is stored, or none. Once the game has ended, or this process
    /// has met a file error (os::StoringHasStopped), nothing is.
    void Save(const std::vector<Image>& images, const RecordWrites& records = {});
    void SaveAll(const RecordWrites& records = {});
    /// For what only one node may have, such as a free slot: refreshes the image, runs the change and stores
    /// that change alone, with the records, all in one turn. The change must not wait for the caller.
    void Claim(Image image, const std::function<void()>& change, const RecordWrites& records = {});
    /// The same for a change that takes something from each of several images, all or nothing.
    void Claim(const std::vector<Image>& images, const std::function<void()>& change,
               const RecordWrites& records = {});

    /// What this process has taken from the world in memory alone: a fortress record that differs from
    /// the disk as it was last read or stored, or an object of the disk that it no longer holds. Empty when
    /// there is none. What it adds, such as what a fight leaves on the ground, may wait for its next save.
    std::string UnstoredTakes() const;

    /// The game that was loaded has been erased since. Nothing is refreshed or stored any more.
    bool GameHasEnded() const { return userFile_ && userFile_->WasErased(); }

private:
    WorldState loaded_;
    std::optional<os::File> userFile_;  // every game has its own
};
