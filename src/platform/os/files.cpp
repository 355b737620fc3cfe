#include "platform/os/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

#include "platform/os/process.h"

namespace os {
namespace {

namespace fs = std::filesystem;

FaultSource faultSource;
/// What a replacement of several files has written but not yet put in place. A file error erases them.
std::vector<std::string> unplacedTemporaries;
/// A file error has come, and the process is on its way out.
bool storingStopped = false;

int InjectedFault(std::string_view name) { return faultSource ? faultSource(name) : 0; }

int ErrorOf(int result) { return result == 0 ? 0 : errno; }

mode_t ModeOf(Privacy privacy) { return privacy == Privacy::Private ? 0660 : 0666; }

bool Exists(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

std::vector<std::string> NamesBeginning(const fs::path& directory, const std::string& prefix) {
    std::vector<std::string> names;
    DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
    if (!listing) return names;
    while (const dirent* entry = readdir(listing)) {
        if (strncasecmp(entry->d_name, prefix.c_str(), prefix.size()) == 0) names.emplace_back(entry->d_name);
    }
    closedir(listing);
    std::erase_if(names, [](const std::string& name) { return name == "." || name == ".."; });
    std::ranges::sort(names);
    return names;
}

/// Writes at the offset, or where the descriptor stands when there is none. Returns the error number.
int WriteAll(std::string_view name, int descriptor, std::optional<std::int64_t> offset,
             std::string_view bytes) {
    if (const int fault = InjectedFault(name)) return fault;
    while (!bytes.empty()) {
        const ssize_t written = offset ? pwrite(descriptor, bytes.data(), bytes.size(), *offset)
                                       : write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        bytes.remove_prefix(written);
        if (offset) *offset += written;
    }
    return 0;
}

int SyncDescriptor(std::string_view name, int descriptor) {
    const int fault = InjectedFault(name);
    return fault ? fault : ErrorOf(fsync(descriptor));
}

/// At most `limit` bytes. Returns the error number.
int ReadWhole(std::string_view name, std::string& content, std::size_t limit = SIZE_MAX) {
    const int descriptor = open(ResolvePath(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return errno;
    char block[16384];
    ssize_t count = 0;
    while (content.size() < limit &&
           (count = read(descriptor, block, std::min(sizeof block, limit - content.size()))) > 0)
        content.append(block, count);
    const int error = count < 0 ? errno : 0;
    close(descriptor);
    return error;
}

/// Writes the content to disk beside `path`, with the rights of the file there, and returns its name.
std::string WriteTemporary(const fs::path& path, std::string_view content, Privacy privacy) {
    // The leading dot keeps it out of every search by prefix.
    std::string temporary =
        path.parent_path() / ("." + path.filename().string() + "." + std::to_string(getpid()) + ".tmp");
    unlink(temporary.c_str());
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ModeOf(privacy));
    if (descriptor < 0) FailOnFile(path.native(), errno);
    if (struct stat old{}; stat(path.c_str(), &old) == 0) {
        // Only root may hand a file to its old owner; anyone else keeps at least the group.
        [[maybe_unused]] const bool kept =
            fchown(descriptor, old.st_uid, old.st_gid) == 0 || fchown(descriptor, -1, old.st_gid) == 0;
        fchmod(descriptor, old.st_mode & 0777);
    }
    int error = WriteAll(path.native(), descriptor, {}, content);
    if (!error) error = SyncDescriptor(path.native(), descriptor);
    close(descriptor);
    if (!error) error = InjectedFault(path.native());
    if (error) {
        unlink(temporary.c_str());
        FailOnFile(path.native(), error);
    }
    return temporary;
}

/// The current directory by its whole path, which tells a sysop more than a dot.
std::string DirectoryName(const std::string& directory) {
    std::error_code error;
    const fs::path whole = fs::absolute(directory, error).lexically_normal();
    if (error) return directory;
    return whole.has_filename() ? whole.native() : whole.parent_path().native();
}

/// Makes a rename durable. Not every file system can sync a directory, and only its saying so is no error.
void SyncDirectoryOf(const fs::path& path) {
    const std::string directory = path.has_parent_path() ? path.parent_path().native() : ".";
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) FailOnFile(DirectoryName(directory), errno);
    int error = SyncDescriptor(directory, descriptor);
    close(descriptor);
    if (error == EINVAL || error == ENOTSUP) error = 0;
    if (error) FailOnFile(DirectoryName(directory), error);
}

/// A link is replaced by way of what it leads to.
fs::path ReplacedPath(std::string_view name) {
    fs::path path = ResolvePath(name);
    if (std::error_code error; fs::is_symlink(path, error)) {
        if (const fs::path target = fs::canonical(path, error); !error) path = target;
    }
    return path;
}

/// A device such as /dev/null is written to, never renamed over.
bool IsDevice(const fs::path& path) {
    std::error_code error;
    return fs::is_other(path, error);
}

/// What is left of a replacement of several files: a temporary to rename over its target, or a patch. Each
/// carries what its target held when the journal was written, so that a journal over other files, such as
/// a backup put back or later saves, is refused.
struct Step {
    std::string Target, Temporary;
    /// Of a rename: the target before and after (see SignAt).
    std::string Before, After;
    /// Of a patch: where, what, what the bytes were, the size of the whole file and its StampOf.
    std::int64_t Offset = 0, FileSize = 0;
    std::string Bytes, Old, Stamp;
};

/// Lies in the directory whose lock the replacing process holds, and is there only while one is under way.
constexpr std::string_view JournalName = "SAVING.JNL";

/// A content by its size and a 64-bit FNV-1a hash, as "size/hash"; a missing file is the empty sign.
std::string SignOf(const std::optional<std::string>& content) {
    if (!content) return {};
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : *content) hash = (hash ^ byte) * 0x100000001b3;
    return std::to_string(content->size()) + "/" + std::to_string(hash);
}

/// Which file the name leads to and when it was last written, as "inode/seconds.nanoseconds"; empty when
/// missing. A file that was replaced, or written again, since has another stamp, even with the same content.
std::string StampOf(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return {};
    return std::to_string(status.st_ino) + "/" + std::to_string(status.st_mtim.tv_sec) + "." +
           std::to_string(status.st_mtim.tv_nsec);
}

/// The content and the stamp of the file by that name, as a rename step knows its target.
std::string SignAt(const std::string& path, const std::optional<std::string>& content) {
    return SignOf(content) + "@" + StampOf(path);
}

/// Of a regular file, not of what a link leads to; nothing when it is missing. Returns the error number.
int ReadRegular(const std::string& path, std::optional<std::string>& content) {
    content.reset();
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISREG(status.st_mode)) return EINVAL;
    content.emplace();
    return ReadWhole(path, *content);
}

// The journal is a mark of its layout, then a list of steps, each a letter and its fields, then an end; a
// field is its length, a colon and its bytes. Only this layout is read: a journal of an older one is damaged.
constexpr std::string_view JournalLayout = "J2";
constexpr std::size_t MostLengthDigits = 9, MostOffsetDigits = 18;  // both well inside 64 bits
void AppendField(std::string& journal, std::string_view field) {
    journal += std::to_string(field.size()) + ":";
    journal += field;
}

std::string Encode(const std::vector<Step>& steps) {
    std::string journal(JournalLayout);
    for (const Step& step : steps) {
        journal += step.Temporary.empty() ? 'W' : 'R';
        AppendField(journal, step.Target);
        if (step.Temporary.empty()) {
            for (const std::string& field : {std::to_string(step.Offset), step.Bytes, step.Old,
                                             std::to_string(step.FileSize), step.Stamp})
                AppendField(journal, field);
        } else {
            for (const std::string* field : {&step.Temporary, &step.Before, &step.After})
                AppendField(journal, *field);
        }
    }
    return journal + 'E';
}

std::optional<std::string> TakeField(std::string_view& journal) {
    const std::size_t colon = journal.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > MostLengthDigits) return {};
    std::size_t length = 0;
    for (const char digit : journal.substr(0, colon)) {
        if (digit < '0' || digit > '9') return {};
        length = length * 10 + (digit - '0');
    }
    journal.remove_prefix(colon + 1);
    if (length > journal.size()) return {};
    std::string field(journal.substr(0, length));
    journal.remove_prefix(length);
    return field;
}

