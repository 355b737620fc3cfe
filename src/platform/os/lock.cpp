/*
 * Opens the named file, locks it through that descriptor and moves the open file into the Lock,
 * whose lifetime is then the lock's. Whole files are locked with flock, byte ranges with the
 * open-file locks of fcntl. A lock held elsewhere is an ordinary false; other errors, apart from
 * an interruption, go to FailOnFile.
 */
#include "platform/os/lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace os {
namespace {

// Returns false only when LOCK_NB is among the options. A wait that a signal interrupts starts
// again, so a stop request does not end it.
bool Take(const File& file, Lock::Mode mode, int options) {
    while (flock(file.Descriptor(), (mode == Lock::Mode::Shared ? LOCK_SH : LOCK_EX) | options) != 0) {
        if (errno == EWOULDBLOCK) return false;
        if (errno != EINTR) FailOnFile(file.Name(), errno);
    }
    return true;
}

/// Held by the open file, not by the process, so that closing another descriptor of the file keeps it.
bool TakeBytes(const File& file, std::int64_t offset, std::int64_t length) {
    // The empty braces are needed: open-file locks require l_pid to be 0.
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = offset;
    range.l_len = length;
    while (fcntl(file.Descriptor(), F_OFD_SETLK, &range) != 0) {
        if (errno == EAGAIN || errno == EACCES) return false;
        if (errno != EINTR) FailOnFile(file.Name(), errno);
    }
    return true;
}

}  // namespace

Lock Lock::Acquire(std::string_view name, Mode mode) {
    File file = File::Open(name);
    Take(file, mode, 0);
    return Lock(std::move(file));
}

std::optional<Lock> Lock::TryAcquire(std::string_view name, Mode mode) {
    File file = File::Open(name);
    if (!Take(file, mode, LOCK_NB)) return {};
    return Lock(std::move(file));
}

std::optional<Lock> Lock::TryAcquireBytes(std::string_view name, std::int64_t offset, std::int64_t length) {
    // fcntl grants a write lock only on a descriptor open for writing, which flock does not ask
    // for.
    File file = File::Open(name, File::Access::ReadWrite);
    if (!TakeBytes(file, offset, length)) return {};
    return Lock(std::move(file));
}

}  // namespace os
