// Files by name. Names are found without regard to case, and a backslash separates like a slash.
// Unless a function says otherwise, a failure is an unexpected file error (see FailOnFile).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace os {

/// Names the file and the reason on standard error and exits with the error number.
[[noreturn]] void FailOnFile(std::string_view name, int error);

/// The name as the directory spells it; what does not exist yet keeps the given spelling.
std::string ResolvePath(std::string_view name);
/// Directories count.
bool FileExists(std::string_view name);
/// A missing file is no error.
void EraseFile(std::string_view name);
/// The names in the current directory that begin with the prefix, sorted.
std::vector<std::string> FindFiles(std::string_view prefix);
/// The paths that match, sorted. Its last name may hold the wildcards * and ?.
std::vector<std::string> MatchFiles(std::string_view pattern);

/// Who may read a new file. Private files admit only their owner and group.
enum class Privacy { Public, Private };

/// Nothing when the file cannot be read, whatever the reason. Of a longer file, the first `limit` bytes.
std::optional<std::string> TryReadFile(std::string_view name, std::size_t limit = SIZE_MAX);
/// Nothing only when the file is missing.
std::optional<std::string> ReadFileIfPresent(std::string_view name);
std::string ReadFile(std::string_view name);

/// Replaces or creates the file atomically: a crash leaves the old content or the new.
void ReplaceFile(std::string_view name, std::string_view content, Privacy privacy = Privacy::Public);
struct Replacement {
    std::string_view Name, Content;
    Privacy Visibility = Privacy::Public;
};
/// Bytes written over a file that stays in place, such as one record.
struct Patch {
    std::string Name;
    std::int64_t Offset = 0;
    std::string Bytes;
};
/// Replaces the files and writes the patches together, all or nothing. Every new content is on the disk
/// before anything is put in place, so that a failure to write one, as on a full disk, leaves every file as
/// it was. Then a journal of what is left to do is synced: from there on a failure, or the death of the
/// process, leaves the rest to FinishInterruptedReplacement, which the next process to take the directory's
/// lock runs.
void ReplaceFiles(const std::vector<Replacement>& files, const std::vector<Patch>& patches = {});
/// A file error has come in this process, and FailOnFile is ending it. What it holds in memory may then be
/// half of a change whose other half was lost with the failed step, so from here on it stores nothing more:
/// replacements, patches, record writes and appends do nothing, and a journal waits for the next process.
/// Erasing a file still works, so that a lock file goes with the process.
bool StoringHasStopped();
/// Completes a replacement of several files in the current directory that a process began and did not end.
/// Run it before anything else is read or written, while the directory's lock is held. The journal is carried
/// out only when it names none but the given files (or what links among them lead to), and finds each as it
/// was when the journal was written, or as the journal leaves it; otherwise, and when it is damaged, nothing
/// of it is, and it is named as a file error.
void FinishInterruptedReplacement(std::span<const std::string_view> files);
/// Creates the file atomically unless it exists; tells whether it did.
bool CreateFileIfMissing(std::string_view name, std::string_view content, Privacy privacy = Privacy::Public);
/// An append that fails leaves the file as it was.
void AppendToFile(std::string_view name, std::string_view content, Privacy privacy = Privacy::Public);

/// Ends the program as a file error does, naming the current directory, unless this process may make, rename
/// and erase files in it.
void RequireWritableDirectory();

/// Clears the current directory of what processes that died while replacing a file have left there.
void EraseAbandonedTemporaries();

/// An open file, read and written by offset.
class File {
public:
    enum class Access { Read, ReadWrite };

    static File Open(std::string_view name, Access access = Access::Read);
    /// Nothing when the file cannot be opened, whatever the reason.
    static std::optional<File> TryOpen(std::string_view name, Access access = Access::Read);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    const std::string& Name() const { return name_; }
    int Descriptor() const { return descriptor_; }
    std::int64_t Size() const;
    /// Its name leads to another file now, or to none.
    bool WasErased() const;
    /// Stops short at the end of the file and returns the number of bytes read.
    std::size_t ReadSome(std::int64_t offset, std::span<char> buffer) const;
    /// Meeting the end of the file is an error.
    void Read(std::int64_t offset, std::span<char> buffer) const;
    void Write(std::int64_t offset, std::string_view bytes);
    void Sync();

private:
    File(std::string_view name, int descriptor) : name_(name), descriptor_(descriptor) {}

    std::string name_;
    int descriptor_;
};

/// The seam for fault injection: asked before every write, sync and rename, it returns the error number that
/// the step is to fail with, or 0.
using FaultSource = std::function<int(std::string_view name)>;
void InjectFaults(FaultSource source);

}  // namespace os