std::optional<std::int64_t> TakeNumber(std::string_view& journal) {
    const std::optional<std::string> field = TakeField(journal);
    if (!field || field->empty() || field->size() > MostOffsetDigits ||
        field->find_first_not_of("0123456789") != std::string::npos)
        return {};
    return std::stoll(*field);
}

/// Nothing when it is not a journal as Encode writes one.
std::optional<std::vector<Step>> Decode(std::string_view journal) {
    if (!journal.starts_with(JournalLayout)) return {};
    journal.remove_prefix(JournalLayout.size());
    std::vector<Step> steps;
    while (!journal.empty() && (journal[0] == 'R' || journal[0] == 'W')) {
        const char kind = journal[0];
        journal.remove_prefix(1);
        Step step;
        const std::optional<std::string> target = TakeField(journal);
        if (!target) return {};
        step.Target = *target;
        if (kind == 'R') {
            const std::optional<std::string> temporary = TakeField(journal), before = TakeField(journal),
                                             after = TakeField(journal);
            if (!temporary || !before || !after) return {};
            step.Temporary = *temporary;
            step.Before = *before;
            step.After = *after;
        } else {
            const std::optional<std::int64_t> offset = TakeNumber(journal);
            const std::optional<std::string> bytes = TakeField(journal), old = TakeField(journal);
            const std::optional<std::int64_t> size = TakeNumber(journal);
            const std::optional<std::string> stamp = TakeField(journal);
            if (!offset || !bytes || !old || !size || !stamp) return {};
            step.Stamp = *stamp;
            step.Offset = *offset;
            step.Bytes = *bytes;
            step.Old = *old;
            step.FileSize = *size;
        }
        steps.push_back(std::move(step));
    }
    if (journal != "E") return {};
    return steps;
}

