/*
 * Loads, merges and stores the game files that several processes change. Each process works on its
 * own copy of the world and keeps a second one, loaded_, of what it last read or stored; the
 * difference between the two is its own unsaved change. Load sets both, Refresh brings both up to
 * the files, and Save and Claim refresh first and then store, all in one turn of the game lock.
 * User records go straight to their file by number, or as patches that are stored together with
 * the images.
 */
#include "storage/live_files.h"

#include <algorithm>

#include "common/strings.h"
#include "storage/game_lock.h"
#include "storage/text_file.h"

namespace {

std::string_view FileOf(Image image) {
    // Indexed by the value of Image, so the order here must stay that of the enumeration:
    // Image::GameRecord is 3 and gives MDATA.DAT.
    constexpr std::string_view Names[] = {live_file::Positions, live_file::Objects, live_file::Fortresses,
                                          live_file::GameRecord, live_file::Teams};
    return Names[static_cast<int>(image)];
}

std::string Encode(const WorldState& world, Image image) {
    switch (image) {
        case Image::Positions: return std::string(BytesOf(world.Positions));
        case Image::Objects: return world.Objects.Encode();
        case Image::Fortresses: return std::string(BytesOf(world.Fortresses));
        case Image::GameRecord: return std::string(BytesOf(world.GameRecord));
        case Image::Teams: return std::string(BytesOf(world.Teams));
    }
    return {};
}

template <Record T>
bool DecodeRecord(T& record, std::string_view bytes) {
    // One byte too few or too many is enough to count as damaged. The record is overwritten in
    // either case, so nothing of its former content survives.
    const bool whole = bytes.size() == sizeof(T);
    record = RecordFrom<T>(whole ? bytes : "");
    return whole;
}

/// Bytes that do not fit the image empty it.
bool Decode(WorldState& world, Image image, std::string_view bytes) {
    switch (image) {
        // Bytes after the table are ignored, so a longer file still loads, while a shorter one
        // fails. The next store of this image finds the longer file different and replaces it
        // without the extra bytes.
        case Image::Positions: return DecodeRecord(world.Positions, bytes.substr(0, sizeof world.Positions));
        case Image::Objects: return world.Objects.Decode(bytes);
        case Image::Fortresses: return DecodeRecord(world.Fortresses, bytes);
        case Image::GameRecord: return DecodeRecord(world.GameRecord, bytes);
        case Image::Teams: return DecodeRecord(world.Teams, bytes);
    }
    return false;
}

/// Calls the function with the member of WorldState that holds the image.
void WithMemberOf(Image image, const auto& function) {
    // The images differ in type, so the function must be generic. A pointer to member lets it
    // reach the same image in several WorldState objects at once.
    switch (image) {
        case Image::Positions: return function(&WorldState::Positions);
        case Image::Objects: return function(&WorldState::Objects);
        case Image::Fortresses: return function(&WorldState::Fortresses);
        case Image::GameRecord: return function(&WorldState::GameRecord);
        case Image::Teams: return function(&WorldState::Teams);
    }
}

/// Replaces the files that differ, together.
void Store(const WorldState& world, const std::vector<Image>& images, const RecordWrites& records) {
    std::vector<std::string> contents;
    contents.reserve(images.size());  // the replacements point into them
    std::vector<os::Replacement> changed;
    for (const Image image : images) {
        const std::string& bytes = contents.emplace_back(Encode(world, image));
        if (os::TryReadFile(FileOf(image)) != bytes)
            changed.push_back({FileOf(image), bytes, os::Privacy::Private});
    }
    // Asked for only now, so the patches can depend on what the refresh or the claimed change has
    // produced. The call is made even when no image differs, as there may be records alone to
    // write.
    os::ReplaceFiles(changed, records ? records() : std::vector<os::Patch>{});
}

template <Record T>
void CreateRecordFileIfMissing(std::string_view name, const T& record) {
    if (os::FileExists(name)) return;
    std::string content;
    for (int number = 0; number < RecordsPerUserFile; ++number) content += BytesOf(record);
    os::CreateFileIfMissing(name, content, os::Privacy::Private);
}

}  // namespace

std::string live_file::Notebook(int user) { return IntToStr(user) + ".NTS"; }
std::string live_file::PendingNews(int user) { return "PNEWS." + IntToStr(user); }
std::string live_file::OldNews(int user) { return "ONEWS." + IntToStr(user); }

void live_file::EraseFilesOf(int user) {
    for (const std::string& name : {Notebook(user), PendingNews(user), OldNews(user)}) os::EraseFile(name);
}

bool LiveFilesAreOutdated() {
    const bool anyLiveFile = os::FileExists(live_file::Users) || os::FileExists(live_file::Objects) ||
                             os::FileExists(live_file::Fortresses);
    // Asked last: a node that is starting a new game right now writes the version file before the others.
    return anyLiveFile && !os::FileExists(live_file::Version);
}

void WriteVersionFile() {
    os::EraseFile(live_file::FormerVersion);
    const std::string content = JoinLines({"Version identification file. Do not delete"});
    if (os::TryReadFile(live_file::Version) != content) os::ReplaceFile(live_file::Version, content);
}

void UserFile::CreateIfMissing() {
    TUserRecord nobody;
    // The name matters: the check of the live files refuses a USERS.DAT in which any record from 1
    // up has none.
    nobody.RealName = "Nil User";
    nobody.Alias = "Nil User";
    CreateRecordFileIfMissing(live_file::Users, nobody);
}

UserFile UserFile::Open() {
    // Taken before the file is opened and kept as long as the UserFile, so the file is never open
    // here without it.
    os::Lock inUse = os::Lock::Acquire(live_file::Users, os::Lock::Mode::Shared);
    return {std::move(inUse), os::File::Open(live_file::Users, os::File::Access::ReadWrite)};
}