/// The bytes at the offset now, when the file is as the patch knew it: a regular file of its size, which the
/// patch lies inside.
std::optional<std::string> PatchedRegion(const Step& patch) {
    struct stat status {};
    if (lstat(patch.Target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    const auto length = static_cast<std::int64_t>(patch.Bytes.size());
    if (status.st_size != patch.FileSize || patch.Old.size() != patch.Bytes.size() || patch.Offset < 0 ||
        patch.Offset > patch.FileSize - length)
        return {};
    const int descriptor = open(patch.Target.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) return {};
    std::string region(patch.Bytes.size(), '\0');
    const ssize_t count = pread(descriptor, region.data(), region.size(), patch.Offset);
    close(descriptor);
    if (count != length) return {};
    return region;
}

/// The temporary that WriteTemporary gives the target.
bool IsTemporaryOf(const fs::path& temporary, const fs::path& target) {
    const std::string prefix = "." + target.filename().native() + ".", name = temporary.filename().native();
    const std::string_view number = std::string_view(name).substr(std::min(name.size(), prefix.size()));
    return temporary.parent_path() == target.parent_path() && name.starts_with(prefix) &&
           number.ends_with(".tmp") && number.size() > 4 &&
           number.substr(0, number.size() - 4).find_first_not_of("0123456789") == std::string_view::npos;
}

/// The steps that are still to be taken, once each has been found to be one that can be: it writes one of
/// the files, each patch lies inside its file and finds there the bytes it knew or its own, each rename finds
/// its target as it knew it and its temporary with the new content, or its target with the new content
/// already. Nothing when any step fails that.
std::optional<std::vector<Step>> StepsLeft(const std::vector<Step>& steps,
                                           std::span<const std::string_view> files) {
    std::vector<std::string> writable;
    for (const std::string_view file : files) {
        writable.push_back(ResolvePath(file));
        writable.push_back(ReplacedPath(file).native());
    }
    // A file that some patch has reached was written since only by this journal.
    std::vector<std::string> beingPatched;
    for (const Step& step : steps) {
        if (!step.Temporary.empty()) continue;
        const std::optional<std::string> region = PatchedRegion(step);
        if (region && *region == step.Bytes && region != step.Old) beingPatched.push_back(step.Target);
    }
    std::vector<Step> left;
    for (const Step& step : steps) {
        if (std::ranges::find(writable, step.Target) == writable.end()) return {};
        if (step.Temporary.empty()) {
            const std::optional<std::string> region = PatchedRegion(step);
            const bool asKnown = StampOf(step.Target) == step.Stamp ||
                                 std::ranges::find(beingPatched, step.Target) != beingPatched.end();
            if (!region || (*region != step.Bytes && (*region != step.Old || !asKnown))) return {};
            left.push_back(step);
            continue;
        }
        std::optional<std::string> target, temporary;
        if (ReadRegular(step.Target, target) != 0) return {};
        if (SignAt(step.Target, target) == step.After) continue;
        if (!IsTemporaryOf(step.Temporary, step.Target) || SignAt(step.Target, target) != step.Before ||
            ReadRegular(step.Temporary, temporary) != 0 || SignAt(step.Temporary, temporary) != step.After)
            return {};
        left.push_back(step);
    }
    return left;
}

/// The rename is durable only once the directory is synced.
void Rename(const std::string& temporary, const fs::path& path) {
    int error = InjectedFault(path.native());
    if (!error) error = ErrorOf(rename(temporary.c_str(), path.c_str()));
    if (error) FailOnFile(path.native(), error);
}

/// Each file's patches with one sync: the maintenance patches every record of USERS.DAT. A patch of the bytes
/// that are there is left out, so that the file's stamp changes only with the first that changes it.
void WritePatches(std::vector<Step> steps) {
    std::erase_if(steps, [](const Step& step) { return step.Temporary.empty() && step.Bytes == step.Old; });
    std::vector<std::string> patched;
    for (const Step& first : steps) {
        if (!first.Temporary.empty() || std::ranges::find(patched, first.Target) != patched.end()) continue;
        patched.push_back(first.Target);
        const int descriptor = open(first.Target.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor < 0) FailOnFile(first.Target, errno);
        int error = 0;
        for (const Step& patch : steps) {
            if (!error && patch.Temporary.empty() && patch.Target == first.Target)
                error = WriteAll(patch.Target, descriptor, patch.Offset, patch.Bytes);
        }
        if (!error) error = SyncDescriptor(first.Target, descriptor);
        close(descriptor);
        if (error) FailOnFile(first.Target, error);
    }
}

/// Each step may have been taken already, by a process that died before it could erase the journal.
void Carry(const std::vector<Step>& steps) {
    WritePatches(steps);
    std::vector<fs::path> oneInEachDirectory;
    for (const Step& step : steps) {
        if (step.Temporary.empty() || !Exists(step.Temporary)) continue;
        Rename(step.Temporary, step.Target);
        const auto sameDirectory = [&](const fs::path& other) {
            return other.parent_path() == fs::path(step.Target).parent_path();
        };
        if (std::ranges::none_of(oneInEachDirectory, sameDirectory))
            oneInEachDirectory.push_back(step.Target);
    }
    for (const fs::path& path : oneInEachDirectory) SyncDirectoryOf(path);
}

void EraseJournal() {
    int error = InjectedFault(JournalName);
    if (!error && unlink(std::string(JournalName).c_str()) != 0 && errno != ENOENT) error = errno;
    // A journal left behind would be carried out again over later saves.
    if (error) FailOnFile(JournalName, error);
    SyncDirectoryOf(std::string(JournalName));
}

}  // namespace

void FailOnFile(std::string_view name, int error) {
    storingStopped = true;
    for (const std::string& temporary : std::exchange(unplacedTemporaries, {})) unlink(temporary.c_str());
    Complain(std::string(name) + ": " + std::strerror(error));
    Exit(error);
}

std::string ResolvePath(std::string_view name) {
    std::string given(name);
    std::ranges::replace(given, '\\', '/');
    if (Exists(given)) return given;
    fs::path resolved;
    for (const fs::path& part : fs::path(given)) {
        std::string spelling = part;
        if (!Exists(resolved / part)) {
            const auto names = NamesBeginning(resolved, spelling);
            const auto match = std::ranges::find(names, spelling.size(), &std::string::size);
            if (match != names.end()) spelling = *match;
        }
        resolved /= spelling;
    }
    return resolved;
}

bool FileExists(std::string_view name) { return access(ResolvePath(name).c_str(), F_OK) == 0; }

void EraseFile(std::string_view name) {
    if (unlink(ResolvePath(name).c_str()) != 0 && errno != ENOENT) FailOnFile(name, errno);
}

std::vector<std::string> FindFiles(std::string_view prefix) {
    return NamesBeginning(".", std::string(prefix));
}

std::vector<std::string> MatchFiles(std::string_view pattern) {
    const fs::path path = ResolvePath(pattern);
    std::vector<std::string> paths;
    for (const std::string& name : NamesBeginning(path.parent_path(), "")) {
        if (name == path.filename() ||
            fnmatch(path.filename().c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0) {
            paths.push_back(path.parent_path() / name);
        }
    }
    return paths;
}

std::optional<std::string> TryReadFile(std::string_view name, std::size_t limit) {
    std::string content;
    if (ReadWhole(name, content, limit) != 0) return {};
    return content;
}

std::optional<std::string> ReadFileIfPresent(std::string_view name) {
    std::string content;
    const int error = ReadWhole(name, content);
    if (error == ENOENT) return {};
    if (error) FailOnFile(name, error);
    return content;
}

std::string ReadFile(std::string_view name) {
    std::string content;
    if (const int error = ReadWhole(name, content)) FailOnFile(name, error);
    return content;
}

void ReplaceFile(std::string_view name, std::string_view content, Privacy privacy) {
    ReplaceFiles({{name, content, privacy}});
}

void ReplaceFiles(const std::vector<Replacement>& files, const std::vector<Patch>& patches) {
    if (storingStopped) return;
    std::vector<Step> steps;
    std::vector<Replacement> devices;
    for (const Replacement& file : files) {
        const fs::path path = ReplacedPath(file.Name);
        if (IsDevice(path)) {
            devices.push_back(file);
            continue;
        }
        std::optional<std::string> before;
        if (const int error = ReadRegular(path, before); error && error != EINVAL)
            FailOnFile(file.Name, error);
        const std::string temporary = WriteTemporary(path, file.Content, file.Visibility);
        unplacedTemporaries.push_back(temporary);
        steps.push_back({.Target = path,
                         .Temporary = temporary,
                         .Before = SignAt(path, before),
                         .After = SignAt(temporary, std::string(file.Content))});
    }
    for (const Patch& patch : patches) {
        Step step{.Target = ResolvePath(patch.Name), .Offset = patch.Offset, .Bytes = patch.Bytes};
        const File target = File::Open(step.Target);
        step.FileSize = target.Size();
        // A patch writes over what is there: the file does not grow.
        if (patch.Offset < 0 || patch.Offset > step.FileSize - std::ssize(patch.Bytes))
            FailOnFile(patch.Name, EINVAL);
        step.Old.resize(patch.Bytes.size());
        target.Read(patch.Offset, step.Old);
        step.Stamp = StampOf(step.Target);
        steps.push_back(std::move(step));
    }
    if (steps.size() > 1) {
        // Once the journal is in place the replacement is as good as done: nothing of it may be undone now.
        unplacedTemporaries.push_back(WriteTemporary(JournalName, Encode(steps), Privacy::Private));
        Rename(unplacedTemporaries.back(), JournalName);
        unplacedTemporaries.clear();
        SyncDirectoryOf(JournalName);
    }
    Carry(steps);
    unplacedTemporaries.clear();
    if (steps.size() > 1) EraseJournal();
    for (const Replacement& device : devices) AppendToFile(device.Name, device.Content);
}

bool StoringHasStopped() { return storingStopped; }

void FinishInterruptedReplacement(std::span<const std::string_view> files) {
    // Its own journal too is left to the next process, which knows the files as they are.
    if (storingStopped) return;
    // Asked at every turn of the game lock, so by its own spelling alone: no search of the directory.
    if (!Exists(JournalName)) return;
    std::optional<std::string> journal;
    std::optional<std::vector<Step>> steps;
    if (ReadRegular(std::string(JournalName), journal) == 0 && journal) steps = Decode(*journal);
    if (steps) steps = StepsLeft(*steps, files);
    if (!steps) FailOnFile(JournalName, EBADMSG);
    Carry(*steps);
    EraseJournal();
}

bool CreateFileIfMissing(std::string_view name, std::string_view content, Privacy privacy) {
    const fs::path path = ResolvePath(name);
    if (storingStopped || Exists(path)) return false;
    const std::string temporary = WriteTemporary(path, content, privacy);
    const int error = ErrorOf(link(temporary.c_str(), path.c_str()));
    unlink(temporary.c_str());
    if (error && error != EEXIST) FailOnFile(name, error);
    SyncDirectoryOf(path);
    return !error;
}

void AppendToFile(std::string_view name, std::string_view content, Privacy privacy) {
    if (storingStopped) return;
    const int descriptor =
        open(ResolvePath(name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, ModeOf(privacy));
    if (descriptor < 0) FailOnFile(name, errno);
    const off_t size = lseek(descriptor, 0, SEEK_END);
    const int error = WriteAll(name, descriptor, {}, content);
    [[maybe_unused]] const bool undone = error && ftruncate(descriptor, size) == 0;
    close(descriptor);
    if (error) FailOnFile(name, error);
}

void RequireWritableDirectory() {
    if (faccessat(AT_FDCWD, ".", W_OK | X_OK, AT_EACCESS) != 0) FailOnFile(DirectoryName("."), errno);
}

void EraseAbandonedTemporaries() {
    // The number in the name cannot tell: its process may run in another container.
    constexpr std::time_t AbandonedAfterSeconds = 3600;
    for (const std::string& name : MatchFiles(".*.[0-9]*.tmp")) {
        struct stat status {};
        if (lstat(name.c_str(), &status) == 0 && std::time(nullptr) - status.st_mtime > AbandonedAfterSeconds)
            unlink(name.c_str());
    }
}

File File::Open(std::string_view name, Access access) {
    std::optional<File> file = TryOpen(name, access);
    if (!file) FailOnFile(name, errno);
    return std::move(*file);
}

std::optional<File> File::TryOpen(std::string_view name, Access access) {
    const int descriptor =
        open(ResolvePath(name).c_str(), (access == Access::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC);
    if (descriptor < 0) return {};
    return File(name, descriptor);
}

File::File(File&& other) noexcept
    : name_(std::move(other.name_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

File& File::operator=(File&& other) noexcept {
    std::swap(name_, other.name_);
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

File::~File() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::int64_t File::Size() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) FailOnFile(name_, errno);
    return status.st_size;
}

bool File::WasErased() const {
    struct stat mine {};
    struct stat named {};
    return fstat(descriptor_, &mine) != 0 || stat(ResolvePath(name_).c_str(), &named) != 0 ||
           mine.st_ino != named.st_ino || mine.st_dev != named.st_dev;
}

std::size_t File::ReadSome(std::int64_t offset, std::span<char> buffer) const {
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t count = pread(descriptor_, buffer.data() + done, buffer.size() - done, offset + done);
        if (count < 0) FailOnFile(name_, errno);
        if (count == 0) break;
        done += count;
    }
    return done;
}

void File::Read(std::int64_t offset, std::span<char> buffer) const {
    if (ReadSome(offset, buffer) < buffer.size()) FailOnFile(name_, ENODATA);
}

void File::Write(std::int64_t offset, std::string_view bytes) {
    if (storingStopped) return;
    if (const int error = WriteAll(name_, descriptor_, offset, bytes)) FailOnFile(name_, error);
}

void File::Sync() {
    if (const int error = SyncDescriptor(name_, descriptor_)) FailOnFile(name_, error);
}

void InjectFaults(FaultSource source) { faultSource = std::move(source); }

}  // namespace os