TUserRecord UserFile::Load(int user) const {
    TUserRecord record = records_.Read(user);
    record.UserNumber = user;
    return record;
}

void UserFile::Save(int user, TUserRecord record) {
    record.UserNumber = user;
    records_.Write(user, record);
}

os::Patch UserFile::PatchOf(int user, TUserRecord record) const {
    record.UserNumber = user;
    return records_.PatchOf(user, record);
}

std::optional<os::Lock> UserFile::TryHoldRecord(int user) {
    constexpr std::int64_t RecordSize = sizeof(TUserRecord);
    // Locks just the bytes of one record: for user 3, from 3 * RecordSize up to, but not
    // including, 4 * RecordSize. Visits of different characters therefore do not block each other.
    return os::Lock::TryAcquireBytes(live_file::Users, user * RecordSize, RecordSize);
}

void UserFile::Amend(int user, const std::function<void(TUserRecord&)>& change) {
    // Spans both the read and the write, so that two processes amending the same record cannot
    // lose one of the changes. Unlike Save, this leaves UserNumber as the file has it.
    const GameFilesLock lock;
    TUserRecord record = records_.Read(user);
    change(record);
    records_.Write(user, record);
}

void CreateCloneFileIfMissing() { CreateRecordFileIfMissing(live_file::Clones, TCloneRecord{}); }

CloneFile OpenCloneFile() {
    return CloneFile(os::File::Open(live_file::Clones, os::File::Access::ReadWrite));
}

void CreateImageIfMissing(Image image) {
    if (os::FileExists(FileOf(image))) return;
    os::CreateFileIfMissing(FileOf(image), Encode({}, image), os::Privacy::Private);
}

LoadResult WorldImages::Load(Image image) {
    // Opened at the first load and then kept, since GameHasEnded judges by this very file whether
    // the game was erased.
    if (!userFile_) userFile_ = os::File::TryOpen(live_file::Users);
    const std::optional<std::string> bytes = os::ReadFileIfPresent(FileOf(image));
    const bool whole = Decode(*this, image, bytes.value_or(""));
    // Done for a missing or damaged image too: with both copies equal, the emptied image does not
    // pass for a change made here.
    WithMemberOf(image, [&](auto member) { loaded_.*member = this->*member; });
    if (!bytes) return LoadResult::Missing;
    return whole ? LoadResult::Loaded : LoadResult::Damaged;
}

void WorldImages::Refresh(const std::vector<Image>& images) {
    const GameFilesLock lock;
    if (GameHasEnded()) return;
    for (const Image image : images) {
        const std::optional<std::string> bytes = os::ReadFileIfPresent(FileOf(image));
        WorldState stored;
        // A file that has been lost or damaged since holds nobody's changes.
        if (!bytes || !Decode(stored, image, *bytes)) continue;
        WithMemberOf(image, [&](auto member) {
            // The merge needs the old loaded_ to tell this process's changes from those of others,
            // so loaded_ may move on only afterwards. From then on the two copies differ by the
            // unsaved changes alone.
            this->*member = Merged(loaded_.*member, this->*member, stored.*member);
            loaded_.*member = stored.*member;
        });
    }
}

void WorldImages::RefreshAll() { Refresh(AllImages); }

void WorldImages::Save(const std::vector<Image>& images, const RecordWrites& records) {
    const GameFilesLock lock;
    if (GameHasEnded() || os::StoringHasStopped()) return;
    Refresh(images);
    Store(*this, images, records);
    for (const Image image : images) {
        // What was just stored no longer counts as a change of this process.
        WithMemberOf(image, [&](auto member) { loaded_.*member = this->*member; });
    }
}

void WorldImages::SaveAll(const RecordWrites& records) { Save(AllImages, records); }

std::string WorldImages::UnstoredTakes() const {
    for (int number = 1; number <= MaxFortresses; ++number) {
        if (BytesOf(Fortresses[number]) != BytesOf(loaded_.Fortresses[number]))
            return "fortress " + std::to_string(number);
    }
    // Compares objects by content, not by slot, because a refresh may move them. An object changed
    // in any byte counts as one no longer held.
    const auto listOf = [](const ObjectStore& objects) {
        std::vector<std::string> list;
        for (const TItem& object : objects.Table) {
            if (!object.empty()) list.emplace_back(BytesOf(object));
        }
        std::ranges::sort(list);
        return list;
    };
    const std::vector<std::string> held = listOf(Objects), stored = listOf(loaded_.Objects);
    // Needs both lists sorted, and counts duplicates: with a, a, b stored, holding a, b, c reports
    // an object, while a, a, b, c reports nothing.
    return std::ranges::includes(held, stored) ? "" : "an object";
}

void WorldImages::Claim(Image image, const std::function<void()>& change, const RecordWrites& records) {
    Claim(std::vector{image}, change, records);
}

void WorldImages::Claim(const std::vector<Image>& images, const std::function<void()>& change,
                        const RecordWrites& records) {
    const GameFilesLock lock;
    Refresh(images);
    // Taken after the refresh, so it already contains this process's earlier unsaved changes, and
    // what differs from it later is the claimed change alone.
    const WorldState before = *this;
    change();
    if (GameHasEnded() || os::StoringHasStopped()) return;
    WorldState claimed = loaded_;
    for (const Image image : images) {
        WithMemberOf(image, [&](auto member) {
            // With F in the file, an unsaved change P and the claim C, before is F+P and this copy
            // F+P+C, so F+C is stored. P stays in memory as unsaved, because loaded_ becomes F+C
            // as well.
            claimed.*member = Merged(before.*member, this->*member, loaded_.*member);
        });
    }
    Store(claimed, images, records);
    loaded_ = claimed;
}
